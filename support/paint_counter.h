// Counts the paints of every widget of a window, and the window's repaint passes, from
// the moment it is made; for tests and benchmarks of how much one action repaints.
#pragma once

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QWidget>

namespace luventa::test {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* window) : window_(window) {
        window->installEventFilter(this);
        for (QWidget* child : window->findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    QHash<QObject*, int> paints;
    int passes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        else if (event->type() == QEvent::UpdateRequest && watched == window_)
            ++passes;
        return false;
    }

private:
    QObject* window_;
};

} // namespace luventa::test
