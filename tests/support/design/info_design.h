// The information windows as their design draws them.
#pragma once

#include <QImage>
#include <QString>

namespace luventa::design {

// The explanations window's client area, 505 x 296, active, its button holding the focus.
QImage helpWindow();

// The About window's client area, 410 x 316, active, its button holding the focus; the
// link shows `websiteCaption`.
QImage aboutWindow(const QString& websiteCaption);

} // namespace luventa::design
