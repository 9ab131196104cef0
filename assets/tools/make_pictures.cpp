// Paints the program's pictures once and writes them into the assets folder, where the
// build embeds them. Not part of the program: run by hand after changing a picture, and
// by the tests, which compare what it paints with the committed files.
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
// The picture lists treat this colour as transparent, so no list picture may hold it.
const QRgb kMaskColour = qRgb(192, 192, 192);

QImage whiteCanvas(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

// Anti-aliased greys can land on the mask colour; move such a pixel one step darker.
void avoidMaskColour(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xffffff) == (kMaskColour & 0xffffff))
                line[x] = qRgb(191, 191, 191);
        }
    }
}

// Images from character tables: each character names a colour, '.' is transparent.
QImage fromTable(const std::vector<const char*>& rows, const std::map<char, QRgb>& colours,
                 QRgb background) {
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(std::strlen(rows.front()));
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(background);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto c = colours.find(rows[static_cast<std::size_t>(y)][x]);
            if (c != colours.end())
                image.setPixel(x, y, c->second);
        }
    }
    return image;
}

// ---- Switches -------------------------------------------------------------------------

// A push switch: wires on rows 23 and 24, a lever from the pivot at the end of the left
// wire, a hollow knob standing on the lever, and the contact post on columns 38 and 39.
struct SwitchShape {
    QPointF leverEnd;     // centre of the lever's free end
    QPoint knobUpperLeft; // the knob's two upper corners
    QPoint knobUpperRight;
    int postTop;  // first row of the contact post
    int firstRow; // rows above it stay white
};

QImage paintSwitch(const SwitchShape& shape) {
    QImage image = whiteCanvas(49, 41);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    // Rows 26 and below stay white, and so do the rows above the knob's top.
    p.setClipRect(QRect(0, shape.firstRow, 49, 26 - shape.firstRow));

    // Wires and post are on whole pixels.
    p.fillRect(QRect(0, 23, 9, 2), kBlack);   // left wire, x 0..8
    p.fillRect(QRect(38, 23, 11, 2), kBlack); // right wire, x 38..48
    p.fillRect(QRect(38, shape.postTop, 2, 25 - shape.postTop), kBlack);

    // The lever, 3 pixels thick, in a frame along its length: s along it, t across it
    // (upwards), both from the pivot.
    const QPointF pivot(8.5, 24.0);
    const QPointF along = shape.leverEnd - pivot;
    const double length = std::hypot(along.x(), along.y());
    const QPointF u = along / length;
    const QPointF n(u.y(), -u.x());
    auto at = [&](double s, double t) { return pivot + s * u + t * n; };
    const double half = 1.5;
    p.drawPolygon(QPolygonF{at(0, -half), at(length, -half), at(length, half), at(0, half)});

    // The knob: from the lever's upper side up to its upper corners.
    auto project = [&](QPoint corner) {
        const QPointF d = QPointF(corner) + QPointF(0.5, 0.5) - pivot;
        return QPointF(d.x() * u.x() + d.y() * u.y(), d.x() * n.x() + d.y() * n.y());
    };
    const QPointF a = project(shape.knobUpperLeft);
    const QPointF b = project(shape.knobUpperRight);
    const double s0 = a.x() - 0.5;
    const double s1 = b.x() + 0.5;
    const double top = (a.y() + b.y()) / 2 + 0.5;
    const double side = 2.0;
    p.drawPolygon(QPolygonF{at(s0, half - 0.5), at(s1, half - 0.5), at(s1, top), at(s0, top)});
    p.setBrush(kWhite);
    p.drawPolygon(QPolygonF{at(s0 + side, half), at(s1 - side, half), at(s1 - side, top - side),
                            at(s0 + side, top - side)});
    p.end();
    avoidMaskColour(image);
    return image;
}

QImage openSwitch() {
    return paintSwitch({QPointF(40.5, 8.5), QPoint(15, 11), QPoint(24, 6), 20, 5});
}

QImage closedSwitch() {
    return paintSwitch({QPointF(43.5, 17.5), QPoint(18, 13), QPoint(29, 11), 15, 11});
}

// ---- Lamps ----------------------------------------------------------------------------

// The lamp symbol: a ring 33 pixels across with an X from ring to ring.
QImage paintLamp(const QColor& ink, const QBrush& inside, const QColor& besideX) {
    QImage image = whiteCanvas(33, 33);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(16.5, 16.5);
    const double ringRadius = 15.5; // centre of the 2-pixel ring: its outer edge touches the edges

    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawEllipse(centre, ringRadius, ringRadius);

    QPainterPath disc;
    disc.addEllipse(centre, ringRadius, ringRadius);
    p.setClipPath(disc);
    const double reach = ringRadius / std::sqrt(2.0);
    const QLineF diagonals[] = {
        {centre - QPointF(reach, reach), centre + QPointF(reach, reach)},
        {centre + QPointF(reach, -reach), centre + QPointF(-reach, reach)},
    };
    if (besideX.isValid()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(besideX, 6.0, Qt::SolidLine, Qt::FlatCap));
        for (const auto& d : diagonals)
            p.drawLine(d);
        p.setRenderHint(QPainter::Antialiasing);
    }
    p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::FlatCap));
    for (const auto& d : diagonals)
        p.drawLine(d);
    p.setClipping(false);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 2.0));
    p.drawEllipse(centre, ringRadius, ringRadius);
    p.end();
    avoidMaskColour(image);
    return image;
}

QImage darkLamp() {
    return paintLamp(QColor(0, 0, 162), QColor(168, 189, 255), QColor(174, 193, 254));
}

QImage litLamp() {
    // Pale yellow, a little darker towards the bottom, with a soft highlight up top.
    QImage inside(33, 33, QImage::Format_RGB32);
    {
        QLinearGradient glow(0, 3, 0, 30);
        glow.setColorAt(0, QColor(255, 241, 192));
        glow.setColorAt(1, QColor(255, 234, 170));
        QPainter p(&inside);
        p.fillRect(inside.rect(), glow);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient highlight(QPointF(16.5, 8.5), 5.5);
        highlight.setColorAt(0, QColor(255, 255, 255, 255));
        highlight.setColorAt(0.35, QColor(255, 255, 255, 200));
        highlight.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(highlight);
        p.drawEllipse(QPointF(16.5, 8.5), 5.5, 5.5);
        // A faint light speck low in the bulb.
        p.fillRect(QRect(15, 25, 1, 2), QColor(255, 243, 204));
    }
    return paintLamp(QColor(255, 0, 0), QBrush(inside), QColor());
}

// ---- Hint bubble ----------------------------------------------------------------------

QFont hintFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);                               // capitals 9 px, small letters 7 px
    font.setHintingPreference(QFont::PreferFullHinting); // crisp stems, as the body text
    return font;
}

// Draws text so that its ink is centred on centreX, with its baseline below row baseRow.
void drawCentred(QPainter& p, const QString& text, double centreX, int baseRow) {
    QImage probe(256, 40, QImage::Format_ARGB32);
    probe.fill(Qt::transparent);
    {
        QPainter q(&probe);
        q.setFont(p.font());
        q.setPen(kBlack);
        q.drawText(20, 30, text);
    }
    int left = probe.width();
    int right = -1;
    for (int y = 0; y < probe.height(); ++y) {
        for (int x = 0; x < probe.width(); ++x) {
            if (qAlpha(probe.pixel(x, y)) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    const double inkCentre = (left + right + 1) / 2.0 - 20;
    p.drawText(QPointF(std::round(centreX + 0.5 - inkCentre), baseRow + 1), text);
}

QImage hintBubble() {
    QImage image = whiteCanvas(128, 95);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The outline runs between pixel lines, so on straight edges it covers two of them by
    // half: columns 2-3 and 125-126, rows 1-2 and 54-55.
    const double left = 3, right = 126, top = 2, bottom = 55;
    const double rx = 20, ry = 9; // each corner's arc
    const QPointF tailRight(54.5, bottom), tip(57.5, 92.5), tailLeft(23, bottom);

    QPainterPath bubble;
    bubble.moveTo(left + rx, top);
    bubble.lineTo(right - rx, top);
    bubble.arcTo(QRectF(right - 2 * rx, top, 2 * rx, 2 * ry), 90, -90);
    bubble.lineTo(right, bottom - ry);
    bubble.arcTo(QRectF(right - 2 * rx, bottom - 2 * ry, 2 * rx, 2 * ry), 0, -90);
    bubble.lineTo(tailRight);
    bubble.lineTo(tip);
    bubble.lineTo(tailLeft);
    bubble.arcTo(QRectF(left, bottom - 2 * ry, 2 * rx, 2 * ry), 270, -90);
    bubble.lineTo(left, top + ry);
    bubble.arcTo(QRectF(left, top, 2 * rx, 2 * ry), 180, -90);
    bubble.closeSubpath();

    p.setBrush(QColor(255, 220, 220));
    QPen outline(kBlack, 1.0);
    outline.setJoinStyle(Qt::MiterJoin);
    outline.setMiterLimit(4);
    p.setPen(outline);
    p.drawPath(bubble);

    p.setFont(hintFont());
    p.setPen(QColor(255, 0, 0));
    drawCentred(p, QStringLiteral("Начните"), 63, 22);
    drawCentred(p, QStringLiteral("с этой кнопки!"), 63, 42);
    p.end();
    return image;
}

// ---- Hand pointer ---------------------------------------------------------------------

// A hand pointing up, over the switch pictures; its hot spot is the centre of the picture.
QImage handPointer() {
    // Y skin, G grey, S silver, K black, N dark blue, L light blue, B blue.
    const std::vector<const char*> rows = {
        "................................", // 0
        "................................", "................................",
        "................................", "................................",
        "..............GG................", // 5
        ".............GYSK...............", ".............GYSK...............",
        ".............GYSK...............", ".............GYSK...............",
        ".............GYSKGG.............", // 10
        ".............GYSKYSKGG..........", ".............GYSKYSKYSK.........",
        ".............GYSKYSKYSKGG.......", ".......GGK...GYSKYSKYSKYSK......",
        ".......GYSK..GYYGYYGYSKYSK......", // 15
        "........GYSK.GYYYYYYYYYYSK......", ".........GYSKKYYYYYYYYYYSK......",
        ".........GYYSSYYYYYYYYYYSK......", "..........GYYYYYYYYYYYYYSK......",
        "..........GYYYYYYYYYYYYYSK......", // 20
        "...........GYYYYYYYYYYYSK.......", "...........GYYYYYYYYYYYSK.......",
        "............GYYYYYYYYYSK........", "............GYYYYYYYYYSK........",
        ".............GYYYYYYYSK.........", // 25
        "..............GYYYYYYSK.........", "..............GYYYYYYSK.........",
        "..............NNKKKKKKK.........", ".............NLLBBBBBBBK........",
        ".............NLLBBBBBBBK........", // 30
        ".............NLLBBBBBBBK........",
    };
    const std::map<char, QRgb> colours = {
        {'Y', qRgb(255, 226, 177)}, {'G', qRgb(128, 128, 128)}, {'S', qRgb(192, 192, 192)},
        {'K', qRgb(0, 0, 0)},       {'N', qRgb(0, 0, 150)},     {'L', qRgb(37, 37, 255)},
        {'B', qRgb(0, 0, 185)},
    };
    return fromTable(rows, colours, qRgba(0, 0, 0, 0));
}

// ---- Window icon ----------------------------------------------------------------------

// "0/1" on pale cyan in a blue frame; '#' ink, '+' a half tone that rounds the curves.
const QRgb kIconInk = qRgb(32, 32, 32);
const QRgb kIconPaper = qRgb(212, 255, 255);
const QRgb kIconHalf = qRgb(122, 144, 144);

QImage icon32() {
    const std::vector<const char*> rows = {
        "................................", // 0
        "................................", "................................",
        "................................", "................................",
        "................................", // 5
        "................................", ".....+####+.....................",
        "....##+..+##.......##...........", "...+##....##+......##...........",
        "...###....###.....##....###.....", // 10
        "...###....###.....##...+###.....", "...###....###.....##..#####.....",
        "...###....###....##..#+.###.....", "...###....###....##.....###.....",
        "...###....###....##.....###.....", // 15
        "...###....###...##......###.....", "...###....###...##......###.....",
        "...###....###...##......###.....", "...###....###..##.......###.....",
        "...+##....##+..##.......###.....", // 20
        "....##+..+##...##.......###.....", ".....+####+...##........###.....",
        "..............##........###.....", ".......................+###+....",
        ".....................########...", // 25
        "................................", "................................",
        "................................", "................................",
        "................................", // 30
        "................................",
    };
    QImage image = fromTable(rows, {{'#', kIconInk}, {'+', kIconHalf}}, kIconPaper);
    // Two-line frame: top and right darker than left and bottom.
    for (int i = 0; i < 32; ++i) {
        image.setPixel(i, 31, qRgb(37, 219, 255)); // outer bottom
        image.setPixel(0, i, qRgb(37, 219, 255));  // outer left
        image.setPixel(i, 0, qRgb(37, 170, 255));  // outer top
        image.setPixel(31, i, qRgb(37, 170, 255)); // outer right
    }
    for (int i = 1; i < 31; ++i) {
        image.setPixel(i, 30, qRgb(107, 255, 255)); // inner bottom
        image.setPixel(1, i, qRgb(107, 255, 255));  // inner left
        image.setPixel(i, 1, qRgb(142, 212, 255));  // inner top
        image.setPixel(30, i, qRgb(142, 212, 255)); // inner right
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage icon16() {
    const std::vector<const char*> rows = {
        "................", // 0
        "................", "................", "..###...........", ".##.##...#......",
        ".##.##...#......", // 5
        ".##.##..#....#..", ".##.##..#...##..", ".##.##..#..###..", ".##.##..#...##..",
        "..###..#....##..", // 10
        ".......#....##..", "............##..", "...........####.", "................",
        "................", // 15
    };
    QImage image = fromTable(rows, {{'#', kIconInk}}, kIconPaper);
    for (int i = 0; i < 16; ++i) {
        image.setPixel(0, i, qRgb(177, 255, 255));  // left
        image.setPixel(i, 15, qRgb(142, 255, 255)); // bottom
        image.setPixel(i, 0, qRgb(107, 198, 255));  // top
        image.setPixel(15, i, qRgb(107, 198, 255)); // right
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

// An .ico with BMP images up to 48 pixels and a PNG image for 256, as Windows reads them.
QByteArray icoFile(const std::vector<QImage>& images) {
    QByteArray out;
    auto put16 = [&](quint16 v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    auto put32 = [&](quint32 v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the ICO writer packs little-endian");

    std::vector<QByteArray> bodies;
    for (const QImage& source : images) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        QByteArray body;
        if (image.width() >= 256) {
            QBuffer buffer(&body);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
        } else {
            const int w = image.width();
            const int h = image.height();
            const int maskStride = ((w + 31) / 32) * 4;
            const qsizetype rowBytes = qsizetype{w} * 4;
            const qsizetype maskBytes = qsizetype{maskStride} * h;
            QByteArray header(40, '\0');
            qToLittleEndian<quint32>(40, header.data());
            qToLittleEndian<qint32>(w, header.data() + 4);
            qToLittleEndian<qint32>(2 * h, header.data() + 8); // colour and mask
            qToLittleEndian<quint16>(1, header.data() + 12);
            qToLittleEndian<quint16>(32, header.data() + 14);
            qToLittleEndian<quint32>(rowBytes * h + maskBytes, header.data() + 20);
            body += header;
            for (int y = h - 1; y >= 0; --y) // bottom-up BGRA, which is ARGB32 in memory
                body.append(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes);
            body += QByteArray(maskBytes, '\0'); // every pixel opaque
        }
        bodies.push_back(body);
    }

    put16(0);
    put16(1); // icon
    put16(static_cast<quint16>(images.size()));
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int w = images[i].width();
        out.append(static_cast<char>(w >= 256 ? 0 : w));
        out.append(static_cast<char>(w >= 256 ? 0 : images[i].height()));
        out.append('\0'); // no palette
        out.append('\0');
        put16(1);
        put16(32);
        put32(static_cast<quint32>(bodies[i].size()));
        put32(offset);
        offset += static_cast<quint32>(bodies[i].size());
    }
    for (const auto& body : bodies)
        out += body;
    return out;
}

// ---- Explanations picture -------------------------------------------------------------

enum class Style { Body, Emphasis, Value0, Value1, SerifPunct };

struct Run {
    Style style;
    const char* text;
};

struct TextLine {
    int baseRow;   // lowest row of the letters without descenders
    int firstInkX; // column of the first non-white pixel
    std::vector<Run> runs;
    double blankExtra = 0; // pixels added to every blank, to fill a line to its end
};

QFont styleFont(Style style) {
    if (style == Style::Body || style == Style::Emphasis) {
        // Liberation Sans hinted at 14 px on a 13-px horizontal grid: capitals 10 px and
        // small letters 7 px tall at the advance widths of 10 pt, so the lines fit.
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(14);
        font.setStretch(95);
        font.setHintingPreference(QFont::PreferFullHinting);
        font.setBold(style == Style::Emphasis);
        return font;
    }
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(14); // capitals 10 px, small letters 7 px
    font.setBold(style != Style::SerifPunct);
    return font;
}

QColor styleColour(Style style) {
    switch (style) {
    case Style::Value0:
        return {51, 51, 153};
    case Style::Value1:
        return {255, 0, 0};
    default:
        return kBlack;
    }
}

int firstInkColumn(const QImage& image) {
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return x;
        }
    }
    return -1;
}

void drawRuns(QPainter& p, QPointF origin, const TextLine& line) {
    double x = origin.x();
    for (const Run& run : line.runs) {
        QFont font = styleFont(run.style);
        font.setWordSpacing(line.blankExtra);
        const QString text = QString::fromUtf8(run.text);
        p.setFont(font);
        p.setPen(styleColour(run.style));
        p.drawText(QPointF(x, origin.y()), text);
        x += QFontMetricsF(font).horizontalAdvance(text);
    }
}

QImage explanations() {
    using S = Style;
    const std::vector<TextLine> lines = {
        {28,
         9,
         {{S::Body, "Данная схема позволяет передавать "},
          {S::Emphasis, "8 бит"},
          {S::Body, " информации одновременно ("},
          {S::Emphasis, "1 байт"},
          {S::Body, "),"}}},
        {44, 9, {{S::Body, "что дает 256 возможных комбинаций нулей и единиц."}}},
        {76, 9, {{S::Body, "Каждая линия (разряд) передает 1 бит, характеризующий два возможных"}}},
        {92, 9, {{S::Body, "состояния:"}}},
        {109,
         9,
         {{S::Value0, "0 "},
          {S::SerifPunct, "("},
          {S::Value0, "Ложь"},
          {S::SerifPunct, " , "},
          {S::Value0, "False"},
          {S::SerifPunct, ")"},
          {S::Body, "  или  "},
          {S::Value1, "1 "},
          {S::SerifPunct, "("},
          {S::Value1, "Истина"},
          {S::SerifPunct, " , "},
          {S::Value1, "True"},
          {S::SerifPunct, ")"},
          {S::Body, "."}},
         2.4}, // wider blanks bring its end to x = 269
        {141,
         9,
         {{S::Body, "Восемь линий образуют 8-ми разрядную "},
          {S::Emphasis, "шину данных"},
          {S::Body, "."}}},
        {173,
         9,
         {{S::Body, "Результирующее число, которое передается по шине данных, определяется"}}},
        {190,
         9,
         {{S::Body, "как сумма весов установленных в "},
          {S::Value1, "1"},
          {S::Body, " разрядов. Веса разрядов, сброшенных"}}},
        {207, 8, {{S::Body, "в "}, {S::Value0, "0"}, {S::Body, ", не учитываются."}}},
        {239,
         9,
         {{S::Body, "Каждому передаваемому числу соответствует один символ и один цвет. Таким"}}},
        {255,
         9,
         {{S::Body, "образом, одним байтом можно закодировать 256 символов или 256 цветов."}}},
    };

    QImage image = whiteCanvas(505, 261);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const TextLine& line : lines) {
        // Lay the line out once on a scratch strip to find where its ink starts.
        QImage strip(600, 24, QImage::Format_ARGB32);
        strip.fill(Qt::transparent);
        {
            QPainter q(&strip);
            drawRuns(q, QPointF(20, 17), line);
        }
        const int shift = line.firstInkX - (firstInkColumn(strip) - 20);
        drawRuns(p, QPointF(shift, line.baseRow + 1), line);
    }
    p.end();
    return image;
}

// ---- Emblem picture -------------------------------------------------------------------

// The program's own mark: "0/1" on its pale square beside a byte on eight lines.
QImage emblem() {
    QImage image = whiteCanvas(385, 229);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The mark, the window icon's design drawn large.
    const QRectF square(34, 42, 144, 144);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(37, 170, 255));
    p.drawRoundedRect(square, 14, 14);
    p.setBrush(QColor(107, 235, 255));
    p.drawRoundedRect(square.adjusted(3, 3, -3, -3), 11, 11);
    p.setBrush(QColor(212, 255, 255));
    p.drawRoundedRect(square.adjusted(6, 6, -6, -6), 8, 8);

    QFont digits(QStringLiteral("Liberation Serif"));
    digits.setPixelSize(72);
    p.setFont(digits);
    p.setPen(QColor(32, 32, 32));
    const QFontMetricsF fm(digits);
    const double zeroW = fm.horizontalAdvance(QLatin1Char('0'));
    const double baseline = square.center().y() + fm.capHeight() / 2;
    p.drawText(QPointF(square.left() + 18, baseline - 4), QStringLiteral("0"));
    p.drawText(QPointF(square.right() - 18 - zeroW, baseline + 8), QStringLiteral("1"));
    p.setPen(QPen(QColor(32, 32, 32), 4.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(square.center().x() + 12, square.top() + 30),
               QPointF(square.center().x() - 12, square.bottom() - 26));

    // A byte on the bus: a supply rail and eight lines, each ending in a lamp, lit where
    // the bit is 1. The bits, top to bottom from D0, are those of the code of "Л" (203).
    const QColor wire(64, 64, 64);
    const double railX = 212, lampX = 332, firstY = 51, step = 18;
    p.setPen(QPen(QColor(0, 0, 162), 3.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(railX, firstY - 6), QPointF(railX, firstY + 7 * step + 6));
    const int code = 203;
    for (int bit = 0; bit < 8; ++bit) {
        const double y = firstY + bit * step;
        const bool on = ((code >> bit) & 1) != 0;
        p.setPen(QPen(wire, 2.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(railX, y), QPointF(lampX - 7, y));
        p.drawLine(QPointF(lampX + 7, y), QPointF(356, y));
        p.setPen(QPen(on ? QColor(255, 0, 0) : QColor(0, 0, 162), 2.0));
        p.setBrush(on ? QColor(255, 238, 180) : QColor(168, 189, 255));
        p.drawEllipse(QPointF(lampX, y), 6.5, 6.5);
        p.setBrush(Qt::NoBrush);
    }
    p.setPen(QPen(wire, 3.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(356, firstY - 6), QPointF(356, firstY + 7 * step + 6));
    p.end();
    return image;
}

// ---- Fonts ----------------------------------------------------------------------------

// The text is painted with these files of Liberation 1.07.4, as Debian's fonts-liberation
// installs them, and with no other font: Liberation 2 (fonts-liberation2, which office
// suites bring) has other outlines and hints under the same family names.
const QString kFontFolder = QStringLiteral("/usr/share/fonts/truetype/liberation/");
struct FontFile {
    const char* name;
    const char* sha256;
};
const FontFile kFontFiles[] = {
    {"LiberationSans-Regular.ttf",
     "f8ace1f892b2bd9dc1792ba7f097fa7588f84fed48321480e04de5390828221f"},
    {"LiberationSans-Bold.ttf", "361c61b82d575c5c35fd9157fda8b0194bcfcd0d88ea8521a4fb5dd53d33dddc"},
    {"LiberationSerif-Regular.ttf",
     "1c9c77c2cd0f3c2d2aeef53ea50a4d5d3d684ac73a431d7c70d7864887d194a3"},
    {"LiberationSerif-Bold.ttf",
     "af228b9de767e5162168e433351b3d0e086648219c6c12ed888fba0bda3694d5"},
};

// Names each font file that is missing or of another release, and the package to install.
bool fontFilesPresent() {
    QStringList faults;
    for (const FontFile& font : kFontFiles) {
        QFile file(kFontFolder + QLatin1String(font.name));
        QCryptographicHash sha256(QCryptographicHash::Sha256);
        if (!file.open(QIODevice::ReadOnly))
            faults << QStringLiteral("missing: %1").arg(file.fileName());
        else if (!sha256.addData(&file) || sha256.result().toHex() != font.sha256)
            faults << QStringLiteral("another release than 1.07.4: %1").arg(file.fileName());
    }
    if (faults.isEmpty())
        return true;
    std::fprintf(stderr,
                 "make_pictures: the pictures are painted with the Liberation fonts 1.07.4 of "
                 "Debian 12's package fonts-liberation (1:1.07.4-11), and these files are not "
                 "as that package installs them:\n");
    for (const QString& fault : faults)
        std::fprintf(stderr, "  %s\n", qPrintable(fault));
    std::fprintf(stderr, "Install them with: apt-get install fonts-liberation\n");
    return false;
}

// A fontconfig configuration that knows those files only and renders them as Debian does
// by default (grey antialiasing, slight hinting), whatever the user's own settings.
QByteArray fontConfiguration() {
    QString accepted;
    for (const FontFile& font : kFontFiles)
        accepted += QStringLiteral("<glob>%1%2</glob>").arg(kFontFolder, QLatin1String(font.name));
    return QString::fromLatin1(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>%1</dir>
  <selectfont>
    <rejectfont><glob>*</glob></rejectfont>
    <acceptfont>%2</acceptfont>
  </selectfont>
  <match target="pattern">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="autohint" mode="assign"><bool>false</bool></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
  </match>
</fontconfig>
)")
        .arg(kFontFolder, accepted)
        .toUtf8();
}

// ---- Output ---------------------------------------------------------------------------

bool save(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures ASSETS_DIR\n");
        return 2;
    }
    // Text is laid out for the screen's font resolution and hinted unless the screen is
    // scaled: fix both, whatever the caller's desktop or environment, and take the fonts
    // from a configuration of our own, so every run paints the same pixels.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    for (const char* name :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_SCALE_FACTOR_ROUNDING_POLICY",
          "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI", "QT_DPI_ADJUSTMENT_POLICY",
          "QT_QPA_PLATFORMTHEME", "QT_SUBPIXEL_AA_TYPE", "FONTCONFIG_SYSROOT"})
        qunsetenv(name);
    if (!fontFilesPresent())
        return 3;
    const QTemporaryDir fontDir;
    QFile fontConfig(fontDir.filePath(QStringLiteral("fonts.conf")));
    if (!fontDir.isValid() || !fontConfig.open(QIODevice::WriteOnly) ||
        fontConfig.write(fontConfiguration()) < 0 || !fontConfig.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(fontConfig.fileName()));
        return 1;
    }
    fontConfig.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(fontConfig.fileName()));
    QGuiApplication app(argc, argv);
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    const QString pictures = assets.filePath(QStringLiteral("pictures/"));

    bool ok = save(openSwitch(), pictures + "open_switch.png") &&
              save(closedSwitch(), pictures + "closed_switch.png") &&
              save(darkLamp(), pictures + "dark_lamp.png") &&
              save(litLamp(), pictures + "lit_lamp.png") &&
              save(hintBubble(), pictures + "hint_bubble.png") &&
              save(handPointer(), pictures + "hand_pointer.png") &&
              save(explanations(), pictures + "explanations.png") &&
              save(emblem(), pictures + "emblem.png");

    // The window icon, also the program's icon in the desktop's hicolor theme. Larger
    // sizes blow up the 16 or the 32 image by a whole factor, each pixel a square block,
    // so every stroke stays crisp and even: 48 is the 16 image three times over.
    const QImage small = icon16();
    const QImage large = icon32();
    std::vector<QImage> icoImages;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage& source = size % 32 == 0 ? large : small;
        const QImage image =
            source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        ok = ok && save(image, assets.filePath(QStringLiteral("icons/hicolor/%1x%1/apps/"
                                                              "org.luventa.Luventa.png")
                                                   .arg(size)));
        if (size != 64 && size != 128)
            icoImages.push_back(image);
    }
    QFile ico(assets.filePath(QStringLiteral("icons/luventa.ico")));
    ok = ok && ico.open(QIODevice::WriteOnly) && ico.write(icoFile(icoImages)) > 0;
    return ok ? 0 : 1;
}
