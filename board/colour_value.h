// Colour values as the board stores them: 0x00BBGGRR, or 0x800000nn naming the
// desktop's system colour nn. Plain data, so the logic needs no toolkit.
#pragma once

#include <cstdint>

namespace luventa {

struct ColourValue {
    std::uint32_t value = 0;

    constexpr bool isSystem() const { return (value & 0xFF000000u) == 0x80000000u; }
    constexpr int systemIndex() const { return static_cast<int>(value & 0xFFu); }
    constexpr int red() const { return static_cast<int>(value & 0xFFu); }
    constexpr int green() const { return static_cast<int>((value >> 8) & 0xFFu); }
    constexpr int blue() const { return static_cast<int>((value >> 16) & 0xFFu); }

    friend constexpr bool operator==(ColourValue, ColourValue) = default;
};

namespace colours {
inline constexpr ColourValue kBlack{0x00000000};
inline constexpr ColourValue kRed{0x000000FF};
inline constexpr ColourValue kBlue{0x00FF0000};
inline constexpr ColourValue kWhite{0x00FFFFFF};

// System colours, by the index the desktop palette gives them.
inline constexpr ColourValue kInactiveCaption{0x80000003};
inline constexpr ColourValue kMenu{0x80000004};
inline constexpr ColourValue kWindowBackground{0x80000005};
inline constexpr ColourValue kWindowText{0x80000008};
inline constexpr ColourValue kAppWorkspace{0x8000000C};
inline constexpr ColourValue kButtonShadow{0x80000010};
inline constexpr ColourValue kButtonText{0x80000012};
} // namespace colours

} // namespace luventa
