// Keeping a window off the taskbar and the pager, where the platform lets us ask for it.
#pragma once

class QWidget;

namespace luventa {

// Call before the window is first shown. Only X11 has a way to ask (the EWMH window
// state); elsewhere this does nothing.
void keepOffTaskbar(QWidget* window);

} // namespace luventa
