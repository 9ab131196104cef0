// Helpers shared by the information windows' tests.
#pragma once

#include <QApplication>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include "test_windows.h"

namespace luventa::test {

// The ways a user can try to close an information window.
enum class Way { ButtonClick, Return, Enter, Escape, Space, CloseBox };

inline void closeBy(QWidget* window, QPushButton* button, Way way) {
    QWindow* handle = window->windowHandle();
    switch (way) {
    case Way::ButtonClick:
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    case Way::Return:
        QTest::keyClick(handle, Qt::Key_Return);
        break;
    case Way::Enter:
        QTest::keyClick(handle, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Way::Escape:
        QTest::keyClick(handle, Qt::Key_Escape);
        break;
    case Way::Space:
        QTest::keyClick(handle, Qt::Key_Space);
        break;
    case Way::CloseBox:
        handle->close();
        break;
    }
}

// Chooses the window's menu command: the one window of the class it shows, or null.
template <typename Window> Window* openByCommand(void (*show)()) {
    show();
    const QList<Window*> windows = windowsOf<Window>();
    return windows.size() == 1 ? windows.front() : nullptr;
}

// Chosen again while open, behind another window and moved: the same window, where the
// user left it, in front and active.
template <typename Window> void checkShownAgain(void (*show)()) {
    QPointer<Window> window = openByCommand<Window>(show);
    QVERIFY(window);
    const QPoint moved(400, 300);
    window->move(moved);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    show();
    QCOMPARE(windowsOf<Window>(), QList<Window*>{window.data()});
    QCOMPARE(window->pos(), moved);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::activeWindow(), window.data());
}

// Closed after being moved: the next choice builds the window anew, which `designed`
// checks, also when it comes before the closed window's deferred delete has run (both
// inputs in one batch).
template <typename Window, typename Check>
void checkRebuiltAfterClosing(void (*show)(), bool deletedFirst, Check designed) {
    QPointer<Window> first = openByCommand<Window>(show);
    QVERIFY(first);
    first->move(400, 300);
    first->close();
    if (deletedFirst)
        flushDeletes();

    QPointer<Window> second = openByCommand<Window>(show);
    flushDeletes();
    QVERIFY(first.isNull());
    QVERIFY(second);
    QCOMPARE(windowsOf<Window>(), QList<Window*>{second.data()});
    QVERIFY(QTest::qWaitForWindowActive(second));
    QCOMPARE(QApplication::focusWidget(), second->cmdOK);
    designed(*second);
}

// A window's icon at `size` x `size` as the window carries it.
inline QImage shownIcon(const QWidget& window, int size) {
    return window.windowIcon().pixmap(QSize(size, size)).toImage();
}

// What happens between opening a window by its command and looking at it.
enum class Then { Nothing, Tab, ShownAgain, Inactive };

// Opens the window by its command, then does what `then` says; null where that fails.
// `other` is the window that becomes active meanwhile, in a corner of the screen where it
// covers nothing of the window.
template <typename Window> Window* openThen(void (*show)(), Then then, QWidget& other) {
    auto* window = openByCommand<Window>(show);
    if (!window || !QTest::qWaitForWindowActive(window))
        return nullptr;
    if (then == Then::ShownAgain || then == Then::Inactive) {
        const QRect screen = window->screen()->availableGeometry();
        other.setGeometry(QRect(screen.bottomRight() - QPoint(99, 99), QSize(100, 100)));
        other.show();
        other.activateWindow();
        if (!QTest::qWaitForWindowActive(&other))
            return nullptr;
    }
    if (then == Then::ShownAgain &&
        (openByCommand<Window>(show) != window || !QTest::qWaitForWindowActive(window)))
        return nullptr;
    if (then == Then::Tab)
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    return window;
}

// Stands in for the desktop's URL handler and records what it is asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

    Q_INVOKABLE void open(const QUrl& url) { urls << url; }
};

} // namespace luventa::test
