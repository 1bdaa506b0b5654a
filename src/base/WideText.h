#pragma once
// UTF-8 to UTF-16 and back, for the calls of Windows that take text (only the Windows files use it).
#include <string>

std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& utf16);

// A UTF-8 path in Windows' own form: UTF-16 with backslashes between folders.
std::wstring WindowsPath(const std::string& utf8);
