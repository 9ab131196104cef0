// Showing an information window: modeless, in front, and active.
#pragma once

#include <QWidget>

namespace luventa {

inline void showModeless(QWidget* window) {
    const bool wasOpen = window->isVisible();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    // A new window comes up in front anyway; an open one may lie behind others.
    if (wasOpen)
        window->raise();
    // Without a window manager show() activates nothing.
    window->activateWindow();
}

} // namespace luventa
