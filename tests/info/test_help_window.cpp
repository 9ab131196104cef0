// The explanations window as the user meets it: its design, its keys, and the one window
// that the menu command shows again and builds anew after closing.
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "dialog_font.h"
#include "help_window.h"
#include "info_test_support.h"
#include "pictures.h"

using namespace luventa;

namespace {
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
        QVERIFY(!help->windowIcon().isNull());
        QCOMPARE(help->parentWidget(), nullptr);
        QCOMPARE(help->size(), QSize(505, 296));
        QCOMPARE(help->minimumSize(), help->maximumSize());
        QCOMPARE(help->windowType(), Qt::Window);
        // Its frame's boxes and its lack of a place of its own are what the window manager
        // is told (the X11 test); keeping the run going is the run's end test.

        QCOMPARE(help->cmdOK->text(), QStringLiteral("Понятно!"));
        QCOMPARE(help->cmdOK->geometry(), QRect(416, 264, 81, 25));
        QVERIFY(help->cmdOK->isDefault());
        QVERIFY(help->cmdOK->toolTip().isEmpty());
        QCOMPARE(QApplication::focusWidget(), help->cmdOK);
    }

    // The picture at its own size in the top left corner, white in the strip below it.
    void picture() {
        frmHelp* help = openHelp();
        QVERIFY(help);
        const QImage shot = help->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage& picture = assets::explanationsPicture();
        QCOMPARE(shot.copy(QRect(QPoint(0, 0), picture.size())),
                 picture.convertToFormat(QImage::Format_RGB32));
        for (const QPoint p :
             {QPoint(0, 295), QPoint(200, 280), QPoint(410, 262), QPoint(504, 280)})
            QCOMPARE(shot.pixel(p), qRgb(255, 255, 255));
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
                QCOMPARE(help.size(), QSize(505, 296));
                QCOMPARE(help.cmdOK->text(), QStringLiteral("Понятно!"));
                QCOMPARE(help.cmdOK->geometry(), QRect(416, 264, 81, 25));
            });
    }
};

QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
