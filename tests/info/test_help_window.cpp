// The explanations window as the user meets it: its design, its keys, and the one window
// that the menu command shows again and builds anew after closing.
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "design.h"
#include "dialog_font.h"
#include "help_window.h"
#include "info_design.h"
#include "info_test_support.h"

using namespace luventa;

namespace {
using test::Then;
using test::Way;

frmHelp* openHelp() {
    return test::openByCommand<frmHelp>(showHelpWindow);
}
} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installDialogFont(); }
    void cleanup() { test::closeAllWindows(); }

    void design() {
        frmHelp* help = openHelp();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(help->windowTitle(), QStringLiteral("Пояснения"));
        for (const int size : {16, 32})
            LUVENTA_COMPARE_PICTURE(test::shownIcon(*help, size), design::iconFile(size),
                                    QStringLiteral("help-icon-%1").arg(size));
        QCOMPARE(help->parentWidget(), nullptr);
        QCOMPARE(help->minimumSize(), help->maximumSize());
        QCOMPARE(help->windowType(), Qt::Window);
        // Its frame's boxes and its lack of a place of its own are what the window manager
        // is told (the X11 test); keeping the run going is the run's end test.

        QVERIFY(help->cmdOK->isDefault());
        QVERIFY(help->cmdOK->toolTip().isEmpty());
        QCOMPARE(QApplication::focusWidget(), help->cmdOK);
    }

    // The picture at its own size in the top left corner, the button in the white strip
    // below it.
    void onScreen_data() {
        QTest::addColumn<Then>("then");
        QTest::addColumn<design::Standing>("standing");
        QTest::newRow("as opened") << Then::Nothing << design::Standing::Active;
        QTest::newRow("shown again while open") << Then::ShownAgain << design::Standing::Active;
        QTest::newRow("while another window is active")
            << Then::Inactive << design::Standing::Inactive;
    }
    void onScreen() {
        QFETCH(Then, then);
        QFETCH(design::Standing, standing);
        QWidget other;
        auto* help = test::openThen<frmHelp>(showHelpWindow, then, other);
        QVERIFY(help);
        LUVENTA_COMPARE_PICTURE(test::shownOnScreen(*help), design::helpWindow(standing),
                                QStringLiteral("help-window"));
    }

    void waysToClose_data() {
        QTest::addColumn<Way>("way");
        QTest::addColumn<bool>("closes");
        QTest::newRow("click on Понятно!") << Way::ButtonClick << true;
        QTest::newRow("Return") << Way::Return << true;
        QTest::newRow("Enter on the keypad") << Way::Enter << true;
        QTest::newRow("Space on the button") << Way::Space << true;
        QTest::newRow("close box") << Way::CloseBox << true;
        QTest::newRow("Esc is no way out") << Way::Escape << false;
    }
    void waysToClose() {
        QFETCH(Way, way);
        QFETCH(bool, closes);
        QPointer<frmHelp> help = openHelp();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        test::closeBy(help, help->cmdOK, way);
        test::flushDeletes();
        QCOMPARE(help.isNull(), closes);
        QCOMPARE(test::windowsOf<frmHelp>().size(), closes ? 0 : 1);
    }

    void shownAgain() { test::checkShownAgain<frmHelp>(showHelpWindow); }

    void rebuiltAfterClosing_data() {
        QTest::addColumn<bool>("deletedFirst");
        QTest::newRow("after the delete") << true;
        QTest::newRow("before the delete") << false;
    }
    void rebuiltAfterClosing() {
        QFETCH(bool, deletedFirst);
        test::checkRebuiltAfterClosing<frmHelp>(
            showHelpWindow, deletedFirst, [](const frmHelp& help) {
                LUVENTA_COMPARE_PICTURE(test::shownOnScreen(help), design::helpWindow(),
                                        QStringLiteral("help-window-rebuilt"));
            });
    }
};

QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
