#pragma once
// The names registered through one owner (a screen, or the interface pictures). A name is added
// when its file is actually loaded. The list is only kept: nothing reads it back, and destroying
// it releases no texture.
#include <string>
#include <vector>

class TextureList {
 public:
  void Add(const std::string& name) { names_.push_back(name); }
  const std::vector<std::string>& Names() const { return names_; }

 private:
  std::vector<std::string> names_;
};
