#include "base/CalendarTime.h"

bool LocalTimeOf(std::time_t when, std::tm& out) { return localtime_s(&out, &when) == 0; }
bool UtcTimeOf(std::time_t when, std::tm& out) { return gmtime_s(&out, &when) == 0; }
std::time_t TimeOfUtc(std::tm& utc) { return _mkgmtime(&utc); }
