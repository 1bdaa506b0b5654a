#include "support/SampleHands.h"

#include "support/HandFixtures.h"

std::string SampleHandText(const std::string& hero, int64_t number, const char* time) {
  std::string text = HoldemHand;
  auto replace = [&](const std::string& mark, const std::string& with) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
      text.replace(at, mark.size(), with);
  };
  replace("#1797852207010:", "#" + std::to_string(number) + ":");
  replace("6:23:27 ET", std::string(time) + " ET");
  replace("Hero", hero);
  return text + "\n\n";
}
