// The program a user starts, on a real X server without a window manager: its main
// window appears in the middle of the screen with its title, a fixed size and a client
// area of 791 x 504 below the menu bar, and closing it ends the run.
#include <QProcess>
#include <QRect>
#include <QTest>

#include <cstdlib>

#include "x11_probe.h"

using luventa::test::X11Display;

namespace {

// White rows at the bottom of a column, counted upwards.
int whiteRowsAtBottom(const QList<uint32_t>& column) {
    int rows = 0;
    for (auto it = column.crbegin(); it != column.crend() && *it == 0xFFFFFFu; ++it)
        ++rows;
    return rows;
}

} // namespace

class TestLuventaStart : public QObject {
    Q_OBJECT

private slots:
    void windowAppearsAndClosingEndsTheRun() {
        const X11Display display;
        QVERIFY(display.ok());
        QProcess app;
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(QStringLiteral(LUVENTA_EXE), {});
        QVERIFY(app.waitForStarted());

        xcb_window_t window = XCB_WINDOW_NONE;
        QTRY_VERIFY_WITH_TIMEOUT((window = display.windowNamed("Лувента")) != XCB_WINDOW_NONE,
                                 20000);

        // Without a window manager the X window is the client area with the menu bar on
        // top: 791 wide, and its lowest 504 rows are the white board once it is painted.
        const QRect frame = display.geometry(window);
        QCOMPARE(frame.width(), 791);
        QVERIFY(frame.height() > 504);
        const int beside = 785; // right of every control and line
        QTRY_COMPARE_WITH_TIMEOUT(
            whiteRowsAtBottom(display.pixels(window, QRect(beside, 0, 1, frame.height()))), 504,
            20000);

        // In the middle of the screen.
        const xcb_screen_t* screen = display.screen();
        QVERIFY(std::abs(frame.x() - (screen->width_in_pixels - frame.width()) / 2) <= 1);
        QVERIFY(std::abs(frame.y() - (screen->height_in_pixels - frame.height()) / 2) <= 1);

        // A fixed size: the smallest and largest sizes are the window's own.
        const QList<uint32_t> hints =
            display.values32(window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
        QVERIFY(hints.size() >= 9);
        const uint32_t minSize = 1u << 4, maxSize = 1u << 5;
        QVERIFY((hints[0] & minSize) && (hints[0] & maxSize));
        QCOMPARE(QSize(int(hints[5]), int(hints[6])), frame.size());
        QCOMPARE(QSize(int(hints[7]), int(hints[8])), frame.size());

        // Minimise and close boxes, no maximise box.
        using Hints = luventa::test::X11Probe::FrameHints;
        const Hints boxes = display.frameHints(window);
        QVERIFY(boxes.functions & Hints::kCloseFunction);
        QVERIFY(boxes.functions & Hints::kMinimiseFunction);
        QVERIFY(boxes.decorations & Hints::kMinimiseBox);
        QVERIFY(!(boxes.functions & Hints::kMaximiseFunction));
        QVERIFY(!(boxes.decorations & Hints::kMaximiseBox));

        // A taskbar button: a normal window, not kept off the taskbar, with the icon.
        const QList<uint32_t> types =
            display.values32(window, display.atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM);
        QVERIFY(types.contains(display.atom("_NET_WM_WINDOW_TYPE_NORMAL")));
        const QList<uint32_t> states =
            display.values32(window, display.atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
        QVERIFY(!states.contains(display.atom("_NET_WM_STATE_SKIP_TASKBAR")));
        const QList<uint32_t> icon =
            display.values32(window, display.atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL);
        QVERIFY(icon.size() >= 2 + 16 * 16);

        // Its close box ends the program, the main window being the only one open.
        display.sendClose(window);
        QVERIFY(app.waitForFinished(20000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLuventaStart)
#include "test_luventa_start.moc"
