// Helpers shared by the information windows' tests.
#pragma once

#include <QList>
#include <QObject>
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

// Stands in for the desktop's URL handler and records what it is asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

    Q_INVOKABLE void open(const QUrl& url) { urls << url; }
};

} // namespace luventa::test
