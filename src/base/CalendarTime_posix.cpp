#include "base/CalendarTime.h"

bool LocalTimeOf(std::time_t when, std::tm& out) { return localtime_r(&when, &out) != nullptr; }
bool UtcTimeOf(std::time_t when, std::tm& out) { return gmtime_r(&when, &out) != nullptr; }
std::time_t TimeOfUtc(std::tm& utc) { return timegm(&utc); }
