// How many paints one Set all causes: the window's repaint passes and each widget's paint
// events after one click on "Установить все".
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "dialog_font.h"
#include "main_window.h"
#include "paint_counter.h"

using luventa::test::PaintCounter;

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar); // as the program does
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
    const bool paintedInHandler = !counter.paints.isEmpty();
    QTest::qWait(300);

    int most = 0;
    for (const int count : std::as_const(counter.paints))
        most = std::max(most, count);
    std::printf("paints per Set all: %d repaint pass(es) of the window, %d widget(s) painted, "
                "each at most %d time(s)%s\n",
                counter.passes, static_cast<int>(counter.paints.size()), most,
                paintedInHandler ? ", some during the handler" : "");
    return 0;
}
