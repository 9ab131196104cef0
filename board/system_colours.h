// Turns the board's colour values into screen colours. Plain 0x00BBGGRR values pass
// through; 0x800000nn system colours are looked up in the desktop's palette, here and
// nowhere else, so every control and the drawing agree on them.
#pragma once

#include <QColor>
#include <QPalette>

#include "colour_value.h"

namespace luventa {

// System colour nn as the given palette shows it; an index the desktop has no colour
// for gives black, as an unknown index does on the system the colours come from.
QColor systemColour(int index, const QPalette& palette);

// A colour value on the screen, system colours taken from the application's palette at
// the moment of the call (a theme change shows at the next paint).
QColor toQColor(ColourValue value);

} // namespace luventa
