// The About window as the user meets it: its design and place, its keys, the one window
// that the menu command shows again, and the link's requests to open the website.
#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "about_window.h"
#include "dialog_font.h"
#include "info_test_support.h"
#include "pictures.h"
#include "website.h"

using namespace luventa;

namespace {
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

// Position and size in logical pixels at 15 twips to the pixel: 2340 / 15 = 156, 1935 / 15 = 129,
// 6150 / 15 = 410 and 4740 / 15 = 316.
const QRect kPlace(156, 129, 410, 316); // 2340, 1935, 6150 x 4740 twips

// Null unless exactly one About window exists after the command, so callers check the result
// before using it.
frmAbout* openAbout() {
    return test::openByCommand<frmAbout>(showAboutWindow);
}

// The address as the link shows it: scheme, colon, two backslashes, host.
QString websiteCaption() {
    // Only the scheme and the host go into the caption. A path, port or query in the address would
    // be opened by the link but not shown.
    const QUrl address(QString::fromLatin1(kWebsiteAddress));
    return address.scheme() + QStringLiteral(":\\\\") + address.host();
}

// geometry() is relative to the parent, so the result is a window position only for direct
// children of the window. Label3 at (248, 296), 161 x 17, gives (328, 304).
QPoint centreIn(const QWidget* child) {
    return child->geometry().center();
}

} // namespace

// QTest runs init() and cleanup() around every test function and every data row, so each row opens
// its own window and starts with an empty list of requests.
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
        // The focus check further down needs an active window: before that
        // QApplication::focusWidget() does not yet name the button.
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(about->windowTitle(), QStringLiteral("О программе"));
        QVERIFY(!about->windowIcon().isNull());
        QCOMPARE(about->parentWidget(), nullptr);
        QCOMPARE(about->geometry(), kPlace);
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QCOMPARE(about->windowType(), Qt::Window);
        // Its frame's boxes are what the window manager is told (the X11 test); keeping the
        // run going is the run's end test.
        QCOMPARE(about->cursor().shape(), Qt::ArrowCursor);

        QCOMPARE(about->cmdOK->text(), QStringLiteral("OK"));
        QCOMPARE(about->cmdOK->geometry(), QRect(312, 248, 84, 23));
        QVERIFY(about->cmdOK->isDefault());
        QCOMPARE(QApplication::focusWidget(), about->cmdOK);
        // Only the link has a tooltip.
        for (const QWidget* w : about->findChildren<QWidget*>())
            QCOMPARE(w->toolTip().isEmpty(), w != about->Label3);
    }

    void labels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        // Taken from the palette rather than fixed as black, so the expected colour follows the
        // platform's theme. The link's blue is fixed.
        const QColor text = QApplication::palette().color(QPalette::WindowText);
        QTest::newRow("Label1") << "Label1" << QRect(16, 240, 289, 57)
                                << QStringLiteral(
                                       "Назначение программы - наглядная иллюстрация принципа "
                                       "передачи на расстояние 8-ми бит (1-го байта) информации, "
                                       "а также принципа кодирования символов и цветов.")
                                << false << text;
        // Label1 covers rows 240 to 296 and this label starts at row 296, so the two share one
        // row; labels() allows for that.
        QTest::newRow("Label2") << "Label2" << QRect(16, 296, 209, 17)
                                << QStringLiteral("Для школьников и абитуриентов.") << false
                                << text;
        QTest::newRow("Label3") << "Label3" << QRect(248, 296, 161, 17) << websiteCaption() << true
                                << QColor(0, 0, 255);
    }
    void labels() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        frmAbout* about = openAbout();
        QVERIFY(about);
        // Looked up by object name, so each label must carry its own name as its objectName.
        auto* label = about->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->geometry(), place);
        QCOMPARE(label->text(), text);

        // On the screen: the text from the top left on white, wrapped at blanks, in 8.25 pt
        // Liberation Sans (what "MS Sans Serif" comes out as here), plain or bold. Label2
        // and Label3 cover Label1's bottom row.
        QImage expected(place.size(), QImage::Format_RGB32);
        // The expected picture is drawn by the test itself and does not depend on how the label
        // paints. It has the same pixel format as the grabbed one, since QImages of different
        // formats are not compared pixel by pixel alone.
        expected.fill(Qt::white);
        QPainter painter(&expected);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(8.25);
        font.setBold(bold);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(expected.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        painter.end();
        // Label1 is 57 rows high, of which 56 are compared; the others are compared in full. The
        // same count shortens both cut-outs, so their sizes stay equal.
        const int shownRows = name == u"Label1" ? place.height() - 1 : place.height();
        const QImage shot = about->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.copy(place.adjusted(0, 0, 0, shownRows - place.height())),
                 expected.copy(0, 0, place.width(), shownRows));
        // The whole text fits: nothing of it is cut off at the bottom or the right.
        QVERIFY2(label->heightForWidth(place.width()) <= place.height(),
                 qPrintable(QString::number(label->heightForWidth(place.width()))));
        // heightForWidth() does not tell when a single word is too wide to wrap, so the last word
        // is measured separately. The link has no blank, so for it this is the whole text.
        QVERIFY(label->fontMetrics().horizontalAdvance(text.section(u' ', -1)) <= place.width());
    }

    void purposeTextWraps() {
        frmAbout* about = openAbout();
        QVERIFY(about);
        const int lineSpacing = about->Label1->fontMetrics().lineSpacing();
        // The lower bound to go with the upper one in labels(): the text must really take three
        // lines or more at the label's width, not run on in one.
        QVERIFY(about->Label1->heightForWidth(about->Label1->width()) >= 3 * lineSpacing);
    }

    void link() {
        frmAbout* about = openAbout();
        QVERIFY(about);
        QLabel* link = about->Label3;
        // Its font shows in the labels test; at 96 dpi 8 pt and 8.25 pt both come out 11 px
        // high, at other resolutions they differ, so the size asked for is read back.
        QCOMPARE(link->font().pointSizeF(), 8.25);
        QCOMPARE(link->toolTip(), QStringLiteral("Сайт Орвелан"));
        const QCursor hand = assets::linkCursor();
        // Every cursor made from a pixmap has the same shape value, so the shape alone would not
        // tell two of them apart; the hot spot and the image are compared as well.
        QCOMPARE(link->cursor().shape(), hand.shape());
        QCOMPARE(link->cursor().hotSpot(), hand.hotSpot());
        QCOMPARE(link->cursor().pixmap().toImage(), hand.pixmap().toImage());
        // Over the rest of the window the arrow.
        QCOMPARE(about->Label1->cursor().shape(), Qt::ArrowCursor);
        // A widget without a cursor of its own reports its parent's, so this also notices a hand
        // set on the window instead of on the link.
        QCOMPARE(about->Label2->cursor().shape(), Qt::ArrowCursor);
    }

    // The emblem picture at its own size in the top left corner, the grey rule below it.
    void picture() {
        frmAbout* about = openAbout();
        QVERIFY(about);
        const QImage shot = about->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage& picture = assets::emblemPicture();
        QCOMPARE(picture.size(), QSize(385, 229));
        // The picture fills columns 0 to 384 and rows 0 to 228, drawn without scaling or offset.
        QCOMPARE(shot.copy(QRect(QPoint(0, 0), picture.size())),
                 picture.convertToFormat(QImage::Format_RGB32));
        const QRgb grey = qRgb(0x80, 0x80, 0x80);
        const QRgb white = qRgb(255, 255, 255);
        // Samples along the rule, with both ends close to its edges: grey at 6 and 399, white at 5
        // and 401 in the list below. White at rows 234 and 236 shows that the rule is one pixel
        // high.
        for (const int x : {6, 100, 377, 390, 399})
            QCOMPARE(shot.pixel(x, 235), grey);
        for (const QPoint p : {QPoint(5, 235), QPoint(401, 235), QPoint(200, 234), QPoint(200, 236),
                               QPoint(200, 237), QPoint(395, 100), QPoint(200, 230)})
            QCOMPARE(shot.pixel(p), white);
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
        // Here the closed window still exists when the command is chosen again. The command must
        // build a new one and not bring back the one about to be deleted.
        QTest::newRow("before the delete") << false;
    }
    void rebuiltAtItsPlace() {
        QFETCH(bool, deletedFirst);
        test::checkRebuiltAfterClosing<frmAbout>(
            showAboutWindow, deletedFirst, [](const frmAbout& about) {
                // A failing QCOMPARE returns from this lambda only, but the test is still marked
                // as failed.
                QCOMPARE(about.geometry(), kPlace);
                QCOMPARE(about.Label3->toolTip(), QStringLiteral("Сайт Орвелан"));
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
        // Clicks go to the window at window coordinates, so Qt finds the widget under the point as
        // it does for a real mouse. Clicking the label directly would not notice another widget
        // lying over it.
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
            // QTest spaces the timestamps of separate clicks further apart than the double click
            // interval, so Qt does not join these two into a double click.
            QTest::mouseClick(window, Qt::LeftButton, {}, onLink);
            QTest::mouseClick(window, Qt::LeftButton, {}, onLink);
            break;
        case Click::RightButton:
            QTest::mouseClick(window, Qt::RightButton, {}, onLink);
            break;
        case Click::ReleasedOff:
            // The widget that takes the press also receives the moves and the release, even
            // outside its area. The link therefore gets this release at a position off itself and
            // must not count it as a click.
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
            // Well inside the 385 x 229 picture, which starts at the window's corner.
            QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(190, 110));
            break;
        case Click::OnBackground:
            // Right of the picture, which ends at column 384, and above the rule at row 235, so no
            // label, button or picture is hit.
            QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(400, 150));
            break;
        }
        QCOMPARE(catcher_.urls.size(), requests);
        // The request must carry the real address, not the caption with its backslashes. With no
        // requests expected the loop has nothing to check.
        for (const QUrl& url : catcher_.urls)
            QCOMPARE(url, QUrl(QString::fromLatin1(kWebsiteAddress)));
        QVERIFY(about->isVisible());
        // No click, on the link or beside it, may take the focus from OK, or the keys that press
        // the button would stop working.
        QCOMPARE(QApplication::focusWidget(), about->cmdOK);
    }

    // A click and at once a way out: the request is made in full before the window goes.
    void clickThenClose_data() {
        QTest::addColumn<Way>("way");
        QTest::newRow("Return") << Way::Return;
        QTest::newRow("Esc") << Way::Escape;
        QTest::newRow("close box") << Way::CloseBox;
    }
    // Const because it only reads the catcher's list, which init() has emptied.
    void clickThenClose() const {
        QFETCH(Way, way);
        QPointer<frmAbout> about = openAbout();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowActive(about));
        QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {}, centreIn(about->Label3));
        test::closeBy(about, about->cmdOK, way);
        test::flushDeletes();
        QVERIFY(about.isNull());
        // Exactly one request, still recorded after the window has been deleted: closing neither
        // drops it nor repeats it.
        QCOMPARE(catcher_.urls, QList<QUrl>{QUrl(QString::fromLatin1(kWebsiteAddress))});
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
