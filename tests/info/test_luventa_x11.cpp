// The program itself on a real X server, driven from outside as a user would: both
// information windows opened from the menu bar, then the main window closed first. The
// program keeps running until the last information window is closed.
#include <QProcess>
#include <QTest>

#include "x11_probe.h"

using luventa::test::X11Display;
using luventa::test::X11Probe;

namespace {
const QString kMain = QStringLiteral("Лувента");
const QString kHelp = QStringLiteral("Пояснения");
const QString kAbout = QStringLiteral("О программе");
} // namespace

class TestLuventaX11 : public QObject {
    Q_OBJECT

    X11Display display_;
    QProcess app_;

    int count(const QString& name) const { return display_.windowsNamed(name).size(); }
    xcb_window_t window(const QString& name) const { return display_.windowNamed(name); }
    // Lets the program handle what it was sent, so that a wrong exit would have happened.
    void settle() { QTest::qWait(500); }

private slots:
    void initTestCase() { QVERIFY(display_.ok()); }
    void cleanupTestCase() {
        if (app_.state() != QProcess::NotRunning) {
            app_.kill();
            app_.waitForFinished();
        }
    }

    void lastInformationWindowEndsTheRun() {
        const X11Probe& x = display_;
        app_.setProgram(QStringLiteral(LUVENTA_EXE));
        app_.setProcessChannelMode(QProcess::ForwardedChannels);
        app_.start();
        QVERIFY(app_.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(count(kMain), 1, 10000);
        const xcb_window_t main = window(kMain);

        // The menu bar holds the two commands, in its top row; click along it until both
        // windows have come up.
        for (int left = 4; left < 400 && (count(kHelp) == 0 || count(kAbout) == 0); left += 8) {
            const int before = count(kHelp) + count(kAbout);
            x.sendClick(main, QPoint(left, 10));
            // A point that opens nothing leaves the count as it was.
            if (!QTest::qWaitFor([&] { return count(kHelp) + count(kAbout) != before; }, 300))
                continue;
        }
        // Clicks on a command whose window is open showed that window again, no second one.
        QCOMPARE(count(kHelp), 1);
        QCOMPARE(count(kAbout), 1);
        const xcb_window_t help = window(kHelp);
        const xcb_window_t about = window(kAbout);

        x.sendClose(main);
        QTRY_COMPARE(count(kMain), 0);
        settle();
        QCOMPARE(app_.state(), QProcess::Running);
        QCOMPARE(count(kHelp), 1);
        QCOMPARE(count(kAbout), 1);

        x.sendClose(help);
        QTRY_COMPARE(count(kHelp), 0);
        settle();
        QCOMPARE(app_.state(), QProcess::Running);
        QCOMPARE(count(kAbout), 1);

        x.sendClose(about);
        QVERIFY(app_.waitForFinished(10000));
        QCOMPARE(app_.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app_.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLuventaX11)
#include "test_luventa_x11.moc"
