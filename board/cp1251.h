// The Windows-1251 code page as a table of our own, so the logic needs no conversion
// library: byte code to Unicode.
#pragma once

#include <cstdint>

namespace luventa {

// Every code maps to exactly one UTF-16 unit (all of the page lies in the BMP).
char16_t cp1251ToUnicode(std::uint8_t code);

} // namespace luventa
