// The explanations and About windows worked out from their design's figures: places in
// twips, the committed pictures, the etched rule, the labels' texts, fonts and colours,
// the link's hand pixel by pixel; buttons as the toolkit draws a default button.
#include "info_design.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStringList>
#include <QUrl>

#include <array>

#include "design.h"

namespace luventa::design {

namespace {

const QColor kWhite = colourValue(0x00FFFFFF);

QImage whiteClientArea(int widthTwips, int heightTwips) {
    QImage image(px(widthTwips), px(heightTwips), QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

// The window's one button: the default button, holding the focus while its window is
// active.
Button defaultButton(Standing standing) {
    const bool active = standing == Standing::Active;
    return {.isDefault = active, .focused = active, .active = active};
}

// A label: opaque white, its caption from the top left, wrapped at blanks onto further
// lines within its width and cut off at its bottom edge.
void drawLabel(QPainter& painter, const QRect& place, const QString& caption, const QFont& font,
               const QColor& colour) {
    painter.fillRect(place, kWhite);
    const QFontMetrics metrics(font);
    QStringList lines;
    for (const QString& word : caption.split(u' ')) {
        const QString longer = lines.isEmpty() ? word : lines.last() + u' ' + word;
        if (!lines.isEmpty() && metrics.horizontalAdvance(longer) <= place.width())
            lines.last() = longer;
        else
            lines << word;
    }
    painter.save();
    painter.setClipRect(place);
    painter.setFont(font);
    painter.setPen(colour);
    // The toolkit spaces the lines as the font asks.
    painter.drawText(place, Qt::AlignLeft | Qt::AlignTop, lines.join(u'\n'));
    painter.restore();
}

// A drawn line between two end points in twips, `width` pixels thick.
void drawLine(QPainter& painter, QPoint from, QPoint to, int width, const QColor& colour) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(at(from.x(), from.y()), at(to.x(), to.y()));
}

} // namespace

QImage helpWindow(Standing standing) {
    QImage image = whiteClientArea(7575, 4440);
    QPainter painter(&image);
    painter.drawImage(0, 0, committedPicture(QStringLiteral("explanations")));
    drawButton(painter, box(6240, 3960, 1215, 375), QStringLiteral("Понятно!"),
               defaultButton(standing));
    return image;
}

QImage aboutWindow(const QString& linkCaption, Standing standing) {
    QImage image = whiteClientArea(6150, 4740);
    QPainter painter(&image);
    painter.drawImage(0, 0, committedPicture(QStringLiteral("emblem")));

    // Back to front: the lines, Label1, Label2, Label3, then the button.
    drawLine(painter, {105, 3540}, {5654, 3540}, 2, kWhite);                 // Line1(0)
    drawLine(painter, {90, 3525}, {6000, 3525}, 1, colourValue(0x00808080)); // Line1(1)
    const QColor text = QApplication::palette().color(
        standing == Standing::Active ? QPalette::Active : QPalette::Inactive, QPalette::WindowText);
    drawLabel(painter, box(240, 3600, 4335, 855),
              QStringLiteral("Назначение программы - наглядная иллюстрация принципа передачи на "
                             "расстояние 8-ми бит (1-го байта) информации, а также принципа "
                             "кодирования символов и цветов."),
              dialogFont(), text);
    drawLabel(painter, box(240, 4440, 3135, 255), QStringLiteral("Для школьников и абитуриентов."),
              dialogFont(), text);
    drawLabel(painter, box(3720, 4440, 2415, 255), linkCaption, dialogFont(true),
              colourValue(0x00FF0000));
    drawButton(painter, box(4680, 3720, 1260, 345), QStringLiteral("OK"), defaultButton(standing));
    return image;
}

QString configuredWebsite() {
    return QStringLiteral(LUVENTA_CONFIGURED_WEBSITE);
}

QString websiteCaption() {
    const QUrl address(configuredWebsite());
    return address.scheme() + QStringLiteral(":\\\\") + address.host();
}

QImage linkCursor() {
    // '.' transparent, W white, S light grey, G grey, K black, N dark blue, B blue.
    static constexpr std::array<const char*, 32> rows = {
        "................................", // 0
        "............GG..................", // 1
        "...........GWSK.................", // 2
        "...........GWSK.................", // 3
        "...........GWSK.................", // 4
        "...........GWSK.................", // 5
        "...........GWSKGG...............", // 6
        "...........GWSKWSKGG............", // 7
        "...........GWSKWSKWSK...........", // 8
        "...........GWSKWSKWSKGG.........", // 9
        ".....GGK...GWSKWSKWSKWSK........", // 10
        ".....GWSK..GWWGWWGWSKWSK........", // 11
        "......GWSK.GWWWWWWWWGWSK........", // 12
        "......GWWSKKWWWWWWWWWWSK........", // 13
        ".......GWWSSWWWWWWWWWWSK........", // 14
        ".......GWWWWWWWWWWWWWWSK........", // 15
        "........GWWWWWWWWWWWWWSK........", // 16
        "........GWWWWWWWWWWWWSK.........", // 17
        ".........GWWWWWWWWWWWSK.........", // 18
        ".........GWWWWWWWWWWWSK.........", // 19
        "..........GWWWWWWWWWSK..........", // 20
        "...........GWWWWWWWWSK..........", // 21
        "............GWWWWWWSK...........", // 22
        "............GWWWWWWSK...........", // 23
        "............NNKKKKKKK...........", // 24
        "...........NBBNNNNNNNK..........", // 25
        "...........NBBNNNNNNNK..........", // 26
        "...........NBBNNNNNNNK..........", // 27
        "...........NBBNNNNNNNK..........", // 28
        "...........NBBNNNNNNNK..........", // 29
        "................................", // 30
        "................................", // 31
    };
    auto colour = [](char c) -> QRgb {
        switch (c) {
        case 'W':
            return colourValue(0x00FFFFFF);
        case 'S':
            return colourValue(0x00C0C0C0);
        case 'G':
            return colourValue(0x00808080);
        case 'K':
            return colourValue(0x00000000);
        case 'N':
            return colourValue(0x00800000);
        case 'B':
            return colourValue(0x00FF0000);
        default:
            return qRgba(0, 0, 0, 0);
        }
    };
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, colour(rows[static_cast<std::size_t>(y)][x]));
    return image;
}

} // namespace luventa::design
