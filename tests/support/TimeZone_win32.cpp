#include "support/TimeZone.h"

#include <cstdlib>
#include <ctime>

void SetTimeZoneForTesting(const char* zone) {
  // An empty value takes the variable out of the C runtime's environment.
  _putenv_s("TZ", zone ? zone : "");
  _tzset();
}
