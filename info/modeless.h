// What the information windows share: their window, their default button, and being shown
// modeless, in front and active.
#pragma once

#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "pictures.h"

namespace luventa {

// A fixed-size window with only a close box and the program's icon, which deletes itself
// when closed. Call first thing in the constructor of a parentless widget.
inline void setUpInfoWindow(QWidget* window, const QString& name, const QString& title,
                            const QSize& size) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setObjectName(name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->setWindowIcon(assets::windowIcon());
    window->setFixedSize(size);
}

// The window's default button, holding the focus. Outside a dialog only autoDefault makes
// Return click the focused button.
inline QPushButton* makeDefaultButton(QWidget* window, const QString& caption, const QRect& place) {
    auto* button = new QPushButton(caption, window);
    button->setObjectName(QStringLiteral("cmdOK"));
    button->setGeometry(place);
    button->setDefault(true);
    button->setAutoDefault(true);
    button->setFocus();
    return button;
}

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

// The one window of its class: built anew when there is none, shown again when it is
// open. Windows delete themselves on closing.
template <typename Window> void showSingle(QPointer<Window>& window) {
    // A closed window whose deferred delete is still pending must not be shown again: the
    // delete would take it from the screen right after.
    if (window && !window->isVisible())
        delete window;
    if (!window)
        window = new Window;
    showModeless(window);
}

} // namespace luventa
