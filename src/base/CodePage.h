#pragma once
// The game's single-byte code page, Windows-1251: Latin in the low half, Cyrillic in the high
// half. Texts, fonts and typed names share it; file names handed to the system are UTF-8.
#include <cstdint>
#include <string>

// Every byte converts; the one unassigned byte (0x98) becomes U+FFFD.
std::string Cp1251ToUtf8(const std::string& text);

// Characters that the code page lacks (and malformed UTF-8) are dropped.
std::string Utf8ToCp1251(const std::string& text);

// The Unicode code point of one byte of the code page (0 for the unassigned byte 0x98).
uint32_t Cp1251CodePoint(uint8_t byte);
