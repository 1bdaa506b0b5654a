#pragma once
// The game's single-byte code page, Windows-1251: Latin in the low half, Cyrillic in the high
// half. Texts, fonts and typed names share it; file names handed to the system are UTF-8.
#include <cstdint>
#include <string>
#include <vector>

// Every byte converts; the one unassigned byte (0x98) becomes U+FFFD.
std::string Cp1251ToUtf8(const std::string& text);

// Characters that the code page lacks (and malformed UTF-8) are dropped.
std::string Utf8ToCp1251(const std::string& text);

// One character of UTF-8 text: its code point, and its byte in the code page or -1 when the code
// page has none for it.
struct TypedCharacter {
  uint32_t codePoint = 0;
  int byte = -1;
};

// Every well-formed character of the text in order, also those the code page lacks (so that a
// typing field can say it refused them); malformed bytes are skipped.
std::vector<TypedCharacter> Utf8ToCp1251Characters(const std::string& text);

// The Unicode code point of one byte of the code page (0 for the unassigned byte 0x98).
uint32_t Cp1251CodePoint(uint8_t byte);
