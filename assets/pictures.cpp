// The pictures come from PNG files painted by tools/make_pictures, built into the program
// as Qt resources in raw pixels (tools/picture_pixels); the About window's hand cursor is
// its pixel table below. Each is loaded at its first use and kept for the whole run.
#include "pictures.h"

#include <QPixmap>
#include <QResource>
#include <QtEndian>

#include <array>

namespace luventa::assets {

namespace {

// Resource pictures come back in a fixed format. Their resources hold the width and the
// height, then ARGB32 pixels row by row, all 32-bit little-endian numbers: no image
// reader, which at start would cost more than all the rest of the pictures.
QImage resourcePicture(const char* name, QImage::Format format) {
    const QByteArray data =
        QResource(QStringLiteral(":/luventa/pictures/%1.pixels").arg(QLatin1String(name)))
            .uncompressedData();
    const int width = data.size() >= 8 ? qFromLittleEndian<qint32>(data.constData()) : 0;
    const int height = data.size() >= 8 ? qFromLittleEndian<qint32>(data.constData() + 4) : 0;
    const qsizetype rowBytes = qsizetype{4} * width;
    if (width <= 0 || height <= 0 || data.size() != 8 + rowBytes * height) {
        Q_ASSERT_X(false, "resourcePicture", name);
        return {};
    }
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        qFromLittleEndian<quint32>(data.constData() + 8 + rowBytes * y, width, image.scanLine(y));
    return image.convertToFormat(format);
}

QImage opaquePicture(const char* name) {
    return resourcePicture(name, QImage::Format_RGB32);
}

// The link cursor, row by row: '.' transparent, W white, S light grey, G grey, K black,
// N dark blue, B blue. The hot spot is the fingertip, column 12 of row 1.
constexpr std::array<const char*, 32> kLinkCursorRows = {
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

QRgb linkCursorColour(char c) {
    switch (c) {
    case 'W':
        return qRgb(255, 255, 255);
    case 'S':
        return qRgb(192, 192, 192);
    case 'G':
        return qRgb(128, 128, 128);
    case 'K':
        return qRgb(0, 0, 0);
    case 'N':
        return qRgb(0, 0, 128);
    case 'B':
        return qRgb(0, 0, 255);
    default:
        return qRgba(0, 0, 0, 0);
    }
}

QImage paintLinkCursor() {
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        const char* row = kLinkCursorRows[static_cast<std::size_t>(y)];
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, linkCursorColour(row[x]));
    }
    return image;
}

} // namespace

const QImage& openSwitch() {
    static const QImage image = opaquePicture("open_switch");
    return image;
}
const QImage& closedSwitch() {
    static const QImage image = opaquePicture("closed_switch");
    return image;
}
const QImage& darkLamp() {
    static const QImage image = opaquePicture("dark_lamp");
    return image;
}
const QImage& litLamp() {
    static const QImage image = opaquePicture("lit_lamp");
    return image;
}
const QImage& hintBubble() {
    static const QImage image = opaquePicture("hint_bubble");
    return image;
}
const QImage& explanationsPicture() {
    static const QImage image = opaquePicture("explanations");
    return image;
}
const QImage& emblemPicture() {
    static const QImage image = opaquePicture("emblem");
    return image;
}

const QImage& handPointerImage() {
    static const QImage image = resourcePicture("hand_pointer", QImage::Format_ARGB32);
    return image;
}
const QImage& linkCursorImage() {
    static const QImage image = paintLinkCursor();
    return image;
}
const QImage& windowIconImage(int size) {
    static const QImage small = opaquePicture("icon_16");
    static const QImage large = opaquePicture("icon_32");
    return size == 16 ? small : large;
}

// Cursors and the icon hold pixmaps, which need the application object: they are made at
// the first call and deliberately never destroyed, so none outlives the application.
QCursor handPointer() {
    static const auto* cursor = new QCursor(QPixmap::fromImage(handPointerImage()), 16, 16);
    return *cursor;
}
QCursor linkCursor() {
    static const auto* cursor = new QCursor(QPixmap::fromImage(linkCursorImage()), 12, 1);
    return *cursor;
}
QIcon windowIcon() {
    static const QIcon* icon = [] {
        auto* made = new QIcon;
        made->addPixmap(QPixmap::fromImage(windowIconImage(16)));
        made->addPixmap(QPixmap::fromImage(windowIconImage(32)));
        return made;
    }();
    return *icon;
}

} // namespace luventa::assets
