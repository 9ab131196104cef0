// What counts as a click of the mouse on a control that draws itself: a left press and a
// left release on the same target. The second press of a double click is no press.
#pragma once

#include <QMouseEvent>
#include <utility>

namespace luventa {

class ClickRule {
public:
    static constexpr int kNone = -1; // no target under the mouse

    // `target` is what the press went down on that can be clicked, or kNone. Any press ends
    // a click in progress.
    void press(const QMouseEvent& event, int target) {
        pressed_ = event.button() == Qt::LeftButton ? target : kNone;
    }
    // True when this release, over `target`, completes a click on it.
    bool release(const QMouseEvent& event, int target) {
        if (event.button() != Qt::LeftButton)
            return false;
        return std::exchange(pressed_, kNone) == target && target != kNone;
    }
    // The second press of a double click starts nothing, so the release after it finds no
    // press to complete.
    void doubleClick() { pressed_ = kNone; }

private:
    int pressed_ = kNone;
};

} // namespace luventa
