// The program's fonts: the classic dialog face maps onto a metric-compatible free face,
// and becomes the default for every control that names no font of its own.
#pragma once

#include <QFont>

namespace luventa {

// Call once after the application object exists, before any window is built.
void installDialogFont();

// The dialog font ("MS Sans Serif" 8 pt, resolved to Liberation Sans).
QFont dialogFont();

} // namespace luventa
