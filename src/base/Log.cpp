#include "base/Log.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <string>

#include "base/CalendarTime.h"
#include "base/Files.h"
#include "base/GameFolders.h"

namespace {

const char* const LogFileName = "file.log";
bool LogEnabled = POKER_LOG_ENABLED;
bool LogHeaderPending = true;
bool StandardErrorEnabled = true;

std::string& ProgramName() {
  static std::string name = "poker";
  return name;
}

struct LocalTime {
  unsigned year, month, day, hour, minute, second, millisecond;
};

LocalTime Now() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  std::tm tm{};
  LocalTimeOf(seconds, tm);
  auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return {unsigned(tm.tm_year + 1900), unsigned(tm.tm_mon + 1), unsigned(tm.tm_mday), unsigned(tm.tm_hour),
          unsigned(tm.tm_min), unsigned(tm.tm_sec), unsigned(ms)};
}

void WriteHeader() {
  std::FILE* file = OpenFile(WritablePath(LogFileName), "w");
  if (!file) return;
  LocalTime t = Now();
  std::fprintf(file, "----------------------------------------\n");
  std::fprintf(file, " Log started at %02u/%02u/%u %02u:%02u:%02u.%03u\n", t.day, t.month, t.year, t.hour,
               t.minute, t.second, t.millisecond);
  std::fprintf(file, "----------------------------------------\n");
  std::fclose(file);
}

}  // namespace

namespace Log {

void Write(const std::string& text) {
  if (!LogEnabled) return;
  if (LogHeaderPending) {
    LogHeaderPending = false;
    WriteHeader();
  }
  std::FILE* file = OpenFile(WritablePath(LogFileName), "a");
  if (!file) return;
  LocalTime t = Now();
  std::fprintf(file, "%02u:%02u:%02u.%03u %s\n", t.hour, t.minute, t.second, t.millisecond, text.c_str());
  std::fclose(file);
}

void Writef(const char* format, ...) {
  if (!LogEnabled) return;
  char buffer[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  Write(buffer);
}

void SetProgramName(const std::string& name) { ProgramName() = name.empty() ? "poker" : name; }

void ToStandardError(const std::string& text) {
  if (StandardErrorEnabled) std::fprintf(stderr, "%s: %s\n", ProgramName().c_str(), text.c_str());
}

void Warning(const std::string& text) {
  ToStandardError(text);
  Write(text);
}

void Warningf(const char* format, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  Warning(buffer);
}

bool IsEnabled() { return LogEnabled; }
void SetEnabledForTesting(bool enabled) { LogEnabled = enabled; }
void ResetHeaderForTesting() { LogHeaderPending = true; }
void SetStandardErrorForTesting(bool enabled) { StandardErrorEnabled = enabled; }

}  // namespace Log
