// How many paints one Set all causes: the window's repaint passes and each widget's paint
// events after one click on "Установить все".
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <map>

#include "assets/dialog_font.h"
#include "board/main_window.h"

namespace {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* window) : window_(window) {
        window->installEventFilter(this);
        for (QWidget* child : window->findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    std::map<QObject*, int> paints;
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

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    luventa::installDialogFont();
    luventa::frmMain window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the main window was never shown\n");
        return 1;
    }
    QTest::qWait(300); // first paints and activation settle

    PaintCounter counter(&window);
    window.cmdSet->click();
    const bool paintedInHandler = !counter.paints.empty();
    QTest::qWait(300);

    int most = 0;
    for (const auto& [widget, count] : counter.paints)
        most = std::max(most, count);
    std::printf("paints per Set all: %d repaint pass(es) of the window, %d widget(s) painted, "
                "each at most %d time(s)%s\n",
                counter.passes, static_cast<int>(counter.paints.size()), most,
                paintedInHandler ? ", some during the handler" : "");
    return 0;
}
