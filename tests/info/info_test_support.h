// Helpers shared by the information windows' tests.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QWidget>

namespace luventa::test {

// The open top-level windows of one class.
template <typename Window> QList<Window*> windowsOf() {
    QList<Window*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            found << window;
    return found;
}

// Closed windows delete themselves later; make that happen now.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void closeAllWindows() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->close();
    flushDeletes();
}

// Stands in for the desktop's URL handler and records what it is asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

    Q_INVOKABLE void open(const QUrl& url) { urls << url; }
};

} // namespace luventa::test
