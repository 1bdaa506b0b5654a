#include "gfx/TextureManager.h"

#include "gfx/Texture.h"

void TextureManager::Load(TextureList& list, const std::string& name, const std::string& path) {
  Register(list, name, path, true);
}

void TextureManager::LoadQuietly(TextureList& list, const std::string& name, const std::string& path) {
  Register(list, name, path, false);
}

void TextureManager::Register(TextureList& list, const std::string& name, const std::string& path,
                              bool loadingFrame) {
  unsigned& byName = TexturesByName[name];
  unsigned& byPath = TexturesByPath[path];
  if (byPath != 0) byName = byPath;
  if (byName != 0) return;
  list.Add(name);
  unsigned texture = loadingFrame ? LoadBitmapTexture(path, false) : ReadBitmapTexture(path, false);
  byName = texture;
  byPath = texture;
}

TextureManager& TheTextureManager() {
  static TextureManager manager;
  return manager;
}
