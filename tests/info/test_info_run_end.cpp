// The run's end: closing the main window leaves open information windows open, and the
// run ends with the last window, whichever that is.
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "about_window.h"
#include "dialog_font.h"
#include "help_window.h"
#include "info_test_support.h"

using namespace luventa;

class TestInfoRunEnd : public QObject {
    Q_OBJECT

    struct Step {
        bool mainShown, helpShown, aboutShown;
        int lastWindowClosed;
    };

private slots:
    void initTestCase() { installDialogFont(); }

    // Whichever information window is closed last ends the run, and only that one.
    void lastWindowEndsTheRun_data() {
        QTest::addColumn<bool>("aboutLast");
        QTest::newRow("About closed last") << true;
        QTest::newRow("explanations closed last") << false;
    }
    void lastWindowEndsTheRun() {
        QFETCH(bool, aboutLast);
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        QWidget main; // stands in for frmMain, a parentless window like it
        main.show();
        showHelpWindow();
        showAboutWindow();
        QPointer<frmHelp> help = test::windowsOf<frmHelp>().value(0);
        QPointer<frmAbout> about = test::windowsOf<frmAbout>().value(0);
        QVERIFY(help && about);
        QPushButton* const closeFirst = aboutLast ? help->cmdOK : about->cmdOK;
        QPushButton* const closeLast = aboutLast ? about->cmdOK : help->cmdOK;

        QList<Step> steps;
        const auto record = [&] {
            steps << Step{main.isVisible(), help && help->isVisible(), about && about->isVisible(),
                          int(lastClosed.count())};
        };
        bool ranOut = false;
        QTimer::singleShot(0, &main, [&] {
            main.close();
            QTimer::singleShot(0, qApp, [&] {
                record();
                closeFirst->click();
                QTimer::singleShot(0, qApp, [&] {
                    record();
                    closeLast->click();
                });
            });
        });
        // Only there to end a run that would not end by itself.
        QTimer::singleShot(30000, qApp, [&] {
            ranOut = true;
            QCoreApplication::quit();
        });
        QCoreApplication::exec();

        QVERIFY(!ranOut);
        QCOMPARE(steps.size(), 2);
        // Main window closed: both information windows open, the run goes on.
        QVERIFY(!steps[0].mainShown && steps[0].helpShown && steps[0].aboutShown);
        QCOMPARE(steps[0].lastWindowClosed, 0);
        // One closed as well: the other alone keeps the run going.
        QCOMPARE(steps[1].helpShown, !aboutLast);
        QCOMPARE(steps[1].aboutShown, aboutLast);
        QCOMPARE(steps[1].lastWindowClosed, 0);
        // The last one closed: that ended the run.
        QCOMPARE(lastClosed.count(), 1);
        test::flushDeletes();
        QVERIFY(help.isNull() && about.isNull());
    }
};

QTEST_MAIN(TestInfoRunEnd)
#include "test_info_run_end.moc"
