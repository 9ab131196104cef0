// The pictures, pointers, icon and picture lists: the facts that a broken picture would
// violate, checked on what the program actually loads.
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTest>

#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

#include "picture_list.h"
#include "pictures.h"

using namespace luventa;

namespace {

// Looks up a picture by the name the data rows use. The map holds functions, not images, so a
// picture is fetched when a test asks for it, and the map itself is built on the first call. An
// unknown name makes at() throw std::out_of_range, so a new row needs its entry here first. The
// two icon lambdas spell out their reference return type: without it they would return a copy, and
// the reference handed on would outlive it.
const QImage& named(const QString& name) {
    static const std::map<QString, std::function<const QImage&()>> pictures = {
        {"open switch", assets::openSwitch},
        {"closed switch", assets::closedSwitch},
        {"dark lamp", assets::darkLamp},
        {"lit lamp", assets::litLamp},
        {"hint bubble", assets::hintBubble},
        {"explanations", assets::explanationsPicture},
        {"emblem", assets::emblemPicture},
        {"hand pointer", assets::handPointerImage},
        {"link cursor", assets::linkCursorImage},
        {"icon 16", []() -> const QImage& { return assets::windowIconImage(16); }},
        {"icon 32", []() -> const QImage& { return assets::windowIconImage(32); }},
    };
    return pictures.at(name)();
}

// Masks the alpha byte off, so a transparent pixel with white colour bits counts as white too. The
// pictures tested with it are held to an opaque format by sizesAndFormats.
bool isWhite(QRgb c) {
    return (c & 0xffffff) == 0xffffff;
}

// The pixels of a picture as (r, g, b), opaque, whatever its format.
QImage rgb(const QImage& image) {
    // QImage equality also compares the format, so images that went through a pixmap or a file are
    // brought to RGB32 before they are compared. The conversion discards alpha, which is why
    // callers check opacity themselves beforehand.
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the test of the same name, which then runs once for each row. A failing QVERIFY,
// QCOMPARE or QFAIL returns from its function, so it ends that row while the other rows still run.
// The class has no fields: no test depends on what another one left behind.
class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void sizesAndFormats_data();
    void sizesAndFormats();
    void solidColours_data();
    void solidColours();
    void switchWiresAndPost_data();
    void switchWiresAndPost();
    void switchWhiteRows_data();
    void switchWhiteRows();
    void switchesAreNeutralGrey_data();
    void switchesAreNeutralGrey();
    void noMaskColourInListPictures_data();
    void noMaskColourInListPictures();
    void bubbleTail();
    void handPointer();
    void windowIcon();
    void iconFiles();
    void explanationsLines();
    void explanationsColours_data();
    void explanationsColours();

    void listGivesStoredPicture_data();
    void listGivesStoredPicture();
    void listRejectsOtherIndices_data();
    void listRejectsOtherIndices();
};

// The first column must be a key of named(). The last one decides the expected pixel format, not
// merely whether transparent pixels occur.
void TestPictures::sizesAndFormats_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("open switch") << "open switch" << QSize(49, 41) << false;
    QTest::newRow("closed switch") << "closed switch" << QSize(49, 41) << false;
    QTest::newRow("dark lamp") << "dark lamp" << QSize(33, 33) << false;
    QTest::newRow("lit lamp") << "lit lamp" << QSize(33, 33) << false;
    QTest::newRow("hint bubble") << "hint bubble" << QSize(128, 95) << false;
    QTest::newRow("explanations") << "explanations" << QSize(505, 261) << false;
    QTest::newRow("emblem") << "emblem" << QSize(385, 229) << false;
    QTest::newRow("icon 16") << "icon 16" << QSize(16, 16) << false;
    QTest::newRow("icon 32") << "icon 32" << QSize(32, 32) << false;
    QTest::newRow("hand pointer") << "hand pointer" << QSize(32, 32) << true;
    QTest::newRow("link cursor") << "link cursor" << QSize(32, 32) << true;
}

void TestPictures::sizesAndFormats() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, transparent);
    // Held by reference because its address is compared at the end: a copy would have an address
    // of its own and fail there.
    const QImage& image = named(name);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    // Other tests lean on this: windowIcon and listGivesStoredPicture compare an image converted
    // to RGB32 with the stored picture as it is, which can only be equal if the stored one is
    // RGB32 as well.
    QCOMPARE(image.format(), transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // The same object every time: loaded once, never again.
    QCOMPARE(&named(name), &image);
}

void TestPictures::solidColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");
    const QColor darkBlue(0, 0, 162), paleBlue(168, 189, 255), red(255, 0, 0);
    const QColor white(255, 255, 255);
    // The lamp's ring at its four sides and the X at its ends and centre.
    const QPoint ringAndX[] = {{16, 1}, {16, 31}, {1, 16}, {31, 16}, {16, 16},
                               {8, 8},  {24, 24}, {24, 8}, {8, 24}};
    // Both lamps have their ink in the same places and differ in its colour, so each of the nine
    // points gives two rows, with tags such as "dark lamp ink 16,1".
    for (const QPoint& p : ringAndX) {
        const QByteArray at = QByteArray::number(p.x()) + "," + QByteArray::number(p.y());
        QTest::newRow("dark lamp ink " + at) << "dark lamp" << p << darkBlue;
        QTest::newRow("lit lamp ink " + at) << "lit lamp" << p << red;
    }
    // The field points keep clear of the ink. The X runs through (8, 8), (16, 16) and (24, 8), so
    // in row 6 its arms would lie near x = 6 and x = 26, ten pixels to either side of the point
    // (16, 6).
    QTest::newRow("dark lamp upper field") << "dark lamp" << QPoint(16, 6) << paleBlue;
    QTest::newRow("dark lamp left field") << "dark lamp" << QPoint(5, 16) << paleBlue;
    QTest::newRow("dark lamp corner") << "dark lamp" << QPoint(0, 0) << white;
    QTest::newRow("lit lamp highlight") << "lit lamp" << QPoint(16, 8) << white;
    QTest::newRow("lit lamp corner") << "lit lamp" << QPoint(32, 32) << white;

    QTest::newRow("bubble pink") << "hint bubble" << QPoint(10, 30) << QColor(255, 220, 220);
    QTest::newRow("bubble tail pink") << "hint bubble" << QPoint(50, 70) << QColor(255, 220, 220);
    QTest::newRow("bubble corner") << "hint bubble" << QPoint(0, 0) << white;

    // The frame of the 32 icon is checked as two rings, the outer at 0 and 31, the inner at 1 and
    // 30. In each ring the top and right share one colour, the left and bottom another. In the 16
    // icon the left and bottom differ from each other, so its four sides need four separate rows.
    const QColor ink(32, 32, 32), paper(212, 255, 255);
    QTest::newRow("32 outer top") << "icon 32" << QPoint(16, 0) << QColor(37, 170, 255);
    QTest::newRow("32 outer right") << "icon 32" << QPoint(31, 16) << QColor(37, 170, 255);
    QTest::newRow("32 outer left") << "icon 32" << QPoint(0, 16) << QColor(37, 219, 255);
    QTest::newRow("32 outer bottom") << "icon 32" << QPoint(16, 31) << QColor(37, 219, 255);
    QTest::newRow("32 inner top") << "icon 32" << QPoint(16, 1) << QColor(142, 212, 255);
    QTest::newRow("32 inner right") << "icon 32" << QPoint(30, 16) << QColor(142, 212, 255);
    QTest::newRow("32 inner left") << "icon 32" << QPoint(1, 16) << QColor(107, 255, 255);
    QTest::newRow("32 inner bottom") << "icon 32" << QPoint(16, 30) << QColor(107, 255, 255);
    QTest::newRow("32 paper") << "icon 32" << QPoint(16, 4) << paper;
    QTest::newRow("32 zero's side") << "icon 32" << QPoint(4, 15) << ink;
    QTest::newRow("32 slash top") << "icon 32" << QPoint(19, 8) << ink;
    QTest::newRow("32 slash bottom") << "icon 32" << QPoint(15, 23) << ink;
    QTest::newRow("32 one's stem") << "icon 32" << QPoint(25, 18) << ink;
    QTest::newRow("32 one's foot") << "icon 32" << QPoint(21, 25) << ink;
    QTest::newRow("16 top") << "icon 16" << QPoint(8, 0) << QColor(107, 198, 255);
    QTest::newRow("16 right") << "icon 16" << QPoint(15, 8) << QColor(107, 198, 255);
    QTest::newRow("16 left") << "icon 16" << QPoint(0, 8) << QColor(177, 255, 255);
    QTest::newRow("16 bottom") << "icon 16" << QPoint(8, 15) << QColor(142, 255, 255);
    QTest::newRow("16 paper") << "icon 16" << QPoint(3, 6) << paper;
    QTest::newRow("16 zero's side") << "icon 16" << QPoint(1, 6) << ink;
    QTest::newRow("16 slash top") << "icon 16" << QPoint(9, 4) << ink;
    QTest::newRow("16 slash bottom") << "icon 16" << QPoint(7, 11) << ink;
    QTest::newRow("16 one's flag") << "icon 16" << QPoint(13, 6) << ink;
    QTest::newRow("16 one's foot") << "icon 16" << QPoint(14, 13) << ink;

    const QColor grey(128, 128, 128), skin(255, 226, 177), silver(192, 192, 192);
    const QColor black(0, 0, 0);
    QTest::newRow("fingertip") << "hand pointer" << QPoint(14, 5) << grey;
    // Four neighbouring pixels across the finger in row 9, x = 13 to 16, each of another colour: a
    // picture shifted sideways by a single pixel fails here.
    QTest::newRow("finger grey") << "hand pointer" << QPoint(13, 9) << grey;
    QTest::newRow("finger skin") << "hand pointer" << QPoint(14, 9) << skin;
    QTest::newRow("finger silver") << "hand pointer" << QPoint(15, 9) << silver;
    QTest::newRow("finger black") << "hand pointer" << QPoint(16, 9) << black;
    QTest::newRow("bent finger top") << "hand pointer" << QPoint(23, 13) << grey;
    QTest::newRow("thumb top") << "hand pointer" << QPoint(7, 14) << grey;
    QTest::newRow("knuckle") << "hand pointer" << QPoint(19, 15) << grey;
    QTest::newRow("palm at hot spot") << "hand pointer" << QPoint(16, 16) << skin;
    QTest::newRow("cuff dark") << "hand pointer" << QPoint(14, 28) << QColor(0, 0, 150);
    QTest::newRow("cuff edge") << "hand pointer" << QPoint(16, 28) << black;
    QTest::newRow("cuff left") << "hand pointer" << QPoint(13, 30) << QColor(0, 0, 150);
    QTest::newRow("cuff light") << "hand pointer" << QPoint(15, 30) << QColor(37, 37, 255);
    QTest::newRow("cuff blue") << "hand pointer" << QPoint(20, 31) << QColor(0, 0, 185);
    QTest::newRow("cuff right") << "hand pointer" << QPoint(23, 29) << black;
}

void TestPictures::solidColours() {
    QFETCH(QString, name);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    const QColor actual = named(name).pixelColor(pixel);
    // QColor::rgb() reports every colour as opaque, so the comparison after this one would accept
    // a transparent pixel of the hand pointer with the right colour bits.
    QCOMPARE(actual.alpha(), 255);
    QCOMPARE(actual.rgb(), colour.rgb());
}

// postTop is the first black row of the post in columns 38 and 39. It is 20 for the open switch
// and 15 for the closed one, so the post is checked over 5 rows and over 10.
void TestPictures::switchWiresAndPost_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("postTop");
    QTest::newRow("open") << "open switch" << 20;
    QTest::newRow("closed") << "closed switch" << 15;
}

// The wires join the drawn wires beside the picture, so they run to both edges.
void TestPictures::switchWiresAndPost() {
    QFETCH(QString, name);
    QFETCH(int, postTop);
    const QImage& image = named(name);
    for (int y : {23, 24}) {
        // The left wire covers x = 0 to 8 and the right one x = 38 to 48, the last column of a
        // picture 49 wide. What lies between them differs with the lever and is not checked here.
        for (int x = 0; x <= 8; ++x)
            QCOMPARE(image.pixel(x, y), qRgb(0, 0, 0));
        for (int x = 38; x <= 48; ++x)
            QCOMPARE(image.pixel(x, y), qRgb(0, 0, 0));
    }
    // The post ends in the wire's lower row, 24, so it is shown to join the right wire without a
    // gap.
    for (int y = postTop; y <= 24; ++y) {
        QCOMPARE(image.pixel(38, y), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(39, y), qRgb(0, 0, 0));
    }
}

// Both ends of a range are included. The wires end in row 24 and the white below is checked from
// row 26; row 25 is left open by both tests.
void TestPictures::switchWhiteRows_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("open, above") << "open switch" << 0 << 4;
    QTest::newRow("open, below") << "open switch" << 26 << 40;
    QTest::newRow("closed, above") << "closed switch" << 0 << 10;
    QTest::newRow("closed, below") << "closed switch" << 26 << 40;
    // The raised lever leaves eight white rows above the post.
    QTest::newRow("open, over the post") << "open switch" << 12 << 19;
}

void TestPictures::switchWhiteRows() {
    QFETCH(QString, name);
    QFETCH(int, from);
    QFETCH(int, to);
    const QImage& image = named(name);
    // The row that starts at 12 is recognised by that number and narrowed to the post's columns,
    // 38 and 39, since the lever may cross these rows further left. Its range ends at 19, just
    // above the open post's top at 20. Any new row starting at 12 would be narrowed in the same
    // way.
    const bool overPost = from == 12;
    for (int y = from; y <= to; ++y) {
        for (int x = overPost ? 38 : 0; x <= (overPost ? 39 : 48); ++x) {
            if (!isWhite(image.pixel(x, y)))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is not white").arg(x).arg(y)));
        }
    }
}

void TestPictures::switchesAreNeutralGrey_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("open") << "open switch";
    QTest::newRow("closed") << "closed switch";
}

// Grey means equal red, green and blue in every pixel, the softened edges of strokes included, so
// colour fringes fail.
void TestPictures::switchesAreNeutralGrey() {
    QFETCH(QString, name);
    const QImage& image = named(name);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            QVERIFY(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c));
            dark += qGray(c) < 128;
        }
    }
    // The black that switchWiresAndPost demands comes to 40 wire pixels plus 6 of the open post or
    // 16 of the closed one above the wire, 46 or 56 in all. More than 100 therefore needs a
    // drawing beyond wires and post.
    QVERIFY(dark > 100); // a drawing, not a blank
}

// These are the four pictures that the switch list and the lamp list hand out. The hand pointer
// could not join them: its pixel at (15, 9) has exactly the colour excluded here.
void TestPictures::noMaskColourInListPictures_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"open switch", "closed switch", "dark lamp", "lit lamp"})
        QTest::newRow(name) << name;
}

// The colour looked for, (192, 192, 192), is a neutral grey, so switchesAreNeutralGrey would let
// it through. Only the exact value counts; nearby greys are accepted.
void TestPictures::noMaskColourInListPictures() {
    QFETCH(QString, name);
    const QImage& image = named(name);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QVERIFY((image.pixel(x, y) & 0xffffff) != 0xc0c0c0);
    }
}

// The tip of the tail at (57, 92) is the bubble's lowest mark; below it all is white.
void TestPictures::bubbleTail() {
    const QImage& image = assets::hintBubble();
    QVERIFY(qGray(image.pixel(57, 92)) < 128);
    // Starts in the tip's own row, where x = 57 alone is exempt. With a height of 95 that leaves
    // rows 92 to 94, and 3 * 128 - 1 = 383 pixels that must be white.
    for (int y = 92; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (y > 92 || x != 57)
                QVERIFY(isWhite(image.pixel(x, y)));
        }
    }
    // The box's lower outline is open where the tail hangs from it.
    QCOMPARE(image.pixel(40, 55), qRgb(255, 220, 220));
    // Outline pairs on the straight edges: mid grey outside, greyish pink inside.
    for (QPoint outer : {QPoint(2, 30), QPoint(126, 30), QPoint(64, 1), QPoint(64, 55)})
        QVERIFY(qAbs(qGray(image.pixel(outer)) - 127) <= 2);
    // Red text in both lines.
    int redTop = 0, redBottom = 0;
    // Counts pure red only, so the paler edge pixels of the letters add nothing. The two lines of
    // text are counted apart, so that a missing one cannot be made up for by the other.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 14; y <= 22; ++y)
            redTop += image.pixel(x, y) == qRgb(255, 0, 0);
        for (int y = 33; y <= 42; ++y)
            redBottom += image.pixel(x, y) == qRgb(255, 0, 0);
    }
    QVERIFY(redTop > 10);
    QVERIFY(redBottom > 10);
}

void TestPictures::handPointer() {
    const QCursor cursor = assets::handPointer();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    // The hot spot is the middle of the 32 by 32 picture and lies in the palm, not at the
    // fingertip near (14, 5). solidColours checks the pixel there.
    QCOMPARE(cursor.hotSpot(), QPoint(16, 16));
    // A pixmap may hand its image back in another format, such as one with premultiplied alpha, so
    // it is converted before the comparison.
    QCOMPARE(cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             assets::handPointerImage());
    // Transparent everywhere but the hand (x 7..25, y 5..27) and the cuff (x 13..23, y 28..31).
    const QImage& image = assets::handPointerImage();
    // A QRect made from two points includes both corners: the hand's box is 19 by 23 pixels and
    // the cuff's 11 by 4.
    const QRect hand(QPoint(7, 5), QPoint(25, 27));
    const QRect cuff(QPoint(13, 28), QPoint(23, 31));
    int opaque = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            // No half-transparent edge is allowed: each pixel is either fully there or not there
            // at all.
            QVERIFY(alpha == 0 || alpha == 255);
            if (alpha == 255) {
                QVERIFY(hand.contains(x, y) || cuff.contains(x, y));
                ++opaque;
            }
        }
    }
    // An entirely transparent picture would pass the loop above. The two boxes hold 437 + 44 = 481
    // pixels, so more than half of them must be filled.
    QVERIFY(opaque > 250);
}

void TestPictures::windowIcon() {
    const QIcon icon = assets::windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    for (int size : {16, 32}) {
        // An icon may return a smaller pixmap than the one asked for when it has none large
        // enough, so the size is checked before any pixel is read.
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 255);
        }
        // Opacity is checked first because rgb() would hide a transparent pixel.
        QCOMPARE(rgb(image), assets::windowIconImage(size));
    }
}

// The icon files for the desktop and for Windows carry the same images. The large sizes
// are the 16 or the 32 image blown up by a whole factor, every pixel an even square
// block, so no stroke comes out thicker than its neighbour.
void TestPictures::iconFiles() {
    const QString icons = QStringLiteral(LUVENTA_ASSETS_DIR "/icons/");
    // Reads the file from the assets folder, not from what is built into the program. Both %1 take
    // the same number, so 48 leads to the folder 48x48. A file that is absent or does not decode
    // gives a null image.
    auto hicolor = [&icons](int size) {
        return QImage(icons +
                      QStringLiteral("hicolor/%1x%1/apps/org.luventa.Luventa.png").arg(size));
    };
    // Each size with the size it is enlarged from. 48 comes from 16 because 48 / 32 is not a whole
    // number; the larger ones are multiples of 32.
    const std::pair<int, int> sizeFromSource[] = {{16, 16}, {32, 32},  {48, 16},
                                                  {64, 32}, {128, 32}, {256, 32}};
    for (const auto& [size, source] : sizeFromSource) {
        const QByteArray what = QByteArray::number(size) + " px";
        const QImage file = hicolor(size);
        QVERIFY2(!file.isNull(), what.constData());
        QVERIFY(!file.hasAlphaChannel());
        QCOMPARE(file.size(), QSize(size, size));
        const QImage image = rgb(file);
        const QImage& small = assets::windowIconImage(source);
        // Integer division maps each block back to its source pixel. For 48 from 16 the factor is
        // 3, so x = 45, 46 and 47 all map to 15, the last source column. A new pair must divide
        // without remainder, or the lookup leaves the source image.
        const int factor = size / source;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (image.pixel(x, y) != small.pixel(x / factor, y / factor))
                    QFAIL(qPrintable(QStringLiteral("%1 px at (%2, %3) is not the %4 px image's")
                                         .arg(size)
                                         .arg(x)
                                         .arg(y)
                                         .arg(source)));
            }
        }
    }

    // Qt reads ICO through an image format plugin. Where that is not available canRead() fails,
    // and the reader's own message says why.
    QImageReader ico(icons + QStringLiteral("luventa.ico"), "ico");
    QVERIFY2(ico.canRead(), qPrintable(ico.errorString()));
    QList<int> found;
    for (int i = 0; i < ico.imageCount(); ++i) {
        QVERIFY(ico.jumpToImage(i));
        const QImage image = ico.read();
        QVERIFY2(!image.isNull(), qPrintable(ico.errorString()));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 255);
        }
        found << image.width();
        // Every image in the ICO file needs a PNG of the same width to be compared with. A width
        // without one gives a null image and fails, so a size added to the ICO file has to be
        // added to the PNG files too.
        QCOMPARE(rgb(image), rgb(hicolor(image.width())));
    }
    // Also catches a file that reports no images, for which the loop above checks nothing.
    QVERIFY(found.contains(16));
    QVERIFY(found.contains(32));
}

// Each line's ink lies between its capitals' height (and the breve of Й) and its
// descenders, starts at its column and ends within a few pixels of its given end;
// everything else is white.
void TestPictures::explanationsLines() {
    const QImage& image = assets::explanationsPicture();
    struct Line {
        int base;
        int firstX;
        int lastX;
    };
    // Baseline, first and last ink column of each line. The count 11 is repeated in the search,
    // the arrays and the loops below, and explanationsColours_data repeats some of the baselines,
    // so a changed text has to be followed in all of them.
    const Line lines[] = {{28, 9, 492},  {44, 9, 330},  {76, 9, 455},  {92, 9, 72},
                          {109, 9, 269}, {141, 9, 349}, {173, 9, 473}, {190, 9, 469},
                          {207, 8, 134}, {239, 9, 488}, {255, 9, 462}};
    // Gives the index of the line whose band of 16 rows holds y. The closest baselines are 16
    // apart, so the bands just touch: base 28 covers rows 17 to 32 and base 44 covers 33 to 48.
    // With closer lines the bands would overlap, and the earlier line would take the shared rows.
    auto lineOf = [&](int y) {
        for (int i = 0; i < 11; ++i) {
            if (y >= lines[i].base - 11 && y <= lines[i].base + 4)
                return i;
        }
        return -1;
    };
    // The starting values lie outside the picture on the far side, so the first ink pixel of a
    // line replaces both. A line without ink keeps them and fails the checks at the end.
    int left[11], right[11];
    bool onBase[11] = {};
    std::fill(std::begin(left), std::end(left), image.width());
    std::fill(std::begin(right), std::end(right), -1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isWhite(image.pixel(x, y)))
                continue;
            const int i = lineOf(y);
            // Rows between the bands, for example 49 to 64, belong to no line, so a stray mark
            // there fails at once with its position.
            QVERIFY2(i >= 0, qPrintable(QStringLiteral("ink at (%1, %2)").arg(x).arg(y)));
            left[i] = std::min(left[i], x);
            right[i] = std::max(right[i], x);
            // The baseline row holds dark ink; the row below it only descenders and fringes.
            onBase[i] = onBase[i] || (y == lines[i].base && qGray(image.pixel(x, y)) < 100);
        }
    }
    for (int i = 0; i < 11; ++i) {
        // Counted from 1, to agree with the row names in explanationsColours_data.
        const QByteArray line = "line " + QByteArray::number(i + 1);
        QVERIFY2(onBase[i], line.constData());
        QVERIFY2(left[i] == lines[i].firstX, line.constData());
        // The start must match to the pixel while the end may be off by 5 either way: a line given
        // as ending at 492 may end anywhere from 487 to 497.
        QVERIFY2(qAbs(right[i] - lines[i].lastX) <= 5,
                 qPrintable(line + " ends at x = " + QByteArray::number(right[i])));
    }
}

// base selects the line by its baseline, with the same values as in explanationsLines. blue and
// red say whether that colour must occur in the line or must be absent.
void TestPictures::explanationsColours_data() {
    QTest::addColumn<int>("base");
    QTest::addColumn<bool>("blue");
    QTest::addColumn<bool>("red");
    QTest::newRow("line 1") << 28 << false << false;
    QTest::newRow("line 4") << 92 << false << false;
    QTest::newRow("line 5") << 109 << true << true;
    QTest::newRow("line 6") << 141 << false << false;
    QTest::newRow("line 8") << 190 << false << true;
    QTest::newRow("line 9") << 207 << true << false;
    QTest::newRow("line 11") << 255 << false << false;
}

// Body text and emphasis are black; only the value runs are blue or red.
void TestPictures::explanationsColours() {
    QFETCH(int, base);
    QFETCH(bool, blue);
    QFETCH(bool, red);
    const QImage& image = assets::explanationsPicture();
    bool sawBlue = false, sawRed = false, coloured = false;
    for (int y = base - 11; y <= base + 4; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Blue and red count only at full strength, as inside a stroke. Any tinted pixel at
            // all sets coloured, so in a line with neither colour even a faint colour fringe at a
            // letter's edge fails.
            sawBlue = sawBlue || c == qRgb(51, 51, 153);
            sawRed = sawRed || c == qRgb(255, 0, 0);
            coloured = coloured || qRed(c) != qGreen(c) || qGreen(c) != qBlue(c);
        }
    }
    QCOMPARE(sawBlue, blue);
    QCOMPARE(sawRed, red);
    QCOMPARE(coloured, blue || red);
}

void TestPictures::listGivesStoredPicture_data() {
    QTest::addColumn<bool>("switches");
    QTest::addColumn<int>("k");
    QTest::newRow("imlR 1") << true << 1;
    QTest::newRow("imlR 2") << true << 2;
    QTest::newRow("imlL 1") << false << 1;
    QTest::newRow("imlL 2") << false << 2;
}

// k counts from 1, so 3 - k is the other picture of the pair: 1 gives 2 and 2 gives 1.
void TestPictures::listGivesStoredPicture() {
    QFETCH(bool, switches);
    QFETCH(int, k);
    const PictureList list = switches ? makeSwitchList() : makeLampList();
    const QImage& stored = switches ? (k == 1 ? assets::openSwitch() : assets::closedSwitch())
                                    : (k == 1 ? assets::darkLamp() : assets::litLamp());
    // Taken before the other picture is asked for, and again after it, so that a list whose answer
    // depended on the previous request would show.
    const QImage first = list.picture(k).toImage();
    (void)list.picture(3 - k); // the other one in between changes nothing
    const QImage again = list.picture(k).toImage();
    for (const QImage& answer : {first, again}) {
        // Checked on the answer itself, because rgb() in the next comparison would drop any
        // transparency the list had added.
        QVERIFY(!answer.hasAlphaChannel());
        QCOMPARE(rgb(answer), stored);
    }
    // The two pictures of a list differ.
    QVERIFY(rgb(list.picture(3 - k).toImage()) != stored);
}

// 0 and 3 are the direct neighbours of the valid indices 1 and 2, so a list counting from 0 or one
// picture too long is caught. The other two are a negative and a large index.
void TestPictures::listRejectsOtherIndices_data() {
    QTest::addColumn<int>("k");
    QTest::newRow("0") << 0;
    QTest::newRow("3") << 3;
    QTest::newRow("-1") << -1;
    QTest::newRow("32767") << 32767;
}

void TestPictures::listRejectsOtherIndices() {
    QFETCH(int, k);
    const PictureList list = makeLampList();
    // Passes only if std::out_of_range or a type derived from it is thrown; returning a picture,
    // even an empty one, fails.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.picture(k));
}

// Creates the application object before any test runs, which QPixmap, QIcon and QCursor need. The
// moc file is included below because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
