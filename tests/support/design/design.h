// The oracle of the picture tests: the windows as their design draws them, worked out from
// the design's own figures (places in twips, line ends and widths, colours) and from the
// committed picture files, never from the program's code. Text is drawn here with the font
// that the design names, so a font's version changes both sides alike.
#pragma once

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>

namespace luventa::design {

// The design's unit: 15 twips make one pixel at 96 dpi; between pixels, the nearer one.
constexpr int px(int twips) {
    return (2 * twips + 15) / 30;
}
constexpr QPoint at(int x, int y) {
    return {px(x), px(y)};
}
constexpr QRect box(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

// A colour value of the design, 0x00BBGGRR (red in the low byte).
constexpr QRgb colourValue(unsigned value) {
    return qRgb(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// A committed picture file, decoded: ARGB where the file has transparency, else opaque
// RGB; `path` is relative to the source tree.
inline QImage sourcePicture(const QString& path) {
    QImage image(QStringLiteral(LUVENTA_SOURCE_DIR "/") + path);
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                         : QImage::Format_RGB32);
}

// A picture of assets/pictures by its name, as committed.
inline QImage committedPicture(const QString& name) {
    return sourcePicture(QStringLiteral("assets/pictures/%1.png").arg(name));
}

// The program's icon as committed for the desktop, `size` x `size`.
inline QImage iconFile(int size) {
    return sourcePicture(
        QStringLiteral("assets/icons/hicolor/%1x%1/apps/org.luventa.Luventa.png").arg(size));
}

// The faces as the design names them. "Arial" resolves to Liberation Sans through
// fontconfig; the toolkit's default dialog font is 8.25 pt Liberation Sans here.
inline QFont font(const QString& face, qreal points, bool bold = false) {
    QFont f(face);
    f.setPointSizeF(points); // the constructor would cut 27.75 to 27
    f.setBold(bold);
    return f;
}
inline QFont arial(qreal points, bool bold = false) {
    return font(QStringLiteral("Arial"), points, bold);
}
inline QFont dialogFont(bool bold = false) {
    return font(QStringLiteral("Liberation Sans"), 8.25, bold);
}

// A command button's look is the toolkit's: its own primitive, given the design's place and
// caption in the dialog font, and the button's state. Outside the active window the
// toolkit marks no button as the default one.
struct Button {
    bool isDefault = false;
    bool focused = false;
    bool active = true; // its window is the active one
};
inline void drawButton(QPainter& painter, const QRect& place, const QString& caption,
                       Button button) {
    QStyleOptionButton option;
    option.rect = place;
    option.text = caption;
    option.palette = QGuiApplication::palette();
    if (!button.active)
        option.palette.setCurrentColorGroup(QPalette::Inactive);
    option.fontMetrics = QFontMetrics(dialogFont());
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    if (button.active)
        option.state |= QStyle::State_Active;
    if (button.focused)
        option.state |= QStyle::State_HasFocus;
    option.features = QStyleOptionButton::AutoDefaultButton;
    if (button.isDefault)
        option.features |= QStyleOptionButton::DefaultButton;
    painter.save();
    painter.setFont(dialogFont());
    QApplication::style()->drawControl(QStyle::CE_PushButton, &option, &painter);
    painter.restore();
}

// Empty when the two images are equal; else what differs, with both images and a map of
// the differences written where the message says, for a person to look at. Where either
// image has transparency, the alpha counts too.
inline QString differences(const QImage& shown, const QImage& designed, const QString& name) {
    const bool alpha = shown.hasAlphaChannel() || designed.hasAlphaChannel();
    const QImage::Format format = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QColor::NameFormat named = alpha ? QColor::HexArgb : QColor::HexRgb;
    const QImage a = shown.convertToFormat(format);
    const QImage b = designed.convertToFormat(format);
    if (a.size() != b.size())
        return QStringLiteral("%1: shown %2 x %3, designed %4 x %5")
            .arg(name)
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    QImage map(a.size(), QImage::Format_RGB32);
    map.fill(Qt::white);
    QRect bounds;
    int count = 0;
    QStringList first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                map.setPixel(x, y, qRgb(255, 0, 0));
                bounds |= QRect(x, y, 1, 1);
                if (++count <= 5)
                    first << QStringLiteral("(%1, %2) shown %3, designed %4")
                                 .arg(x)
                                 .arg(y)
                                 .arg(QColor::fromRgba(a.pixel(x, y)).name(named),
                                      QColor::fromRgba(b.pixel(x, y)).name(named));
            }
    if (count == 0)
        return {};
    const QString folder = QDir::temp().filePath(QStringLiteral("luventa-pictures"));
    QDir().mkpath(folder);
    const QString stem = QDir(folder).filePath(QString(name).replace(
        QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_")));
    a.save(stem + QStringLiteral("-shown.png"));
    b.save(stem + QStringLiteral("-designed.png"));
    map.save(stem + QStringLiteral("-differences.png"));
    return QStringLiteral("%1: %2 pixels differ within (%3, %4) %5 x %6: %7; see %8-*.png")
        .arg(name)
        .arg(count)
        .arg(bounds.x())
        .arg(bounds.y())
        .arg(bounds.width())
        .arg(bounds.height())
        .arg(first.join(QStringLiteral("; ")), stem);
}

} // namespace luventa::design

// Fails the test with what differs.
#define LUVENTA_COMPARE_PICTURE(shown, designed, name)                                             \
    do {                                                                                           \
        const QString luventaDifferences = luventa::design::differences(shown, designed, name);    \
        QVERIFY2(luventaDifferences.isEmpty(), qPrintable(luventaDifferences));                    \
    } while (false)
