#include "gfx/TextureManager.h"

#include "gfx/Texture.h"

void TextureManager::Load(TextureList& list, const std::string& name, const std::string& path) {
  unsigned& byName = TexturesByName[name];
  unsigned& byPath = TexturesByPath[path];
  if (byPath != 0) byName = byPath;
  if (byName != 0) return;
  list.Add(name);
  unsigned texture = LoadBitmapTexture(path, false);
  byName = texture;
  byPath = texture;
}

TextureManager& TheTextureManager() {
  static TextureManager manager;
  return manager;
}
