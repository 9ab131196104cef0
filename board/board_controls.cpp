/*
 * Small widgets that paint themselves from stored values. The setters only store a value and ask
 * for a repaint; the drawing happens later in paintEvent, so several changes in one handler can
 * end in a single paint. The boxes and the symbol label declare their painting opaque, which
 * obliges each of their paint events to cover the whole rectangle.
 */
#include "board_controls.h"

#include <QPainter>
#include <qdrawutil.h>

#include "bus_drawing.h"
#include "system_colours.h"

namespace luventa {

namespace {
constexpr ColourValue kWindowFrame{0x80000006}; // the flat border of a box
} // namespace

CaptionFrame::CaptionFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
    // paintEvent fills only the strip behind the caption; the rest of the background comes from
    // this automatic fill.
    setAutoFillBackground(true);
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The border runs through the middle of the caption's line; the caption interrupts it.
    const QRect border = rect().adjusted(0, metrics.height() / 2, 0, 0);
    qDrawShadeRect(&painter, border, palette(), true, 1, 0);
    // The four extra pixels leave a gap of two on either side of the centred text.
    const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    // Has to follow the border, since this fill is what wipes out the stretch of line behind the
    // caption.
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

ColourBox::ColourBox(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColourBox::setColour(ColourValue colour) {
    colour_ = colour;
    update();
}

void ColourBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(colour_));
    painter.setPen(QPen(toQColor(kWindowFrame), 1));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so without
    // the adjustment the right and bottom edges would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::setBackground(ColourValue colour) {
    background_ = colour;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Comes first so that the colour shows wherever the picture leaves pixels uncovered, or when
    // none is set.
    painter.fillRect(rect(), toQColor(background_));
    paintPicture(painter, rect(), picture_);
}

SymbolLabel::SymbolLabel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SymbolLabel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

// Filters only what is drawn: a caption holding just a control character gives an empty string
// here, while caption() still returns it.
QString SymbolLabel::shownText() const {
    QString shown;
    for (QChar c : caption_)
        if (c.category() != QChar::Other_Control)
            shown += c;
    return shown;
}

void SymbolLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // An empty or blank text still needs the white fill, or the previous character could stay on
    // screen.
    const QString shown = shownText();
    // A blank draws nothing and needs no font: the large face loads when a visible
    // character first shows (the program starts with a blank).
    if (shown.trimmed().isEmpty())
        painter.fillRect(rect(), toQColor(colours::kWhite));
    else
        paintLabel(painter, rect(), font(), shown, colours::kButtonText, colours::kWhite);
}

} // namespace luventa
