#pragma once
// Writes down every sound the game asks for while the object lives.
#include <string>
#include <vector>

class SoundLog {
 public:
  SoundLog();
  ~SoundLog();
  SoundLog(const SoundLog&) = delete;
  SoundLog& operator=(const SoundLog&) = delete;

  const std::vector<std::string>& Played() const;
  int Count(const std::string& fileName) const;
  void Clear();
};
