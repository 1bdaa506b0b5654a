#include "ui/LoneKey.h"

void LoneKey::Down(uint32_t key) {
  if (held_.count(key)) return;
  alone_ = held_.empty() ? key : 0;
  held_.insert(key);
}

bool LoneKey::UpAlone(uint32_t key) {
  held_.erase(key);
  const bool alone = key != 0 && alone_ == key;
  if (alone_ == key) alone_ = 0;
  return alone;
}
