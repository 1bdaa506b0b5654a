/*
 * Sets or clears TZ for the whole process.
 */
#include "support/TimeZone.h"

#include <cstdlib>
#include <ctime>

void SetTimeZoneForTesting(const char* zone) {
  if (zone)
    setenv("TZ", zone, 1);
  else
    unsetenv("TZ");
  // Needed because localtime_r may not reread TZ itself.
  tzset();
}
