// The information windows as their design draws them.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

namespace luventa::design {

// How a window stands: the active window, its button holding the focus, or inactive
// while another window is active.
enum class Standing { Active, Inactive };

// The explanations window's client area, 505 x 296.
QImage helpWindow(Standing standing = Standing::Active);

// The About window's client area, 410 x 316; the link shows `linkCaption`.
QImage aboutWindow(const QString& linkCaption, Standing standing = Standing::Active);

// The website address the build was configured with, and the link's caption of it: the
// scheme, its colon, two backslashes and the host.
QString configuredWebsite();
QString websiteCaption();

// The hand over the About window's link, 32 x 32, transparent around the hand.
QImage linkCursor();
inline constexpr QPoint kLinkCursorHotSpot{12, 1}; // the fingertip

} // namespace luventa::design
