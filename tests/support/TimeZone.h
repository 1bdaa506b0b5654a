#pragma once
// The C library's time zone for tests: `zone` in the POSIX form that both systems' libraries read
// ("UTC0", "XYZ-3": three letters and the hours west of UTC), or null for the system's own.
void SetTimeZoneForTesting(const char* zone);
