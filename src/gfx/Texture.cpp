#include "gfx/Texture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Files.h"
#include "base/Log.h"
#include "gfx/BitmapFile.h"
#include "gfx/Frame.h"

unsigned CreateTexture(int components, int width, int height, const uint8_t* pixels, bool mipmaps,
                       ChannelOrder order) {
  TextureImage image;
  image.components = components;
  image.width = width;
  image.height = height;
  image.pixels = pixels;
  image.order = order;
  return Renderer().CreateTexture(image, mipmaps);
}

namespace {
std::vector<std::string>& DamagedPicturesList() {
  static std::vector<std::string> paths;
  return paths;
}
}  // namespace

const std::vector<std::string>& DamagedPictures() { return DamagedPicturesList(); }

unsigned LoadBitmapTexture(const std::string& path, bool mipmaps) {
  ShowLoadingFrame();
  return ReadBitmapTexture(path, mipmaps);
}

unsigned ReadBitmapTexture(const std::string& path, bool mipmaps) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) {
    // Said on standard error only: the log keeps its lines as they were.
    Log::ToStandardError("Texture not loaded: " + path + " (cannot read the file)");
    return 0;
  }
  BitmapFile bitmap;
  if (!bitmap.Decode(bytes)) {
    Log::Warningf("Texture not loaded: %s (%s)", path.c_str(), bitmap.problem.c_str());
    std::vector<std::string>& damaged = DamagedPicturesList();
    if (std::find(damaged.begin(), damaged.end(), path) == damaged.end()) damaged.push_back(path);
    return 0;
  }
  unsigned texture = CreateTexture(bitmap.components, bitmap.width, bitmap.height, bitmap.pixels, mipmaps);
  if (texture == 0) return 0;
  Log::Write("Texture loaded: " + path);
  return texture;
}
