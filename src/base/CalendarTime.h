#pragma once
// Calendar dates and times of moments (seconds since 1970 UTC), in the forms of the system's C
// library (CalendarTime_posix.cpp, CalendarTime_win32.cpp).
#include <ctime>

// The broken-down local time, or UTC, of `when`; false (and `out` untouched) when the library
// cannot give it.
bool LocalTimeOf(std::time_t when, std::tm& out);
bool UtcTimeOf(std::time_t when, std::tm& out);
// The moment of a broken-down UTC time (fields out of range are carried, as by mktime).
std::time_t TimeOfUtc(std::tm& utc);
