// The board's logic on its own: toggles, Calculate, Set all and Reset all.
#include <QTest>

#include <iconv.h>
#include <vector>

#include "bit_board.h"
#include "cp1251.h"

using namespace luventa;

namespace {

// Brings the board to `value` the way a user would: Reset all, then one click per set bit.
void showValue(BitBoard& board, int value) {
    board.OnResetAllClick();
    for (int n = 0; n < kLineCount; ++n)
        if (value & (1 << n))
            board.OnBitSwitchClick(n);
}

// The sums that each run of Calculate passes through during `action`.
template <typename Action> std::vector<std::string> sumsDuring(BitBoard& board, Action action) {
    // The callback pushes into this local vector, so it is installed just before the action and
    // taken off again before the vector is returned. A callback left on the board would keep
    // referring to a vector that no longer belongs to this call.
    std::vector<std::string> sums;
    board.onCalculated = [&] { sums.push_back(board.shown().sumCaption); };
    action();
    board.onCalculated = nullptr;
    return sums;
}

// A line's bit state and its six shown values, to compare in one go.
QStringList lineOf(const BitBoard& board, int n) {
    const LineShown& line = board.line(n);
    // Everything is turned into text so that one QCOMPARE reports the whole line. The colours are
    // written in hexadecimal without leading zeros: red 0x000000FF reads "ff" and blue 0x00FF0000
    // reads "ff0000".
    return {QString::number(board.bitState(n)),          QString::number(line.switchPicture),
            QString::number(line.lampPicture),           QString::fromStdString(line.bitText),
            QString::number(line.bitColour.value, 16),   QString::fromStdString(line.weightCaption),
            QString::number(line.weightColour.value, 16)};
}

// glibc's own CP1251 table, an independent source; returns 0xFFFF where it has none.
char16_t iconvCp1251(unsigned char code) {
    // UTF-16LE names the byte order outright, so the output carries no byte order mark and a
    // single character takes exactly two bytes.
    iconv_t cd = iconv_open("UTF-16LE", "CP1251");
    char in[1] = {static_cast<char>(code)};
    unsigned char out[4] = {};
    // iconv moves both pointers and lowers both counts as it converts, so it gets copies and not
    // the arrays themselves.
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(out);
    size_t inLeft = 1, outLeft = sizeof out;
    const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // Of the four output bytes one UTF-16 unit uses two, which leaves two. A conversion error or
    // any other amount left over means that there is no single character to return.
    if (rc == static_cast<size_t>(-1) || outLeft != 2)
        return 0xFFFF;
    // The low byte comes first: for code 0xC0 the bytes 0x10 and 0x04 join to 0x0410.
    return static_cast<char16_t>(out[0] | (out[1] << 8));
}

} // namespace

// Makes the string type known to Qt's meta-type system, which the test tables use to store a
// column and fetch it back.
Q_DECLARE_METATYPE(std::u16string)

class TestBitBoard : public QObject {
    Q_OBJECT

private slots:
    // A new board is deliberately uneven: each bit is 0, yet the weight captions hold the weights
    // and the sum reads 255, their total. The symbol is a blank and the colour is a system one,
    // since nothing has been calculated yet. Creation leaves no pending changes.
    void firstDisplay() {
        BitBoard board;
        const char* weights[] = {"1", "2", "4", "8", "16", "32", "64", "128"};
        for (int n = 0; n < kLineCount; ++n)
            QCOMPARE(lineOf(board, n),
                     (QStringList{"0", "1", "1", " 0", "ff0000", weights[n], "80000012"}));
        QCOMPARE(board.shown().sumCaption, " 255");
        QCOMPARE(board.shown().symbolCaption, u" ");
        QCOMPARE(board.shown().colourBox.value, 0x80000005u);
        QVERIFY(board.shown().startHintVisible);
        QVERIFY(!board.takeChanges().any());
    }

    void toggleAlternates_data() {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("d3");
        // A bit that is on has the state -1, not 1. Picture 2 goes with it for both switch and
        // lamp, and picture 1 with a bit that is off.
        const QStringList atOne{"-1", "2", "2", " 1", "ff", "8", "ff"};
        QTest::newRow("first click") << 1 << atOne;
        // Going back to 0 does not restore the look of a new board: the weight caption becomes "0"
        // and turns blue, where it began as "8" in colour 0x80000012.
        QTest::newRow("second click")
            << 2 << QStringList{"0", "1", "1", " 0", "ff0000", "0", "ff0000"};
        QTest::newRow("third click") << 3 << atOne;
    }
    void toggleAlternates() {
        QFETCH(int, clicks);
        QFETCH(QStringList, d3);
        BitBoard board;
        for (int i = 0; i < clicks; ++i)
            board.OnBitSwitchClick(3);
        QCOMPARE(lineOf(board, 3), d3);
        // The other lines were never toggled and stay as created.
        QCOMPARE(lineOf(board, 2), (QStringList{"0", "1", "1", " 0", "ff0000", "4", "80000012"}));
    }

    void zeroTexts() {
        BitBoard board;
        board.OnResetAllClick();
        // A blank is half a digit wide, so two blanks stand for each digit the weight has beyond
        // the first. Weight 128 has three digits and gets four blanks before its zero, which puts
        // the zero where the 8 was.
        const char* zeros[] = {"0", "0", "0", "0", "  0", "  0", "  0", "    0"};
        for (int n = 0; n < kLineCount; ++n)
            QCOMPARE(board.line(n).weightCaption, zeros[n]);
    }

    // Sums come from the captions: untouched lines still count their weight.
    void firstClicks_data() {
        // Each expected sum is 255 less the weight of the line clicked twice. For D3 that is 255 -
        // 8 = 247, and the colour is 247 * 40000 = 9880000, or 0x0096C1C0.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<std::u16string>("symbol");
        QTest::addColumn<uint>("colour");
        QTest::newRow("D0") << 0 << " 254" << std::u16string(u"ю") << 0x009B0780u;
        QTest::newRow("D3") << 3 << " 247" << std::u16string(u"ч") << 0x0096C1C0u;
        QTest::newRow("D7") << 7 << " 127" << std::u16string(1, char16_t(127)) << 0x004D83C0u;
    }
    void firstClicks() {
        QFETCH(int, line);
        QFETCH(QString, sum);
        QFETCH(std::u16string, symbol);
        QFETCH(uint, colour);
        BitBoard board;
        // The first click turns the line on, and its caption keeps showing its weight, so the sum
        // is still 255. Only the second click puts a zero in the caption and lowers the sum.
        board.OnBitSwitchClick(line);
        QCOMPARE(QString::fromStdString(board.shown().sumCaption), QString(" 255"));
        QCOMPARE(board.shown().symbolCaption, u"я");
        QCOMPARE(board.shown().colourBox.value, 0x009BA3C0u);
        board.OnBitSwitchClick(line);
        QCOMPARE(QString::fromStdString(board.shown().sumCaption), sum);
        QCOMPARE(board.shown().symbolCaption, symbol);
        QCOMPARE(board.shown().colourBox.value, colour);
    }

    void results_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<std::u16string>("symbol");
        QTest::addColumn<uint>("colour");
        // The string is built from a count and a character because the literal u"\0" would be read
        // as an empty string, while the board must show one character even for 0.
        QTest::newRow("0") << 0 << "     0" << std::u16string(1, u'\0') << 0x00000000u;
        QTest::newRow("1") << 1 << "     1" << std::u16string(1, u'\x01') << 0x00009C40u;
        QTest::newRow("2") << 2 << "     2" << std::u16string(1, u'\x02') << 0x00013880u;
        QTest::newRow("8") << 8 << "     8" << std::u16string(1, u'\b') << 0x0004E200u;
        QTest::newRow("9") << 9 << "     9" << std::u16string(1, u'\t') << 360000u;
        QTest::newRow("10") << 10 << "   10" << std::u16string(1, u'\n') << 400000u;
        QTest::newRow("65") << 65 << "   65" << std::u16string(u"A") << 2600000u;
        QTest::newRow("99") << 99 << "   99" << std::u16string(u"c") << 3960000u;
        QTest::newRow("100") << 100 << " 100" << std::u16string(u"d") << 4000000u;
        QTest::newRow("128") << 128 << " 128" << std::u16string(u"Ђ") << 0x004E2000u;
        QTest::newRow("170") << 170 << " 170" << std::u16string(u"Є") << 0x0067C280u;
        QTest::newRow("192") << 192 << " 192" << std::u16string(u"А") << 7680000u;
        QTest::newRow("254") << 254 << " 254" << std::u16string(u"ю") << 0x009B0780u;
        QTest::newRow("255") << 255 << " 255" << std::u16string(u"я") << 0x009BA3C0u;
    }
    void results() {
        QFETCH(int, value);
        QFETCH(QString, sum);
        QFETCH(std::u16string, symbol);
        QFETCH(uint, colour);
        BitBoard board;
        showValue(board, value);
        QCOMPARE(QString::fromStdString(board.shown().sumCaption), sum);
        QCOMPARE(board.shown().symbolCaption, symbol);
        QCOMPARE(board.shown().colourBox.value, colour);
        // The largest calculated colour is 255 * 40000 = 0x009BA3C0, so the high bit that marks
        // the starting colour 0x80000005 is not set by any sum.
        QVERIFY(!board.shown().colourBox.isSystem());
    }

    // Every value of the byte shows one character, its code page character, and a colour.
    void everyValue() {
        // One board serves all 256 values. That works because showValue resets it each time, so no
        // value depends on the one before.
        BitBoard board;
        for (int value = 0; value < 256; ++value) {
            showValue(board, value);
            QCOMPARE(board.shown().symbolCaption.size(), 1u);
            // 0x98 has no character in the code page; it shows as its C1 control.
            const char16_t glibc = iconvCp1251(static_cast<unsigned char>(value));
            QCOMPARE(board.shown().symbolCaption[0], value == 0x98 ? char16_t(0x98) : glibc);
            QCOMPARE(board.shown().colourBox.value, std::uint32_t(value) * 40000u);
            // Blanks, then the number: 3.5 digit widths in all, a blank being half a digit.
            const QString sum = QString::fromStdString(board.shown().sumCaption);
            const QString digits = QString::number(value);
            // For 65 the formula gives 7 - 2 * 2 = 3 blanks and then the two digits; for 255 it
            // gives one blank and three digits.
            QCOMPARE(sum, QString(7 - 2 * digits.size(), u' ') + digits);
        }
    }

    void codePageMatchesIconv() {
        for (int code = 0; code < 256; ++code) {
            const char16_t ours = cp1251ToUnicode(std::uint8_t(code));
            const char16_t glibc = iconvCp1251(static_cast<unsigned char>(code));
            if (code == 0x98) {
                // Unassigned in the code page; we pass it through as its C1 control.
                QCOMPARE(glibc, char16_t(0xFFFF));
                QCOMPARE(ours, char16_t(0x0098));
            } else {
                // The message carries the code in hexadecimal, so a failure inside the loop tells
                // which entry of the table differs.
                QVERIFY2(ours == glibc, qPrintable(QString::number(code, 16)));
            }
        }
    }

    void sequences_data() {
        using Sums = std::vector<std::string>;
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("action");
        QTest::addColumn<std::vector<std::string>>("sums");
        // Calculate runs once per line, from D0 up to D7, so the intermediate sums show the order
        // of the work. Each step takes one weight away: 255 - 1 = 254, then 254 - 2 = 252, down to
        // 128 - 128 = 0.
        QTest::newRow("reset at first display")
            << ""
            << "reset" << Sums{" 254", " 252", " 248", " 240", " 224", " 192", " 128", "     0"};
        // The captions of a new board already hold the weights, so turning the lines on one by one
        // leaves every sum at 255. Calculate still runs eight times.
        QTest::newRow("set at first display") << ""
                                              << "set" << Sums(8, " 255");
        QTest::newRow("set after set") << "set"
                                       << "set" << Sums(8, " 255");
        QTest::newRow("reset after reset") << "reset"
                                           << "reset" << Sums(8, "     0");
        QTest::newRow("set after reset")
            << "reset"
            << "set"
            << Sums{"     1", "     3", "     7", "   15", "   31", "   63", " 127", " 255"};
        // Only D3 and D7 are on, giving 8 + 128 = 136. Clearing D0 to D2 changes nothing, D3
        // brings the sum to 128, and it stays there until D7 is cleared.
        QTest::newRow("reset after D3 and D7")
            << "reset,3,7"
            << "reset" << Sums{" 136", " 136", " 136", " 128", " 128", " 128", " 128", "     0"};
    }
    void sequences() {
        QFETCH(QString, before);
        QFETCH(QString, action);
        QFETCH(std::vector<std::string>, sums);
        BitBoard board;
        auto run = [&board](const QString& step) {
            if (step == "set")
                board.OnSetAllClick();
            else if (step == "reset")
                board.OnResetAllClick();
            else
                board.OnBitSwitchClick(step.toInt());
        };
        // Skipping empty parts matters for the rows with nothing before the action: an empty step
        // would convert to 0 and click line D0.
        for (const QString& step : before.split(',', Qt::SkipEmptyParts))
            run(step);
        // Throws away the changes left by the preparing steps, so that what is taken after the
        // action belongs to the action alone.
        board.takeChanges();
        QCOMPARE(sumsDuring(board, [&] { run(action); }), sums);

        const bool set = action == "set";
        for (int n = 0; n < kLineCount; ++n) {
            QCOMPARE(board.bitState(n), set ? -1 : 0);
            // Red 0x000000FF at 1, blue 0x00FF0000 at 0.
            QCOMPARE(board.line(n).bitColour.value, set ? 0xFFu : 0xFF0000u);
            QCOMPARE(board.line(n).weightColour.value, set ? 0xFFu : 0xFF0000u);
        }
        // One handler leaves one set of changes: every line, the results and the focus.
        const BoardChanges changes = board.takeChanges();
        // One bit per line, so 0xFF means all eight, even where the action left a line showing the
        // same as before.
        QCOMPARE(changes.lines, 0xFF);
        QVERIFY(changes.sum && changes.symbol && changes.colourBox && changes.focusColourBox);
        // Reset all reports the hint each time, also in the row where an earlier reset has already
        // hidden it. Set all does not touch it.
        QCOMPARE(changes.startHint, !set);
        QVERIFY(!board.takeChanges().any());
    }

    // Only Reset all hides the hint, and it does so for good: neither Set all nor another Reset
    // all brings it back.
    void startHint() {
        BitBoard board;
        board.OnSetAllClick();
        board.OnBitSwitchClick(2);
        QVERIFY(board.shown().startHintVisible);
        board.OnResetAllClick();
        QVERIFY(!board.shown().startHintVisible);
        board.OnSetAllClick();
        board.OnResetAllClick();
        board.OnSetAllClick();
        QVERIFY(!board.shown().startHintVisible);
    }

    void everyToggleAsksForFocus() {
        BitBoard board;
        board.OnBitSwitchClick(5);
        const BoardChanges changes = board.takeChanges();
        // The mask holds the clicked line and no other: 1 << 5 is 32.
        QCOMPARE(changes.lines, 1 << 5);
        QVERIFY(changes.focusColourBox);
        QVERIFY(!changes.startHint);
    }

    void captionNumbers_data() {
        // The board adds up its sum from these captions, so the leading blanks used for alignment
        // must not disturb the number, and a caption without digits counts as 0.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("number");
        QTest::newRow("weight") << "128" << 128;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("padded zero") << "    0" << 0;
        QTest::newRow("padded sum") << "   99" << 99;
        QTest::newRow("empty") << "" << 0;
    }
    void captionNumbers() {
        QFETCH(QString, caption);
        QFETCH(int, number);
        QCOMPARE(captionNumber(caption.toStdString()), number);
    }

    void noSuchLine() {
        BitBoard board;
        // 8 and -1 are the nearest numbers on either side of the valid range 0 to 7. The exception
        // must come before anything is altered, which the check for pending changes confirms.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, board.OnBitSwitchClick(8));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, board.OnBitSwitchClick(-1));
        QVERIFY(!board.takeChanges().any());
    }
};

// No application object is created, as the board needs neither windows nor an event loop. The moc
// output is included below because the class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_APPLESS_MAIN(TestBitBoard)
#include "test_bit_board.moc"
