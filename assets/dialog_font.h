// The program's fonts: the faces the layout is measured in, "Arial" and "MS Sans Serif",
// map onto metric-compatible free faces where they are missing, so text fits its place,
// and the dialog face becomes the default for every control that names no font of its own.
#pragma once

#include <QString>

namespace luventa {

// Call once after the application object exists, before any window is built.
void installDialogFont();

// The face to ask for in place of "Arial" or "MS Sans Serif": the face itself where
// installed, else its metric-compatible stand-in.
QString designFace(const QString& name);

} // namespace luventa
