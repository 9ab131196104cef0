// The information windows on a real X server: the About window asks to stay off the
// taskbar and stands at its place; the explanations window keeps its taskbar button.
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include "about_window.h"
#include "dialog_font.h"
#include "help_window.h"
#include "info_test_support.h"
#include "x11_probe.h"

using namespace luventa;

namespace {
test::X11Probe probe() {
    return test::X11Probe(qApp->nativeInterface<QNativeInterface::QX11Application>()->connection());
}
xcb_window_t xid(const QWidget* window) {
    return static_cast<xcb_window_t>(window->winId());
}
} // namespace

class TestInfoX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        installDialogFont();
    }
    void cleanup() { test::closeAllWindows(); }

    void aboutStaysOffTheTaskbar() {
        // Opened twice: each opening builds a new X window that must ask again.
        for (int opening = 0; opening < 2; ++opening) {
            showAboutWindow();
            QPointer<frmAbout> about = test::windowsOf<frmAbout>().value(0);
            QVERIFY(about);
            QVERIFY(QTest::qWaitForWindowExposed(about));
            const QStringList state = probe().netWmState(xid(about));
            QVERIFY2(state.contains("_NET_WM_STATE_SKIP_TASKBAR"), qPrintable(state.join(' ')));
            QVERIFY(state.contains("_NET_WM_STATE_SKIP_PAGER"));
            QCOMPARE(probe().screenPos(xid(about)), QPoint(156, 129));

            // Moved by the user, then closed: the next opening is back at its place.
            about->move(420, 380);
            QTRY_COMPARE(probe().screenPos(xid(about)), QPoint(420, 380));
            about->cmdOK->click();
            test::flushDeletes();
            QVERIFY(about.isNull());
        }
    }

    void helpHasATaskbarButton() {
        showHelpWindow();
        frmHelp* help = test::windowsOf<frmHelp>().value(0);
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QStringList state = probe().netWmState(xid(help));
        QVERIFY2(!state.contains("_NET_WM_STATE_SKIP_TASKBAR"), qPrintable(state.join(' ')));
        QVERIFY(!state.contains("_NET_WM_STATE_SKIP_PAGER"));
    }

    // What a window manager is told: a close box but no minimise or maximise box, a fixed
    // size, and a place of the window's own for the About window only.
    void frameHints_data() {
        QTest::addColumn<bool>("about");
        QTest::addColumn<QSize>("size");
        QTest::newRow("About") << true << QSize(410, 316);
        QTest::newRow("explanations") << false << QSize(505, 296);
    }
    void frameHints() {
        QFETCH(bool, about);
        QFETCH(QSize, size);
        if (about)
            showAboutWindow();
        else
            showHelpWindow();
        QWidget* window = about ? static_cast<QWidget*>(test::windowsOf<frmAbout>().value(0))
                                : test::windowsOf<frmHelp>().value(0);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        using Hints = test::X11Probe::FrameHints;
        const Hints frame = probe().frameHints(xid(window));
        QVERIFY(frame.functions & Hints::kCloseFunction);
        QVERIFY(!(frame.functions & (Hints::kMinimiseFunction | Hints::kMaximiseFunction)));
        QVERIFY(!(frame.decorations & (Hints::kMinimiseBox | Hints::kMaximiseBox)));

        // Flags, place, size, smallest size, largest size.
        const QList<uint32_t> hints =
            probe().values32(xid(window), XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
        QVERIFY(hints.size() >= 9);
        const uint32_t userPlace = 1u << 0, programPlace = 1u << 2;
        const uint32_t minSize = 1u << 4, maxSize = 1u << 5;
        QVERIFY((hints[0] & minSize) && (hints[0] & maxSize));
        QCOMPARE(QSize(int(hints[5]), int(hints[6])), size);
        QCOMPARE(QSize(int(hints[7]), int(hints[8])), size);
        QCOMPARE(bool(hints[0] & (userPlace | programPlace)), about);
    }

    // Without a window manager showing activates nothing by itself; the windows must ask.
    void openedWindowsAreActive() {
        showHelpWindow();
        QVERIFY(QTest::qWaitForWindowActive(test::windowsOf<frmHelp>().value(0)));
        showAboutWindow();
        frmAbout* about = test::windowsOf<frmAbout>().value(0);
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(QApplication::focusWidget(), about->cmdOK);
    }
};

QTEST_MAIN(TestInfoX11)
#include "test_info_x11.moc"
