// Turns the board's colour values into screen colours. Plain 0x00BBGGRR values pass
// through; 0x800000nn system colours are looked up in the desktop's palette, here and
// nowhere else, so every control and the drawing agree on them.
#pragma once

#include <QColor>

#include "colour_value.h"

namespace luventa {

// A colour value on the screen, system colours taken from the application's palette at
// the moment of the call (a theme change shows at the next paint).
QColor toQColor(ColourValue value);

} // namespace luventa
