#pragma once
// The texture registry: every picture is drawn by its registered name. Names and paths are
// compared exactly (case-sensitive). A file is uploaded once; every name registered for the same
// path shares its texture. Entries are only ever added, and looking up an unknown name or path
// adds it with texture 0.
#include <map>
#include <string>

#include "gfx/TextureList.h"

class TextureManager {
 public:
  // Registers `name` for the BMP file `path` through `list`. A path already loaded gives its
  // texture to the name; a name that has a texture keeps it (a second registration with another
  // path changes nothing); otherwise the file is loaded now, the name appended to `list`, and the
  // result (0 on failure, so a later registration tries again) stored under name and path.
  void Load(TextureList& list, const std::string& name, const std::string& path);
  // The same, but a file loaded here presents no loading frame (ReadBitmapTexture).
  void LoadQuietly(TextureList& list, const std::string& name, const std::string& path);

  // The texture registered under `name`, or 0.
  unsigned Get(const std::string& name) { return TexturesByName[name]; }

  std::map<std::string, unsigned> TexturesByName;
  std::map<std::string, unsigned> TexturesByPath;

 private:
  void Register(TextureList& list, const std::string& name, const std::string& path, bool loadingFrame);
};

// The one registry of the game, alive for the whole run.
TextureManager& TheTextureManager();
