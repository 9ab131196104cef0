// Geometry is designed in twips; 15 twips make one pixel at 96 dpi. All conversions
// go through here so the design figures stay visible at every call.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace luventa {

inline constexpr int kTwipsPerPixel = 15;

// Nearest pixel; the design has a few positions between pixels (dots at 520, 5692).
constexpr int twips(int t) {
    return t >= 0 ? (2 * t + kTwipsPerPixel) / (2 * kTwipsPerPixel)
                  : -((-2 * t + kTwipsPerPixel) / (2 * kTwipsPerPixel));
}
constexpr QPoint twipsPoint(int x, int y) {
    return {twips(x), twips(y)};
}
constexpr QSize twipsSize(int w, int h) {
    return {twips(w), twips(h)};
}
constexpr QRect twipsRect(int left, int top, int width, int height) {
    return {twipsPoint(left, top), twipsSize(width, height)};
}

} // namespace luventa
