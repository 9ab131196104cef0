// The main window as a user meets it: what it shows first, what clicks and keys do, the
// focus, tooltips and pointers, and the pixels where controls and drawing overlap.
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStringDecoder>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "board_controls.h"
#include "design.h"
#include "dialog_font.h"
#include "main_design.h"
#include "main_window.h"
#include "paint_counter.h"
#include "test_windows.h"

using namespace luventa;

namespace {

// Returns null when the window doesn't become active within Qt Test's default timeout, so callers
// check the result with QVERIFY before using it. The caller owns the window, which closes when the
// test function returns.
std::unique_ptr<frmMain> openWindow() {
    auto window = std::make_unique<frmMain>();
    window->show();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    QCoreApplication::processEvents(); // the first paint
    return window;
}

// Weight labels and the sum are not widgets. They are entries in the drawing, found by an id that
// the window keeps, so their text is read from the drawing.
QString caption(const frmMain& w, BusDrawing::LabelId id) {
    return w.drawing->label(id).caption;
}

QPoint centreOf(const frmMain& w, BusDrawing::ImageId id) {
    return w.drawing->imageBox(id).rect.center();
}

// The switches are pictures inside the drawing too, so the click goes to the drawing at the middle
// of the picture. The drawing must work out which switch was hit.
void clickSwitch(frmMain& w, int n) {
    QTest::mouseClick(w.drawing, Qt::LeftButton, {}, centreOf(w, w.imgI[static_cast<size_t>(n)]));
}

// The client area as it is on the screen, in design pixels.
QImage screenOf(const frmMain& w) {
    return w.drawing->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// QImage's == is false for images of different formats, even with equal pixels. Bringing both
// sides to RGB32 makes the comparison one of colours alone, with alpha ignored.
QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// A reviewed picture file of the source tree, never the program's own copy.

QImage pictureOf(const frmMain& w, BusDrawing::ImageId id) {
    return rgb(w.drawing->imageBox(id).picture.toImage());
}

QColor textColour(const QLineEdit* box) {
    return box->palette().color(QPalette::Text);
}

// What one line shows: bit box text and colour, weight caption and colour, the switch
// and the lamp by their pictures.
QStringList lineShows(const frmMain& w, size_t n) {
    // Finds the committed picture whose pixels equal the shown one. The words double as the file
    // name with underscores for spaces, "open switch" giving "open_switch", and a failed
    // comparison prints them readably.
    auto picture = [&w](BusDrawing::ImageId id) {
        const QImage shown = pictureOf(w, id);
        for (const char* name : {"open switch", "closed switch", "dark lamp", "lit lamp"})
            if (shown == rgb(design::committedPicture(QString::fromLatin1(name).replace(' ', '_'))))
                return QString::fromLatin1(name);
        // Reached when no committed picture matches. It equals neither expected list, so a wrong
        // or damaged picture fails the comparison instead of passing as one of the four.
        return QStringLiteral("another picture");
    };
    // The order of these six entries must stay the same as in lineAtOne and lineAtZero, which are
    // compared with this list entry by entry.
    return {w.txtD[n]->text(),     textColour(w.txtD[n]).name(),
            caption(w, w.lblD[n]), QString::number(w.drawing->label(w.lblD[n]).colour.value, 16),
            picture(w.imgI[n]),    picture(w.imgD[n])};
}

// The two reds are spelt differently. The bit box colour is a QColor name, #rrggbb, while the
// label value has red in its low byte and is printed in hexadecimal without leading zeros, hence
// "ff".
QStringList lineAtOne(const QString& weight) {
    return {" 1", "#ff0000", weight, "ff", "closed switch", "lit lamp"};
}

// The zero text is passed in because it depends on the line: "0" for D3, but two spaces and "0"
// for D6. Blue is the high byte of the label value, hence "ff0000".
QStringList lineAtZero(const QString& zero) {
    return {" 0", "#0000ff", zero, "ff0000", "open switch", "dark lamp"};
}

// Everything the board shows, as text, to compare whole states.
QStringList boardState(const frmMain& w) {
    // Two strings per line, D0 first, then sum, symbol, colour and hint. stateOfSum builds the
    // same order. Text colours and pictures are left out, so tests that care about those use
    // lineShows as well.
    QStringList state;
    for (size_t i = 0; i < kLineCount; ++i)
        state << w.txtD[i]->text() << caption(w, w.lblD[i]);
    state << caption(w, w.lblSum) << w.lblSymbol->caption()
          << QString::number(w.picColor->colour().value, 16)
          << (w.imgStartHelp->isVisible() ? "hint" : "no hint");
    // The hint entry comes from isVisible, which is also false while the window itself is hidden,
    // so a state is worth comparing only while the window is shown.
    return state;
}

QStringList stateOfSum(const QStringList& lines, const QString& sum, QChar symbol, uint colour,
                       bool hint) {
    // Copies the lines before appending, so the caller's list stays as it was. The colour is
    // printed in hexadecimal exactly as in boardState, so 0 becomes "0" and not "000000".
    return QStringList(lines) << sum << QString(symbol) << QString::number(colour, 16)
                              << (hint ? "hint" : "no hint");
}

// Each line's weight, and the zero text that keeps its last digit in place.
const char* const kWeights[] = {"1", "2", "4", "8", "16", "32", "64", "128"};
// Two spaces stand for each digit that is lost: 16 becomes two spaces and "0", 128 becomes four
// spaces and "0". Weights of one digit need none.
const char* const kZeros[] = {"0", "0", "0", "0", "  0", "  0", "  0", "    0"};

// Builds the line part of a boardState for a board whose lines are all at 1 or all at 0. It
// doesn't fit a new window, where the bits are 0 but the labels still show their weights.
QStringList allLines(bool on) {
    QStringList lines;
    for (size_t i = 0; i < kLineCount; ++i)
        lines << (on ? " 1" : " 0") << (on ? kWeights[i] : kZeros[i]);
    return lines;
}

// The sum is padded like the zeros, with one more space in front: " 255", three spaces before
// "65", five before "0". Sum 0 also gives character 0 and colour 0, and the hint is gone.
QStringList afterResetAll() {
    return stateOfSum(allLines(false), "     0", QChar(0), 0x0, false);
}

// 255 * 40000 = 10200000 = 0x9BA3C0, and byte 255 is U+044F in windows-1251. The hint is a
// parameter because Set all leaves it alone: it is still there unless Reset all came before.
QStringList afterSetAll(bool hint) {
    return stateOfSum(allLines(true), " 255", QChar(0x44F), 0x9BA3C0, hint);
}

// The hand as the committed picture draws it, with its hot spot in the middle (16, 16).
bool isHandPointer(const QCursor& cursor) {
    // Shape, hot spot and pixels must all agree. ARGB32 keeps the alpha channel, so the
    // transparent parts of the pointer are compared too, which rgb() would ignore.
    return cursor.shape() == Qt::BitmapCursor && cursor.hotSpot() == QPoint(16, 16) &&
           cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32) ==
               design::committedPicture(QStringLiteral("hand_pointer"));
}

// The tooltip that resting the mouse at `pos` (client coordinates) brings up.
QString toolTipAt(frmMain& w, QPoint pos) {
    // childAt gives null where no child widget lies. Wires, lamps, switches and weight labels are
    // such places, so there the drawing itself gets the event.
    QWidget* target = w.drawing->childAt(pos);
    if (!target)
        target = w.drawing;
    // A help event carries its position in the receiver's own coordinates, so the point is
    // converted for a child. Sending the event directly also avoids the delay before a tooltip
    // appears.
    const QPoint local = target->mapFrom(w.drawing, pos);
    QHelpEvent help(QEvent::ToolTip, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &help);
    // A tooltip left from earlier would be reported here as if it belonged to this point, so the
    // caller must hide it first.
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// With radius 1 this looks at the 3 by 3 pixels around p, which lets a thin line lie one pixel
// off. The whole square must be inside the image, as pixelColor has no valid answer outside it.
bool hasColourNear(const QImage& image, QPoint p, QColor colour, int radius = 1) {
    for (int y = p.y() - radius; y <= p.y() + radius; ++y)
        for (int x = p.x() - radius; x <= p.x() + radius; ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

// Lets Qt Test store a Board in a data column and fetch it again. The macro has to stand outside
// any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(luventa::design::Board)

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. Both settings have to be in place before the first window is
    // built: the tests count the menu bar's height as part of the window, and the pictures depend
    // on the font.
    void initTestCase() {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar); // as the program does
        installDialogFont();
    }
    // Runs after every test function and every data row, also after a failed one. It catches
    // windows that no test owns, such as the one opened by the menu command.
    void cleanup() { test::closeAllWindows(); }

    void firstDisplay() {
        auto w = openWindow();
        QVERIFY(w);

        QCOMPARE(w->windowTitle(), QString("Лувента"));
        // The drawing starts directly below the menu bar, so a point in the drawing and the same
        // point in the window differ by the bar's height. Several tests convert with mapTo for
        // this reason.
        QCOMPARE(w->drawing->geometry(), QRect(QPoint(0, w->menuBar()->height()), QSize(791, 504)));
        // Equal minimum and maximum sizes mean that the user can't resize the window.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->size(), QSize(791, 504 + w->menuBar()->height()));
        // The frame's boxes are what the window manager is told (the program's X11 start test).
        QCOMPARE(w->windowType(), Qt::Window); // a taskbar button, and it ends the run

        // Open switches, dark lamps, " 0" in blue, weights in the label default colour.
        for (size_t i = 0; i < kLineCount; ++i) {
            // A new board shows bits at 0 beside labels with their full weights, not zeros. This
            // is why the sum checked below is 255 although every switch is open.
            QCOMPARE(lineShows(*w, i), (QStringList{" 0", "#0000ff", kWeights[i], "80000012",
                                                    "open switch", "dark lamp"}));
            QVERIFY(w->txtD[i]->isReadOnly());
        }
        QCOMPARE(caption(*w, w->lblSum), QString(" 255"));
        // A new window has a space here, which differs from the character 0 that Reset all gives.
        // The two states can be told apart although neither draws anything.
        QCOMPARE(w->lblSymbol->caption(), QString(" "));
        QCOMPARE(w->picColor->colour().value, 0x80000005u); // the window background colour
        QVERIFY(w->imgStartHelp->isVisible());
        // Retried while events are processed, because the focus may settle only after the window
        // has become active.
        QTRY_COMPARE(QApplication::focusWidget(), w->picColor);

        QCOMPARE(caption(*w, w->Label1), QString("Сумма:"));
        QCOMPARE(caption(*w, w->Label2), QString("Цвет"));
        QCOMPARE(w->Frame1->title(), QString("Символ"));
        QCOMPARE(w->cmdSet->text(), QString("Установить все"));
        QCOMPARE(w->cmdReset->text(), QString("Сбросить все"));
    }

    // The window's icon, at both sizes, is the committed desktop icon.
    void windowIcon() {
        auto w = openWindow();
        QVERIFY(w);
        for (int size : {16, 32})
            LUVENTA_COMPARE_PICTURE(w->windowIcon().pixmap(size).toImage(), design::iconFile(size),
                                    QStringLiteral("main window icon %1").arg(size));
    }

    // The whole window on the screen, menu bar included, against its design, in the
    // states that show each kind of value: as created, a line at 1 and back at 0, all at
    // 1, all at 0, and sums that show a control character and a letter.
    void wholeWindowAsDesigned_data() {
        using design::Board;
        using design::Line;
        QTest::addColumn<QStringList>("actions"); // "Dn" clicks a switch, "set", "reset"
        QTest::addColumn<Board>("board");
        // Every line in `all` but those in `some`.
        auto lines = [](Line all, std::initializer_list<std::pair<int, Line>> some = {}) {
            // Fills all eight lines with one state and then replaces the listed ones. The index is
            // the bit number, so {3, one} changes D3.
            std::array<Line, 8> l;
            l.fill(all);
            for (auto [n, state] : some)
                l[static_cast<size_t>(n)] = state;
            return l;
        };
        // A board after the first toggle: the colour box holds sum times 40000.
        auto board = [](std::array<Line, 8> l, const char* sum, QChar symbol, unsigned colour,
                        bool hint) {
            return Board{l, QString::fromUtf8(sum), QString(symbol), false, colour, hint};
        };
        const Line one = Line::AtOne, zero = Line::AtZero, untouched = Line::AsCreated;
        QTest::newRow("as created") << QStringList{} << Board{};
        // Only D3 is at 1, yet the sum is 255 and not 8: the seven untouched labels still show
        // their weights and are counted.
        QTest::newRow("D3 first toggled")
            << QStringList{"D3"}
            << board(lines(untouched, {{3, one}}), " 255", QChar(0x44F), 0x9BA3C0, true);
        // The second click turns the label of D3 to 0, so 255 - 8 = 247, and 247 * 40000 = 9880000
        // = 0x96C1C0.
        QTest::newRow("D3 back at 0")
            << QStringList{"D3", "D3"}
            << board(lines(untouched, {{3, zero}}), " 247", QChar(0x447), 0x96C1C0, true);
        QTest::newRow("Set all") << QStringList{"set"}
                                 << board(lines(one), " 255", QChar(0x44F), 0x9BA3C0, true);
        QTest::newRow("Reset all")
            << QStringList{"reset"} << board(lines(zero), "     0", QChar(0), 0x000000, false);
        // After Reset all the labels show zeros, so a click adds just its own weight: the sum is 1
        // and the colour 40000 = 0x9C40. The hint stays hidden when clicks follow.
        QTest::newRow("Reset all, then D0: a control character on green")
            << QStringList{"reset", "D0"}
            << board(lines(zero, {{0, one}}), "     1", QChar(1), 0x009C40, false);
        // 255 - 128 = 127, a control character, and 127 * 40000 = 5080000 = 0x4D83C0.
        QTest::newRow("Set all, then D7: 127")
            << QStringList{"set", "D7"}
            << board(lines(one, {{7, zero}}), " 127", QChar(0x7F), 0x4D83C0, true);
        // 1 + 64 = 65, the code of A, and 65 * 40000 = 2600000 = 0x27AC40.
        QTest::newRow("Reset all, then D0 and D6: the letter A")
            << QStringList{"reset", "D0", "D6"}
            << board(lines(zero, {{0, one}, {6, one}}), "   65", QChar('A'), 0x27AC40, false);
    }
    void wholeWindowAsDesigned() {
        QFETCH(QStringList, actions);
        QFETCH(design::Board, board);
        auto w = openWindow();
        QVERIFY(w);
        // Actions run in the order listed. Anything but "set" and "reset" is taken as a letter and
        // a bit number: "D7" loses its first character and clicks switch 7.
        for (const QString& action : actions) {
            if (action == "set")
                w->cmdSet->click();
            else if (action == "reset")
                w->cmdReset->click();
            else
                clickSwitch(*w, action.mid(1).toInt());
        }
        // The picture is taken only when the focus is on the colour box. With the focus on Set
        // all, that button would be drawn as the default one and the picture would differ.
        QTRY_COMPARE(QApplication::focusWidget(), w->picColor);
        LUVENTA_COMPARE_PICTURE(test::shownOnScreen(*w), design::mainWindow(board),
                                QStringLiteral("main window, ") + QTest::currentDataTag());
    }

    void menuCommands() {
        auto w = openWindow();
        QVERIFY(w);
        const QList<QAction*> bar = w->menuBar()->actions();
        // Compares the whole list, so an extra command or a changed order on the bar fails as
        // well.
        QCOMPARE(bar, (QList<QAction*>{w->mnuHelp, w->mnuAbout}));
        QCOMPARE(w->mnuHelp->text(), QString("&Пояснения..."));
        QCOMPARE(w->mnuAbout->text(), QString("&О программе..."));
        for (QAction* command : bar) {
            QVERIFY(!command->menu()); // a command on the bar itself
            QVERIFY(command->isEnabled() && command->isVisible());
        }
        // The letter after & becomes the access key: 0x41F is П and 0x41E is О, so the keys are
        // Alt+П and Alt+О.
        QCOMPARE(QKeySequence::mnemonic(w->mnuHelp->text()),
                 QKeySequence(Qt::ALT | Qt::Key(0x41F)));
        QCOMPARE(QKeySequence::mnemonic(w->mnuAbout->text()),
                 QKeySequence(Qt::ALT | Qt::Key(0x41E)));

        // The access key opens a window beside the main window, which stays as it was.
        const QStringList before = boardState(*w);
        // The key goes to the main window with both its code and its text, as a Cyrillic keyboard
        // layout would send it.
        QTest::sendKeyEvent(QTest::Click, w.get(), Qt::Key(0x41F), QStringLiteral("П"),
                            Qt::AltModifier);
        // Counts only top-level widgets of type Qt::Window other than the main window, so a
        // tooltip or a popup can't pass for the opened window.
        auto anotherWindow = [&w] {
            const QList<QWidget*> shown = test::windowsOf<QWidget>();
            return std::any_of(shown.cbegin(), shown.cend(), [&w](QWidget* top) {
                return top != w.get() && top->windowType() == Qt::Window;
            });
        };
        QTRY_VERIFY(anotherWindow());
        QVERIFY(w->isVisible());
        QCOMPARE(boardState(*w), before);
    }

    // The first click counts every weight label still showing its weight; each click
    // after it takes the line's weight out of the sum or puts it back.
    void clicksOnOneSwitch_data() {
        // Each row starts from a new window and gives the state after that many clicks on D3. The
        // third row equals the first, which shows that two clicks more bring the line back.
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("line");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QChar>("symbol");
        QTest::addColumn<uint>("colour");
        QTest::newRow("first click")
            << 1 << lineAtOne("8") << " 255" << QChar(0x44F) << 0x009BA3C0u;
        QTest::newRow("second click")
            << 2 << lineAtZero("0") << " 247" << QChar(0x447) << 0x0096C1C0u;
        QTest::newRow("third click")
            << 3 << lineAtOne("8") << " 255" << QChar(0x44F) << 0x009BA3C0u;
    }
    void clicksOnOneSwitch() {
        QFETCH(int, clicks);
        QFETCH(QStringList, line);
        QFETCH(QString, sum);
        QFETCH(QChar, symbol);
        QFETCH(uint, colour);
        auto w = openWindow();
        QVERIFY(w);
        // Moves the focus away from the colour box first. Otherwise the focus check below would
        // hold even if a click on a switch left the focus alone.
        w->cmdSet->setFocus();
        for (int i = 0; i < clicks; ++i)
            clickSwitch(*w, 3);
        QCOMPARE(lineShows(*w, 3), line);
        QCOMPARE(caption(*w, w->lblSum), sum);
        QCOMPARE(w->lblSymbol->caption(), QString(symbol));
        QCOMPARE(w->picColor->colour().value, colour);
        QCOMPARE(QApplication::focusWidget(), w->picColor);
        // Clicks on a switch don't remove the hint, whatever their number here.
        QVERIFY(w->imgStartHelp->isVisible());
        // Lines never touched keep their weights.
        QCOMPARE(lineShows(*w, 7),
                 (QStringList{" 0", "#0000ff", "128", "80000012", "open switch", "dark lamp"}));
    }

    // The colour box shows sum times 40000 read as 0x00BBGGRR, red in the low byte. The
    // first click gives 255; a line clicked twice drops its weight, so clicks alone reach
    // every sum.
    void colourBoxShowsTheSum_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("sum");
        QTest::newRow("255") << QList<int>{0} << " 255";
        // The first click on D1 gives 255 and the second takes 2 away. The other pairs take 4, 8,
        // 16, 32, 64 and 128, so 253, 249, 241, 225, 193, 129 and 1 follow. D0 is never clicked
        // and keeps its 1.
        QTest::newRow("1") << QList<int>{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7} << "     1";
        // D3 and D7 are left out and keep their weights: 8 + 128 = 136.
        QTest::newRow("136") << QList<int>{0, 0, 1, 1, 2, 2, 4, 4, 5, 5, 6, 6} << " 136";
        QTest::newRow("0") << QList<int>{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7}
                           << "     0";
    }
    void colourBoxShowsTheSum() {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, sum);
        auto w = openWindow();
        QVERIFY(w);
        for (int n : clicks)
            clickSwitch(*w, n);
        QCOMPARE(caption(*w, w->lblSum), sum);
        // Sum 136 gives 5440000 = 0x530200, so red is 0, green 2 and blue 0x53. The largest value,
        // 10200000, is below 2^24, so the top part needs no mask.
        const uint value = uint(sum.trimmed().toInt()) * 40000u;
        const QColor expected(int(value & 0xFF), int((value >> 8) & 0xFF), int(value >> 16));

        const QImage window = rgb(test::shownOnScreen(*w));
        QCOMPARE(window.size(), w->size());
        // The screenshot includes the menu bar, so the box is converted to window coordinates, not
        // those of the drawing.
        const QRect box(w->picColor->mapTo(w.get(), QPoint(0, 0)), w->picColor->size());
        const QRgb frame = QGuiApplication::palette().color(QPalette::Shadow).rgb();
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                // The outermost pixel on all four sides is the frame, in the palette's shadow
                // colour. Everything inside must have exactly the colour of the sum, so text or a
                // focus mark in the box would fail.
                const bool edge =
                    x == box.left() || x == box.right() || y == box.top() || y == box.bottom();
                QVERIFY2(window.pixel(x, y) == (edge ? frame : expected.rgb()),
                         qPrintable(QStringLiteral("(%1, %2) shows %3")
                                        .arg(x)
                                        .arg(y)
                                        .arg(window.pixelColor(x, y).name())));
            }
    }

    void doubleClickTogglesOnce() {
        auto w = openWindow();
        QVERIFY(w);
        // The event below goes to the native window, whose coordinates include the menu bar, hence
        // the conversion from the drawing.
        const QPoint atSwitch = w->drawing->mapTo(w.get(), centreOf(*w, w->imgI[5]));
        // Sent to the window handle, the clicks pass through Qt's own handling of window input
        // before they reach a widget. If both counted, the bit would be back at " 0".
        QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, atSwitch);
        QCOMPARE(w->txtD[5]->text(), QString(" 1"));

        // Two clicks that are no double click toggle twice.
        clickSwitch(*w, 6);
        clickSwitch(*w, 6);
        QCOMPARE(w->txtD[6]->text(), QString(" 0"));
        QCOMPARE(caption(*w, w->lblD[6]), QString("  0"));
    }

    // Positions are in design units and turned into client pixels by design::at. The button is
    // stored as an int and cast back in the test.
    void clicksThatAreNoSwitchClick_data() {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("button");
        // A switch box is 735 by 615 units, so 367 and 307 are half of it. Rows are 720 apart with
        // D7 at the top: D3 starts at 480 + 4 * 720 = 3360, and D4 one row higher at 2640.
        const QPoint d3 = design::at(1200 + 367, 3360 + 307); // middle of imgI3
        const QPoint d4 = design::at(1200 + 367, 2640 + 307);
        QTest::newRow("released on another switch") << d3 << d4 << int(Qt::LeftButton);
        QTest::newRow("pressed on it, released beside")
            << d3 << design::at(3000, 3500) << int(Qt::LeftButton);
        QTest::newRow("pressed beside, released on it")
            << design::at(3000, 3500) << d3 << int(Qt::LeftButton);
        QTest::newRow("right button") << d3 << d3 << int(Qt::RightButton);
        QTest::newRow("on a lamp")
            << design::at(4920, 3720) << design::at(4920, 3720) << int(Qt::LeftButton);
        QTest::newRow("on a wire")
            << design::at(3000, 3720) << design::at(3000, 3720) << int(Qt::LeftButton);
        QTest::newRow("on a dot") << design::at(587, 3720) << design::at(587, 3720)
                                  << int(Qt::LeftButton);
        QTest::newRow("on a weight label")
            << design::at(8700, 3600) << design::at(8700, 3600) << int(Qt::LeftButton);
        QTest::newRow("on the sum")
            << design::at(8000, 6700) << design::at(8000, 6700) << int(Qt::LeftButton);
    }
    void clicksThatAreNoSwitchClick() {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(int, button);
        auto w = openWindow();
        QVERIFY(w);
        const QStringList before = boardState(*w);
        const auto b = static_cast<Qt::MouseButton>(button);
        // Press and release are sent separately so that they can be at different points. Both go
        // to the drawing, as a widget that took the press also gets the release in real use.
        QTest::mousePress(w->drawing, b, {}, press);
        QTest::mouseRelease(w->drawing, b, {}, release);
        QCOMPARE(boardState(*w), before);
    }

    void enterPressesTheDefaultButton_data() {
        // The focus is given as an object name, because the widgets don't exist yet when the rows
        // are built.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("setAll");
        // Reset all is the default button wherever the focus is, except on Set all. The rows cover
        // both Enter keys for each case.
        QTest::newRow("colour box, at start") << "picColor" << int(Qt::Key_Return) << false;
        QTest::newRow("keypad Enter") << "picColor" << int(Qt::Key_Enter) << false;
        QTest::newRow("bit box") << "txtD3" << int(Qt::Key_Return) << false;
        QTest::newRow("start hint") << "imgStartHelp" << int(Qt::Key_Return) << false;
        QTest::newRow("Reset all button") << "cmdReset" << int(Qt::Key_Return) << false;
        QTest::newRow("Set all button") << "cmdSet" << int(Qt::Key_Return) << true;
        QTest::newRow("Set all button, keypad") << "cmdSet" << int(Qt::Key_Enter) << true;
    }
    void enterPressesTheDefaultButton() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, setAll);
        auto w = openWindow();
        QVERIFY(w);
        // Waits for the starting focus first. Otherwise a late move to the colour box could take
        // the focus away from the target set below.
        QTRY_COMPARE(QApplication::focusWidget(), w->picColor);
        // Depends on the widgets' object names, so renaming a control breaks the lookup and the
        // QVERIFY after it reports that.
        auto* target = w->findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        // The button that Enter presses is the one drawn as the default.
        QCOMPARE(w->cmdReset->isDefault(), !setAll);
        QCOMPARE(w->cmdSet->isDefault(), setAll);

        QTest::keyClick(target, Qt::Key(key));
        // Set all leaves the hint visible here because no Reset all came before it.
        QCOMPARE(boardState(*w), setAll ? afterSetAll(true) : afterResetAll());
        // Both handlers end with the focus on the colour box, even when Enter was pressed on a
        // button.
        QCOMPARE(QApplication::focusWidget(), w->picColor);
    }

    void keysThatChangeNothing_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::newRow("Esc on the colour box") << "picColor" << int(Qt::Key_Escape);
        QTest::newRow("Esc on Set all") << "cmdSet" << int(Qt::Key_Escape);
        QTest::newRow("Esc on a bit box") << "txtD0" << int(Qt::Key_Escape);
        // Bit boxes can take the focus but are read-only, so typing and deleting must leave both
        // their text and the sum alone.
        QTest::newRow("typing 1 into a bit box") << "txtD3" << int(Qt::Key_1);
        QTest::newRow("Backspace in a bit box") << "txtD3" << int(Qt::Key_Backspace);
        QTest::newRow("Delete in a bit box") << "txtD3" << int(Qt::Key_Delete);
        QTest::newRow("Space on the colour box") << "picColor" << int(Qt::Key_Space);
    }
    void keysThatChangeNothing() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        auto w = openWindow();
        QVERIFY(w);
        auto* target = w->findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus();
        const QStringList before = boardState(*w);
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(boardState(*w), before);
        // The board state alone wouldn't show that Esc had closed the window, so this is checked
        // too.
        QVERIFY(w->isVisible());
    }

    // Set all comes first so that Reset all has something to change. Each handler moves the focus
    // to the colour box, so the focus is set again before the second key.
    void spaceClicksTheFocusedButton() {
        auto w = openWindow();
        QVERIFY(w);
        w->cmdSet->setFocus();
        QTest::keyClick(w->cmdSet, Qt::Key_Space);
        QCOMPARE(boardState(*w), afterSetAll(true));
        w->cmdReset->setFocus();
        QTest::keyClick(w->cmdReset, Qt::Key_Space);
        QCOMPARE(boardState(*w), afterResetAll());
    }

    // A handler's changes reach the screen in one paint when it returns, none before.
    void oneHandlerPaintsOnce_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("Set all") << "set";
        QTest::newRow("Reset all") << "reset";
        QTest::newRow("a switch") << "switch";
    }
    void oneHandlerPaintsOnce() {
        QFETCH(QString, action);
        auto w = openWindow();
        QVERIFY(w);
        // The first paints must be over before the counter is installed, or they would be counted
        // as the action's own.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCoreApplication::processEvents();

        test::PaintCounter counter(w.get());
        if (action == "set")
            w->cmdSet->click();
        else if (action == "reset")
            w->cmdReset->click();
        else
            clickSwitch(*w, 2);
        // Checked before the event loop runs again. Changes that only ask for an update leave
        // nothing here, while a direct repaint inside the handler would already be recorded.
        QVERIFY(counter.paints.isEmpty()); // nothing painted in the middle

        // The retries run the event loop, which is what lets the pending paint happen.
        QTRY_COMPARE(counter.paints.value(w->drawing), 1);
        QCoreApplication::processEvents();
        // Gives a second, late paint 50 ms to arrive. Without the wait the checks below could pass
        // before it came.
        QTest::qWait(50);
        for (auto it = counter.paints.cbegin(); it != counter.paints.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()->objectName()));
        QCOMPARE(counter.passes, 1); // one repaint of the window, one flush to the screen
        // The loop above sees only widgets that painted at all. Set all changes the text of every
        // bit box, so a box that didn't paint has to be looked for by name.
        if (action == "set")
            for (QLineEdit* box : w->txtD)
                QCOMPARE(counter.paints.value(box), 1);
    }

    void tabOrder() {
        auto w = openWindow();
        QVERIFY(w);
        QTRY_COMPARE(QApplication::focusWidget(), w->picColor);

        // Starts after the colour box, which has the focus at first. The hint appears at both ends
        // because the last Tab closes the circle.
        QList<QWidget*> expected;
        expected << w->imgStartHelp;
        for (int n = 7; n >= 0; --n)
            expected << w->txtD[static_cast<size_t>(n)];
        expected << w->cmdReset << w->cmdSet << w->picColor << w->imgStartHelp;
        for (QWidget* next : expected) {
            // The key goes to the widget that has the focus now, so each step starts from where
            // the one before ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Shift+Tab walks back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w->picColor);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w->cmdSet);

        // Once Reset all has hidden the hint, Tab goes from the colour box to txtD7.
        w->cmdReset->click();
        // Clicking Reset all both hides the hint and moves the focus, so the walk continues from
        // the colour box without setting the focus here.
        QCOMPARE(QApplication::focusWidget(), w->picColor);
        QTest::keyClick(w->picColor, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->txtD[7]);
        QTest::keyClick(w->txtD[7], Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w->picColor);
    }

    void turningBackFromAnotherWindowFocusesColourBox() {
        auto w = openWindow();
        QVERIFY(w);
        QWidget other; // stands in for an information window
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Set while the other window is active, so it only decides where the focus would return.
        // Without it the focus would still be on the colour box and the last check would prove
        // nothing.
        w->cmdSet->setFocus(); // the focus the main window would get back

        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTRY_COMPARE(QApplication::focusWidget(), w->picColor);
    }

    // The counterpart of the test before: the focus goes to no window of the program, shown by
    // null, and comes straight back. The signals are emitted by hand, so no second program is
    // needed.
    void switchingProgramsKeepsTheFocus() {
        auto w = openWindow();
        QVERIFY(w);
        w->cmdSet->setFocus();
        // The program loses the focus to another program and gets it back.
        emit qApp->focusWindowChanged(nullptr);
        emit qApp->focusWindowChanged(w->windowHandle());
        QCOMPARE(QApplication::focusWidget(), w->cmdSet);
    }

    void toolTips_data() {
        // An empty tip means that no tooltip may appear, as on switches, wires, the caption of the
        // sum and the hint.
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("tip");
        QTest::newRow("txtD3") << design::at(6720, 3720) << "Бит D3";
        QTest::newRow("imgD3") << design::at(4920, 3720) << "Бит D3";
        QTest::newRow("lblD3") << design::at(8760, 3720) << "Вес разряда D3";
        QTest::newRow("lblD7") << design::at(8300, 700) << "Вес разряда D7";
        QTest::newRow("imgI3") << design::at(1560, 3660) << "";
        QTest::newRow("lblSum") << design::at(8300, 6800) << "Закодированное число";
        QTest::newRow("picColor") << design::at(10500, 3800) << "Цвет, соответствующий числу";
        QTest::newRow("lblSymbol") << design::at(10500, 1500) << "Символ, соответсвующий числу";
        QTest::newRow("cmdSet") << design::at(10500, 7020) << "Установить все разряды в 1";
        QTest::newRow("cmdReset") << design::at(10500, 6540) << "Сбросить все разряды в 0";
        QTest::newRow("Label1") << design::at(6600, 6900) << "";
        QTest::newRow("start hint") << design::at(10500, 5400) << "";
        QTest::newRow("a wire") << design::at(3000, 3720) << "";
    }
    void toolTips() {
        QFETCH(QPoint, at);
        QFETCH(QString, tip);
        auto w = openWindow();
        QVERIFY(w);
        // A tooltip may stay for a moment after hideText, and toolTipAt would then report the one
        // from the row before. The test goes on only once it's gone.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        QCOMPARE(toolTipAt(*w, at), tip);
    }

    void handPointerOverSwitchesOnly_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("hand");
        for (int n = 0; n < kLineCount; ++n) {
            // Repeats the switch grid: D7 starts at 480, D0 at 480 + 7 * 720 = 5520. topLeft and
            // bottomRight are the first and last pixels still inside the box, so the edges are
            // tested as well.
            const QRect box = design::box(1200, 480 + 720 * (7 - n), 735, 615);
            QTest::addRow("imgI%d middle", n) << box.center() << true;
            QTest::addRow("imgI%d top left", n) << box.topLeft() << true;
            QTest::addRow("imgI%d bottom right", n) << box.bottomRight() << true;
        }
        // Close misses: 1185 is 15 units left of the switches' edge at 1200, and 6200 is just
        // under imgI0, which ends at 5520 + 615 = 6135.
        QTest::newRow("left of imgI3") << design::at(1185, 3600) << false;
        QTest::newRow("below imgI0") << design::at(1500, 6200) << false;
        QTest::newRow("lamp") << design::at(4920, 3720) << false;
        QTest::newRow("weight label") << design::at(8760, 3720) << false;
        QTest::newRow("bit box") << design::at(6720, 3720) << false;
        QTest::newRow("colour box") << design::at(10500, 3800) << false;
        QTest::newRow("Set all") << design::at(10500, 7020) << false;
        QTest::newRow("blank") << design::at(3000, 7400) << false;
    }
    void handPointerOverSwitchesOnly() {
        QFETCH(QPoint, at);
        QFETCH(bool, hand);
        auto w = openWindow();
        QVERIFY(w);
        // The switches are no widgets, so the drawing has to change its own pointer as the mouse
        // moves. Reading the cursor without a real move would show the old one.
        QTest::mouseMove(w->windowHandle(), w->drawing->mapTo(w.get(), at));
        QWidget* under = w->drawing->childAt(at);
        const QCursor shown = (under ? under : w->drawing)->cursor();
        QCOMPARE(isHandPointer(shown), hand);
        if (hand) {
            // The point a click hits is the middle of the hand picture.
            QCOMPARE(shown.hotSpot(), QPoint(16, 16));
        }
    }

    void symbolLabelShowsCode_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("visible");
        // Byte 152 has no character in windows-1251, so it's expected to stay blank like the
        // control codes.
        for (int code : {0, 1, 9, 10, 13, 31, 127, 152})
            QTest::addRow("control %d", code) << code << false;
        // Qt labels usually take & as the mark of an access key and don't draw it. Here it has to
        // be visible as a character.
        QTest::newRow("ampersand") << 38 << true;
        QTest::newRow("A") << 65 << true;
        QTest::newRow("Cyrillic A") << 192 << true;
        QTest::newRow("ya") << 255 << true;
    }
    void symbolLabelShowsCode() {
        QFETCH(int, code);
        QFETCH(bool, visible);
        auto w = openWindow();
        QVERIFY(w);
        // Has to come before the clicks: with all labels at zero, each click adds its own bit.
        // Code 65 is then made by clicking switches 0 and 6, while on a new window the first click
        // would give 255.
        w->cmdReset->click();
        for (int n = 0; n < kLineCount; ++n)
            if (code & (1 << n))
                clickSwitch(*w, n);

        const char byte = static_cast<char>(code);
        const QString expected = QStringDecoder("windows-1251").decode(QByteArray(&byte, 1));
        QCOMPARE(w->lblSymbol->caption(), expected); // always one character
        // The label keeps its character even when nothing is drawn, so caption and shown text are
        // checked separately.
        QCOMPARE(w->lblSymbol->shownText(), visible ? expected : QString());

        // Looks at the pixels as well, since the right text could still be drawn as nothing or as
        // a box. A single pixel that isn't white counts as ink, and the loops stop there.
        const QImage label = rgb(w->lblSymbol->grab().toImage());
        bool inked = false;
        for (int y = 0; y < label.height() && !inked; ++y)
            for (int x = 0; x < label.width() && !inked; ++x)
                inked = label.pixelColor(x, y) != QColor(Qt::white);
        QCOMPARE(inked, visible);
    }

    // Where windowed controls overlap, the one in front takes the mouse: cmdReset covers
    // the hint's bottom row, picColor the bottom row of Label2.
    void stackingForTheMouse() {
        auto w = openWindow();
        QVERIFY(w);
        // Makes sure that the two really overlap. Without an overlap the check after it would say
        // nothing about which is in front.
        QVERIFY(w->imgStartHelp->geometry().intersects(w->cmdReset->geometry()));
        QCOMPARE(w->drawing->childAt(w->imgStartHelp->geometry().bottomLeft() + QPoint(20, 0)),
                 w->cmdReset);
        // Label2 is given by its design box, and the point is taken from its last pixel row, 20
        // pixels in from the left, where the colour box begins.
        const QRect label2 = design::box(9750, 2640, 615, 255);
        QCOMPARE(w->drawing->childAt(label2.bottomLeft() + QPoint(20, 0)), w->picColor);
    }

    // The drawing never changes, and its system colours come from the desktop's palette.
    void drawingIsFixedAndUsesThePalette() {
        // Each role gets a colour of its own, so a line drawn with the wrong role shows up as a
        // wrong pixel.
        const QPalette original = QGuiApplication::palette();
        QPalette desktop = original;
        desktop.setColor(QPalette::Text, QColor(0, 110, 0));       // window text
        desktop.setColor(QPalette::Mid, QColor(150, 80, 20));      // workspace
        desktop.setColor(QPalette::Window, QColor(200, 180, 240)); // menu
        desktop.setColor(QPalette::Dark, QColor(90, 0, 90));       // button shadow
        desktop.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0, 90, 160)); // caption
        desktop.setColor(QPalette::Base, QColor(250, 240, 200));                       // window
        desktop.setColor(QPalette::ButtonText, QColor(128, 0, 128)); // button text
        QApplication::setPalette(desktop);
        // Runs at each way out of the function, also when a check fails and returns early, so
        // later tests get the normal palette. The window is declared after it and is therefore
        // destroyed first.
        auto restore = qScopeGuard([&] { QApplication::setPalette(original); });

        auto w = openWindow();
        QVERIFY(w);
        const QImage first = screenOf(*w);
        const QColor wire(0, 110, 0);

        QCOMPARE(first.pixelColor(design::at(9240, 3000)), QColor(150, 80, 20)); // separator
        // The separator's edges are thin lines, so these three checks allow for one pixel to
        // either side, while the broad parts are compared at an exact point.
        QVERIFY(hasColourNear(first, design::at(7260, 3300), QColor(200, 180, 240)));
        QVERIFY(hasColourNear(first, design::at(7320, 3360), QColor(90, 0, 90)));
        QVERIFY(hasColourNear(first, design::at(7260, 3420), QColor(0, 90, 160)));
        QCOMPARE(first.pixelColor(design::at(3000, 840)), wire);              // a branch wire
        QCOMPARE(first.pixelColor(design::at(600, 4000)), wire);              // supply bus
        QCOMPARE(first.pixelColor(design::at(5760, 4000)), wire);             // return bus
        // The signs at the battery are plain red and blue and must not follow the palette, unlike
        // the wires around them.
        QCOMPARE(first.pixelColor(design::at(240, 6120)), QColor(255, 0, 0)); // + at the battery
        QCOMPARE(first.pixelColor(design::at(240, 6960)), QColor(0, 0, 255)); // -
        // Before the first toggle the colour box shows the window colour, not a sum, so it follows
        // the palette too.
        QCOMPARE(first.pixelColor(w->picColor->geometry().center()), QColor(250, 240, 200));
        // Scans the middle row of the "128" label and asks for one pixel of the button text
        // colour, as the exact place of the strokes depends on the font.
        bool weightInButtonText = false;
        const QRect weight = w->drawing->label(w->lblD[7]).rect;
        for (int x = weight.left(); x <= weight.right(); ++x)
            weightInButtonText |= first.pixelColor(x, weight.center().y()) == QColor(128, 0, 128);
        QVERIFY(weightInButtonText);

        // Junction dots, black inside a window-text outline, on both buses of every row
        // but the top one.
        for (int k = 0; k < 8; ++k) {
            // The height of the wire in row k, counted from the top, so k = 0 is D7 at 840 and k =
            // 7 is D0 at 5880. The dot's box starts 70 units higher, which puts its middle on the
            // wire.
            const int y = 840 + 720 * k;
            for (int left : {520, 5692}) {
                const QRect box = design::box(left, y - 70, 135, 135);
                // Up and left of the dot's middle, and its left edge: off the bus and the wire.
                QCOMPARE(first.pixelColor(box.center() - QPoint(2, 2)),
                         k == 0 ? QColor(Qt::white) : QColor(Qt::black));
                // The left edge, two pixels below the corner, tests the outline. In the top row
                // there is no dot, so both points must be white.
                QCOMPARE(first.pixelColor(box.topLeft() + QPoint(0, 2)),
                         k == 0 ? QColor(Qt::white) : wire);
            }
        }

        // Toggles, Set all and Reset all leave every line and dot as it was; hiding the
        // hint uncovers white window only.
        auto drawingOnly = [&w](QImage image) {
            // Paints white over everything that may change, leaving only lines and dots. The image
            // is passed by value, so the caller's picture stays complete for the later checks.
            QPainter painter(&image);
            // Direct children only, because geometry is relative to the parent. Hidden children
            // are found as well, so the hint's area is blanked in the later picture just as in the
            // first.
            for (QWidget* child : w->drawing->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                painter.fillRect(child->geometry(), Qt::white);
            // Switches, lamps and weight labels are no widgets and are missed by findChildren, so
            // they are covered one by one through their boxes.
            for (size_t i = 0; i < kLineCount; ++i) {
                painter.fillRect(w->drawing->imageBox(w->imgI[i]).rect, Qt::white);
                painter.fillRect(w->drawing->imageBox(w->imgD[i]).rect, Qt::white);
                painter.fillRect(w->drawing->label(w->lblD[i]).rect, Qt::white);
            }
            painter.fillRect(w->drawing->label(w->lblSum).rect, Qt::white);
            return image;
        };
        const QImage fixed = drawingOnly(first);
        // The last click leaves D7 at 1 after Reset all, so the later picture differs from the
        // first in switches, lamps, labels and the hint, but may not differ in the drawing.
        clickSwitch(*w, 0);
        w->cmdSet->click();
        w->cmdReset->click();
        clickSwitch(*w, 7);
        QCoreApplication::processEvents();
        const QImage later = screenOf(*w);
        QCOMPARE(drawingOnly(later), fixed);

        QRect hint = w->imgStartHelp->geometry();
        // The top of Reset all covers the hint's last row, so the area is cut off just above the
        // button. Otherwise the button's own pixels would fail the test for white.
        hint.setBottom(w->cmdReset->geometry().top() - 1);
        const QImage uncovered = later.copy(hint);
        for (int y = 0; y < uncovered.height(); ++y)
            for (int x = 0; x < uncovered.width(); ++x)
                QCOMPARE(uncovered.pixelColor(x, y), QColor(Qt::white));
    }
};

// Supplies main with a QApplication and runs the private slots as tests. The class with Q_OBJECT
// is in a source file, so the generated moc code has to be included here at the end.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
