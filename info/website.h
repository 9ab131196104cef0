// The maker's website: the address that the About window's link opens, fixed by the build
// (LUVENTA_WEBSITE), and the link's caption made from it.
#pragma once

#include <array>
#include <cstddef>

namespace luventa {

inline constexpr char kWebsiteAddress[] = LUVENTA_WEBSITE;

// The caption writes the two slashes after the scheme as backslashes ("https:\\host");
// everything else stays as the address has it.
template <std::size_t N> constexpr std::array<char, N> linkCaption(const char (&address)[N]) {
    std::array<char, N> caption{};
    for (std::size_t i = 0; i < N; ++i)
        caption[i] = address[i];
    // A plain loop: string_view::find is no constant expression under UBSan.
    for (std::size_t i = 0; i + 3 < N; ++i) {
        if (address[i] == ':' && address[i + 1] == '/' && address[i + 2] == '/') {
            caption[i + 1] = '\\';
            caption[i + 2] = '\\';
            break;
        }
    }
    return caption;
}

inline constexpr std::array kWebsiteCaption = linkCaption(kWebsiteAddress);

} // namespace luventa
