// The information windows on a real X server, built anew: each About window asks again to
// stay off the taskbar and stands at its place, and showing a window activates it.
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
