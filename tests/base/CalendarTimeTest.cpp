#include "base/CalendarTime.h"

#include <gtest/gtest.h>

namespace {

struct Date {
  int year, month, day, hour, minute, second;
  bool operator==(const Date&) const = default;
};

Date DateOf(const std::tm& tm) {
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::tm TmOf(const Date& d) {
  std::tm tm{};
  tm.tm_year = d.year - 1900;
  tm.tm_mon = d.month - 1;
  tm.tm_mday = d.day;
  tm.tm_hour = d.hour;
  tm.tm_min = d.minute;
  tm.tm_sec = d.second;
  return tm;
}

}  // namespace

// Both ways between a moment and its UTC date, leap days and the century among them (the games
// record stores its times so). The local dates are the recent hands' tests' own.
TEST(CalendarTimeTest, UtcDatesOfMomentsAndBack) {
  const struct {
    std::time_t when;
    Date utc;
  } cases[] = {
      {0, {1970, 1, 1, 0, 0, 0}},
      {951782400, {2000, 2, 29, 0, 0, 0}},
      {1798191012, {2026, 12, 25, 9, 30, 12}},
      {1835395200, {2028, 2, 29, 0, 0, 0}},
      {4102444799, {2099, 12, 31, 23, 59, 59}},
  };
  for (const auto& c : cases) {
    std::tm tm{};
    ASSERT_TRUE(UtcTimeOf(c.when, tm)) << c.when;
    EXPECT_EQ(DateOf(tm), c.utc) << c.when;
    std::tm back = TmOf(c.utc);
    EXPECT_EQ(TimeOfUtc(back), c.when) << c.when;
  }
  // The 32nd of January is the 1st of February.
  std::tm carried = TmOf({2027, 1, 32, 0, 0, 0});
  EXPECT_EQ(TimeOfUtc(carried), 1801440000);
}
