// Paths with letters outside ASCII, on a system whose own calls take UTF-16.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/Files.h"
#include "base/Utf8Path.h"
#include "support/TempDir.h"

TEST(WindowsPathsTest, CyrillicFileNamesAreStoredAsTheirLetters) {
  ScopedTempDir dir;
  const std::string name = "\xD0\xA2\xD0\xB5\xD1\x81\xD1\x82";  // "Тест" in UTF-8
  ASSERT_TRUE(WriteFileAtomic(name + ".prf", {1, 2, 3}));
  bool found = false;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    found = found || entry.path().filename().wstring() == L"\u0422\u0435\u0441\u0442.prf";
  EXPECT_TRUE(found);
  EXPECT_EQ(Utf8Of(PathOf(name + ".prf").filename()), name + ".prf");
}
