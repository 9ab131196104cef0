// The About window as the user meets it: its design and place, its keys, the one window
// that the menu command shows again, and the link's requests to open the website.
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "about_window.h"
#include "design.h"
#include "dialog_font.h"
#include "info_design.h"
#include "info_test_support.h"

using namespace luventa;

namespace {
using test::Then;
using test::Way;
// How and where linkRequests presses the mouse. Double and Twice both press the left button twice
// on the link, but are kept apart because they must end in different numbers of requests: 1 and 2.
enum class Click {
    Once,
    Double,
    Twice,
    RightButton,
    ReleasedOff,
    OnLabel1,
    OnLabel2,
    OnPicture,
    OnBackground
};

const QRect kPlace = design::box(2340, 1935, 6150, 4740);

// The address that the build configured for the link to open.
const QUrl kAddress(design::configuredWebsite());

// Null unless exactly one About window exists after the command, so callers check the result
// before using it.
frmAbout* openAbout() {
    return test::openByCommand<frmAbout>(showAboutWindow);
}

QPoint centreIn(const QWidget* child) {
    return child->geometry().center();
}
} // namespace

class TestAboutWindow : public QObject {
    Q_OBJECT

    test::UrlCatcher catcher_;

private slots:
    void initTestCase() { installDialogFont(); }
    // The handlers must be in place before a test clicks the link. Qt calls the catcher's method
    // by its name, "open", which is why that method is Q_INVOKABLE; both web schemes are covered,
    // so the desktop's browser is not started.
    void init() {
        catcher_.urls.clear();
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher_, "open");
    }
    // Also runs when a failed check has returned early from the test, so a window left open or
    // moved does not reach the next row. The handlers are taken back because they point at
    // catcher_, which must not be called once this object is gone.
    void cleanup() {
        test::closeAllWindows();
        for (const char* scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void window() {
        frmAbout* about = openAbout();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(about->windowTitle(), QStringLiteral("О программе"));
        for (const int size : {16, 32})
            LUVENTA_COMPARE_PICTURE(test::shownIcon(*about, size), design::iconFile(size),
                                    QStringLiteral("about-icon-%1").arg(size));
        QCOMPARE(about->parentWidget(), nullptr);
        QCOMPARE(about->geometry(), kPlace);
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QCOMPARE(about->windowType(), Qt::Window);
        // Its frame's boxes are what the window manager is told (the X11 test); keeping the
        // run going is the run's end test.

        QVERIFY(about->cmdOK->isDefault());
        QCOMPARE(QApplication::focusWidget(), about->cmdOK);
        // Only the link has a tooltip.
        for (const QWidget* w : about->findChildren<QWidget*>())
            QCOMPARE(w->toolTip().isEmpty(), w != about->Label3);
    }

    // The emblem picture in the top left corner, the etched rule, the labels and the button.
    void onScreen_data() {
        QTest::addColumn<Then>("then");
        QTest::addColumn<design::Standing>("standing");
        QTest::newRow("as opened") << Then::Nothing << design::Standing::Active;
        QTest::newRow("after Tab") << Then::Tab << design::Standing::Active;
        QTest::newRow("shown again while open") << Then::ShownAgain << design::Standing::Active;
        QTest::newRow("while another window is active")
            << Then::Inactive << design::Standing::Inactive;
    }
    void onScreen() {
        QFETCH(Then, then);
        QFETCH(design::Standing, standing);
        QWidget other;
        auto* about = test::openThen<frmAbout>(showAboutWindow, then, other);
        QVERIFY(about);
        LUVENTA_COMPARE_PICTURE(test::shownOnScreen(*about),
                                design::aboutWindow(design::websiteCaption(), standing),
                                QStringLiteral("about-window"));
    }

    // A label's white ground on the white window shows nowhere, so its place is read back.
    void labels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::newRow("Label1") << "Label1" << design::box(240, 3600, 4335, 855)
                                << QStringLiteral(
                                       "Назначение программы - наглядная иллюстрация принципа "
                                       "передачи на расстояние 8-ми бит (1-го байта) информации, "
                                       "а также принципа кодирования символов и цветов.");
        QTest::newRow("Label2") << "Label2" << design::box(240, 4440, 3135, 255)
                                << QStringLiteral("Для школьников и абитуриентов.");
        QTest::newRow("Label3") << "Label3" << design::box(3720, 4440, 2415, 255)
                                << design::websiteCaption();
    }
    void labels() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        frmAbout* about = openAbout();
        QVERIFY(about);
        auto* label = about->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->geometry(), place);
        QCOMPARE(label->text(), text);
        // The whole text fits: nothing of it is cut off at the bottom or the right.
        QVERIFY2(label->heightForWidth(place.width()) <= place.height(),
                 qPrintable(QString::number(label->heightForWidth(place.width()))));
        QVERIFY(label->fontMetrics().horizontalAdvance(text.section(u' ', -1)) <= place.width());
    }

    void link() {
        frmAbout* about = openAbout();
        QVERIFY(about);
        QLabel* link = about->Label3;
        // Its font shows on the screen; at 96 dpi 8 pt and 8.25 pt both come out 11 px
        // high, at other resolutions they differ, and the face has no weight between
        // regular and bold, so size and weight as asked for are read back.
        QCOMPARE(link->font().pointSizeF(), 8.25);
        QCOMPARE(link->font().weight(), QFont::Bold);
        QCOMPARE(link->toolTip(), QStringLiteral("Сайт Орвелан"));
        // The hand, pixel for pixel, its fingertip the hot spot.
        const QCursor hand = link->cursor();
        QCOMPARE(hand.shape(), Qt::BitmapCursor);
        QCOMPARE(hand.hotSpot(), design::kLinkCursorHotSpot);
        LUVENTA_COMPARE_PICTURE(hand.pixmap().toImage(), design::linkCursor(),
                                QStringLiteral("link-cursor"));
        // Over the rest of the window the arrow.
        QCOMPARE(about->cursor().shape(), Qt::ArrowCursor);
        for (const QWidget* w : about->findChildren<QWidget*>())
            if (w != link)
                QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    }

    void waysToClose_data() {
        QTest::addColumn<Way>("way");
        QTest::newRow("click on OK") << Way::ButtonClick;
        QTest::newRow("Return") << Way::Return;
        QTest::newRow("Enter on the keypad") << Way::Enter;
        QTest::newRow("Esc") << Way::Escape;
        // Space presses whichever button has the focus, so this row relies on OK having it as soon
        // as the window is active.
        QTest::newRow("Space on the button") << Way::Space;
        QTest::newRow("close box") << Way::CloseBox;
    }
    void waysToClose() {
        QFETCH(Way, way);
        QPointer<frmAbout> about = openAbout();
        QVERIFY(about);
        // Keys sent to the window go on to its focus widget, so the window has to be active first.
        QVERIFY(QTest::qWaitForWindowActive(about));
        test::closeBy(about, about->cmdOK, way);
        // Closing only schedules the delete. Once it has run, the QPointer turns null, which shows
        // that the window was destroyed and not just hidden.
        test::flushDeletes();
        QVERIFY(about.isNull());
        QVERIFY(test::windowsOf<frmAbout>().isEmpty());
    }

    void tabKeepsFocusOnOk() {
        frmAbout* about = openAbout();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowActive(about));
        // Sent to the window rather than to the button, so that Qt's own focus handling decides
        // where Tab leads.
        QTest::keyClick(about->windowHandle(), Qt::Key_Tab);
        QTest::keyClick(about->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), about->cmdOK);
        QVERIFY(about->isVisible());
    }

    void shownAgainWhereItStands() { test::checkShownAgain<frmAbout>(showAboutWindow); }

    // Wherever it was moved to, the rebuilt window stands at its given place.
    void rebuiltAtItsPlace_data() {
        QTest::addColumn<bool>("deletedFirst");
        QTest::newRow("after the delete") << true;
        QTest::newRow("before the delete") << false;
    }
    void rebuiltAtItsPlace() {
        QFETCH(bool, deletedFirst);
        test::checkRebuiltAfterClosing<frmAbout>(
            showAboutWindow, deletedFirst, [](const frmAbout& about) {
                QCOMPARE(about.geometry(), kPlace);
                QCOMPARE(about.Label3->toolTip(), QStringLiteral("Сайт Орвелан"));
                LUVENTA_COMPARE_PICTURE(test::shownOnScreen(about),
                                        design::aboutWindow(design::websiteCaption()),
                                        QStringLiteral("about-window-rebuilt"));
            });
    }

    void linkRequests_data() {
        QTest::addColumn<Click>("click");
        QTest::addColumn<int>("requests");
        QTest::newRow("a click on the link") << Click::Once << 1;
        QTest::newRow("a double click on the link") << Click::Double << 1;
        QTest::newRow("two separate clicks") << Click::Twice << 2;
        QTest::newRow("right button") << Click::RightButton << 0;
        QTest::newRow("pressed on the link, released off it") << Click::ReleasedOff << 0;
        QTest::newRow("on Label1") << Click::OnLabel1 << 0;
        QTest::newRow("on Label2") << Click::OnLabel2 << 0;
        QTest::newRow("on the picture") << Click::OnPicture << 0;
        QTest::newRow("on the background") << Click::OnBackground << 0;
    }
    void linkRequests() {
        QFETCH(Click, click);
        QFETCH(int, requests);
        frmAbout* about = openAbout();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QWindow* window = about->windowHandle();
        const QPoint onLink = centreIn(about->Label3);
        switch (click) {
        case Click::Once:
            QTest::mouseClick(window, Qt::LeftButton, {}, onLink);
            break;
        case Click::Double:
            // Press, release, double click, release: what a real double click delivers.
            QTest::mouseDClick(window, Qt::LeftButton, {}, onLink);
            break;
        case Click::Twice:
            QTest::mouseClick(window, Qt::LeftButton, {}, onLink);
            QTest::mouseClick(window, Qt::LeftButton, {}, onLink);
            break;
        case Click::RightButton:
            QTest::mouseClick(window, Qt::RightButton, {}, onLink);
            break;
        case Click::ReleasedOff:
            QTest::mousePress(window, Qt::LeftButton, {}, onLink);
            QTest::mouseMove(window, centreIn(about->Label2));
            QTest::mouseRelease(window, Qt::LeftButton, {}, centreIn(about->Label2));
            break;
        case Click::OnLabel1:
            QTest::mouseClick(window, Qt::LeftButton, {}, centreIn(about->Label1));
            break;
        case Click::OnLabel2:
            QTest::mouseClick(window, Qt::LeftButton, {}, centreIn(about->Label2));
            break;
        case Click::OnPicture:
            QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(190, 110));
            break;
        case Click::OnBackground:
            QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(400, 150));
            break;
        }
        QCOMPARE(catcher_.urls.size(), requests);
        for (const QUrl& url : catcher_.urls)
            QCOMPARE(url, kAddress);
        QVERIFY(about->isVisible());
        QCOMPARE(QApplication::focusWidget(), about->cmdOK);
    }

    // A click and at once a way out: the request is made in full before the window goes.
    void clickThenClose_data() {
        QTest::addColumn<Way>("way");
        QTest::newRow("Return") << Way::Return;
        QTest::newRow("Esc") << Way::Escape;
        QTest::newRow("close box") << Way::CloseBox;
    }
    void clickThenClose() const {
        QFETCH(Way, way);
        QPointer<frmAbout> about = openAbout();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowActive(about));
        QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {}, centreIn(about->Label3));
        test::closeBy(about, about->cmdOK, way);
        test::flushDeletes();
        QVERIFY(about.isNull());
        QCOMPARE(catcher_.urls, QList<QUrl>{kAddress});
    }

    // No handler for web addresses: nothing to see, the window stays open and usable.
    void noHandler() {
        // Undoes what init() set, so the clicks go to the platform's own way of opening addresses
        // and not to catcher_.
        for (const char* scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        frmAbout* about = openAbout();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowActive(about));
        const QPoint onLink = centreIn(about->Label3);
        QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {}, onLink);
        QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {}, onLink);
        QCOMPARE(test::windowsOf<frmAbout>(), QList<frmAbout*>{about});
        QCOMPARE(QApplication::activeWindow(), about);
        // Asks for windows of any widget class, so a message box put up about the failure would be
        // counted too.
        QCOMPARE(test::windowsOf<QWidget>().size(), 1);
    }
};

// Makes a main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestAboutWindow)
#include "test_about_window.moc"
