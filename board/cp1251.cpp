#include "cp1251.h"

#include <array>

namespace luventa {

namespace {

// The upper half; the lower half is ASCII and 0xC0-0xFF run straight through А..я.
// 0x98 is unassigned in the code page; it passes through as the C1 control U+0098, so
// the caption still holds one character.
constexpr std::array<char16_t, 64> kUpper = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F',
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F',
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407',
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7',
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457',
};

} // namespace

char16_t cp1251ToUnicode(std::uint8_t code) {
    if (code < 0x80)
        return code;
    if (code >= 0xC0)
        return static_cast<char16_t>(0x0410 + (code - 0xC0));
    return kUpper[code - 0x80];
}

} // namespace luventa
