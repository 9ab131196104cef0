// The program's fonts: the design's faces map onto metric-compatible free faces where the
// originals are missing, and the dialog face becomes the default for every control that
// names no font of its own.
#pragma once

#include <QFont>
#include <QString>

namespace luventa {

// Call once after the application object exists, before any window is built.
void installDialogFont();

// The dialog font ("MS Sans Serif" 8.25 pt, where missing Liberation Sans).
QFont dialogFont();

// The face to ask for in place of a design face, "Arial" or "MS Sans Serif": the face
// itself where installed, else its metric-compatible stand-in.
QString designFace(const QString& name);

} // namespace luventa
