// The program's top-level windows as the tests see them: which exist, which are open, and
// the deferred deletes that closing leaves behind.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QList>
#include <QScreen>
#include <QWidget>

namespace luventa::test {

enum class Which { Shown, Existing };

// The top-level windows of one class: the open ones, or all that still exist.
template <typename Window> QList<Window*> windowsOf(Which which = Which::Shown) {
    QList<Window*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget))
            if (which == Which::Existing || window->isVisible())
                found << window;
    return found;
}

// Closed windows delete themselves later; make that happen now.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the screen holds of the window's client area once pending paints are done; a plain
// grab would repaint, and hide a control that was never repainted.
inline QImage shownOnScreen(const QWidget& window) {
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
}

inline void closeAllWindows() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->close();
    flushDeletes();
}

} // namespace luventa::test
