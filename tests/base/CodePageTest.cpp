#include "base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Typed text, character by character: each one with its byte of the code page, or -1 for one the
// code page lacks, so a typing field can refuse it aloud; malformed bytes are no character.
TEST(CodePageTest, TypedCharactersKeepTheOnesTheCodePageLacks) {
  struct Case {
    const char* what;
    std::string utf8;
    std::vector<int> bytes;
  } cases[] = {
      {"ASCII", "Ab 1", {'A', 'b', ' ', '1'}},
      {"Cyrillic", "Аня", {0xC0, 0xED, 0xFF}},
      {"signs of the high half", "©«»", {0xA9, 0xAB, 0xBB}},
      {"a Latin letter the code page lacks", "é", {-1}},
      {"a Chinese character between two letters", "a中b", {'a', -1, 'b'}},
      {"a character beyond the first plane", "\xF0\x9F\x82\xA1", {-1}},
      {"a stray continuation byte is skipped", "a\x80z", {'a', 'z'}},
      {"a sequence cut at the end is dropped", "a\xD0", {'a'}},
  };
  for (const Case& c : cases) {
    std::vector<int> bytes;
    for (const TypedCharacter& typed : Utf8ToCp1251Characters(c.utf8)) bytes.push_back(typed.byte);
    EXPECT_EQ(bytes, c.bytes) << c.what;
  }
  std::vector<TypedCharacter> chinese = Utf8ToCp1251Characters("中");
  ASSERT_EQ(chinese.size(), 1u);
  EXPECT_EQ(chinese[0].codePoint, 0x4E2Du);
  EXPECT_EQ(Utf8ToCp1251("a中é b"), "a b") << "the string form still drops them";
}

}  // namespace
