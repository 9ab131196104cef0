// Placeholder pictures of the right sizes until the real ones are drawn.
#include "assets/pictures.h"

#include <QPixmap>

namespace luventa::assets {

namespace {
QImage blank(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
} // namespace

const QImage& openSwitch() {
    static const QImage i = blank(49, 41);
    return i;
}
const QImage& closedSwitch() {
    static const QImage i = blank(49, 41);
    return i;
}
const QImage& darkLamp() {
    static const QImage i = blank(33, 33);
    return i;
}
const QImage& litLamp() {
    static const QImage i = blank(33, 33);
    return i;
}
const QImage& hintBubble() {
    static const QImage i = blank(128, 95);
    return i;
}
QCursor handPointer() {
    return QCursor(Qt::PointingHandCursor);
}
QIcon windowIcon() {
    return QIcon(QPixmap::fromImage(blank(32, 32)));
}
const QImage& explanationsPicture() {
    static const QImage i = blank(505, 261);
    return i;
}
const QImage& emblemPicture() {
    static const QImage i = blank(385, 229);
    return i;
}
QCursor linkCursor() {
    return QCursor(Qt::PointingHandCursor);
}

} // namespace luventa::assets
