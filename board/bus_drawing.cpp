#include "bus_drawing.h"

#include <QEnterEvent>
#include <QHash>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <array>
#include <stdexcept>
#include <utility>

#include "system_colours.h"
#include "twips.h"

namespace luventa {

namespace {

using namespace colours;

// A straight line of the drawing: end points in twips, width in pixels.
struct DrawingLine {
    QString name; // "Line8", or "Line4(3)" for element 3 of an array
    int x1, y1, x2, y2;
    int width;
    ColourValue colour;
};

// A junction dot: a black disc in a box of 135 x 135 twips.
struct DrawingDot {
    QString name; // "Shape1(7)"
    int left, top;
};

QString elementName(const char* array, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

std::vector<DrawingLine> makeLines() {
    std::vector<DrawingLine> lines;
    auto line = [&lines](QString name, int x1, int y1, int x2, int y2, int width,
                         ColourValue colour) {
        lines.push_back({std::move(name), x1, y1, x2, y2, width, colour});
    };

    // Row k carries bit line D(7 - k); its wires lie at y = 840 + 720k and end under the
    // row's switch and lamp pictures, whose stubs and rims continue them.
    for (int k = 0; k < 8; ++k) {
        const int y = 840 + 720 * k;
        line(elementName("Line4", k), 600, y, 1320, y, 2, kWindowText);  // supply bus to switch
        line(elementName("Line1", k), 1800, y, 4680, y, 2, kWindowText); // switch to lamp
        line(elementName("Line2", k), 5760, y, 5160, y, 2, kWindowText); // return bus to lamp
    }
    // Plus sign j of the column addition, centred at the top edge of lblDj.
    for (int j = 0; j < 7; ++j) {
        const int y = 5520 - 720 * j;
        line(elementName("Line5", j), 7680, y, 7920, y, 2, kWindowText);
        line(elementName("Line6", j), 7800, y - 120, 7800, y + 120, 2, kWindowText);
    }

    line("Line8", 600, 840, 600, 6480, 2, kWindowText);          // supply bus down to the + plate
    line("Line9", 240, 6480, 960, 6480, 3, kWindowText);         // long battery plate (+)
    line("Line10", 360, 6720, 840, 6720, 5, kWindowText);        // short battery plate (-)
    line("Line11", 600, 6720, 600, 7200, 2, kWindowText);        // from the - plate down
    line("Line12", 5760, 7200, 600, 7200, 2, kWindowText);       // bottom wire
    line("Line3", 5760, 840, 5760, 7200, 2, kWindowText);        // return bus
    line("Line13", 120, 6120, 360, 6120, 3, kRed);               // plus sign at the battery
    line("Line14", 240, 6000, 240, 6240, 3, kRed);               //
    line("Line15", 120, 6960, 360, 6960, 3, kBlue);              // minus sign at the battery
    line("Line7", 7680, 6360, 9000, 6360, 2, kWindowText);       // bar over the sum
    line("Line17", 7200, 3360, 7320, 3240, 2, kMenu);            // triangle: upper side
    line("Line18", 7320, 3480, 7320, 3240, 2, kButtonShadow);    // right side
    line("Line19", 7200, 3360, 7320, 3480, 2, kInactiveCaption); // lower side
    line("Line16", 9240, 240, 9240, 7320, 1, kAppWorkspace);     // separator of the right panel
    return lines;
}

std::vector<DrawingDot> makeDots() {
    // Rows 1 to 7 join both buses with a dot; the top row meets them at their ends.
    std::vector<DrawingDot> dots(14);
    for (int k = 1; k < 8; ++k) {
        const int top = 840 + 720 * k - 70;
        const auto row = static_cast<std::size_t>(k);
        dots[row - 1] = {elementName("Shape1", k - 1), 5692, top}; // return bus
        dots[row + 6] = {elementName("Shape1", k + 6), 520, top};  // supply bus
    }
    return dots;
}

std::vector<QString> makeStacking() {
    std::vector<QString> order;
    auto add = [&order](const QString& name) { order.push_back(name); };
    add("Line19");
    add("Line18");
    add("Line17");
    for (int i = 13; i >= 0; --i)
        add(elementName("Shape1", i));
    for (const char* name : {"Label2", "Line16", "Label1", "imgI5", "Line15", "Line14", "Line13",
                             "Line12", "Line11", "Line10", "Line9", "Line8", "Line3"})
        add(QLatin1String(name));
    for (int n : {0, 1, 2, 3, 4, 6, 7})
        add(QStringLiteral("imgI%1").arg(n));
    for (int n = 0; n < 8; ++n)
        add(QStringLiteral("imgD%1").arg(n));
    add("Line7");
    add("lblSum");
    for (int j = 6; j >= 0; --j) {
        add(elementName("Line6", j));
        add(elementName("Line5", j));
    }
    for (int n = 0; n < 8; ++n)
        add(QStringLiteral("lblD%1").arg(n));
    for (int k = 7; k >= 0; --k) {
        add(elementName("Line4", k));
        add(elementName("Line2", k));
        add(elementName("Line1", k));
    }
    return order;
}

void paintLine(QPainter& painter, const DrawingLine& line) {
    // Round ends: a wide line ends in a half disc, which also closes the corners where the
    // buses meet the bottom wire.
    painter.setPen(
        QPen(toQColor(line.colour), line.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(twipsPoint(line.x1, line.y1), twipsPoint(line.x2, line.y2));
}

// The circle inscribed in a dot's 9 x 9 pixel box, as the pixels whose centres lie inside
// it: the width of each row, top to bottom, centred in the box.
constexpr std::array<int, 9> kDotRows = {5, 7, 9, 9, 9, 9, 9, 7, 5};
static_assert(static_cast<std::size_t>(twips(135)) == kDotRows.size());

// Set pixel by pixel: an ellipse this small comes out of the rasteriser as a diamond, and
// at a scale factor as a different shape again; pixels scale to even blocks.
void paintDot(QPainter& painter, const DrawingDot& dot) {
    const QRect box = twipsRect(dot.left, dot.top, 135, 135);
    const int size = box.width();
    auto inside = [size](int x, int y) {
        if (y < 0 || y >= size)
            return false;
        const int margin = (size - kDotRows[static_cast<std::size_t>(y)]) / 2;
        return x >= margin && x < size - margin;
    };
    const QColor fill = toQColor(kBlack);
    const QColor outline = toQColor(kWindowText);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (!inside(x, y))
                continue;
            // The one-pixel outline: every pixel of the disc beside one outside it.
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            painter.fillRect(QRect(box.left() + x, box.top() + y, 1, 1), edge ? outline : fill);
        }
    }
}

const std::vector<DrawingLine>& drawingLines() { // all 52
    static const std::vector<DrawingLine> lines = makeLines();
    return lines;
}

const std::vector<DrawingDot>& drawingDots() { // all 14
    static const std::vector<DrawingDot> dots = makeDots();
    return dots;
}

// Every element of the windowless layer by name, the front one first.
const std::vector<QString>& windowlessStacking() {
    static const std::vector<QString> order = makeStacking();
    return order;
}

} // namespace

void paintLabel(QPainter& painter, const QRect& rect, const QFont& font, const QString& caption,
                ColourValue colour, ColourValue background) {
    painter.fillRect(rect, toQColor(background));
    painter.setFont(font);
    painter.setPen(toQColor(colour));
    // QPainter never reads '&' as an access key, so the caption is drawn as it stands.
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
}

void paintPicture(QPainter& painter, const QRect& box, const QPixmap& picture) {
    // Nearest neighbour: pixel art must not blur when the painter scales it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(box.topLeft(), picture, QRect(QPoint(0, 0), box.size()));
}

BusDrawing::BusDrawing(QWidget* parent) : QWidget(parent) {
    // Not marked opaque although it paints every pixel: the bit boxes are not opaque, and
    // an opaque parent would be painted once for itself and once more beneath them.
    setMouseTracking(true); // for the pointer over the switch pictures
    setFocusPolicy(Qt::NoFocus);

    QHash<QString, int> lines, dots;
    for (std::size_t i = 0; i < drawingLines().size(); ++i)
        lines.insert(drawingLines()[i].name, static_cast<int>(i));
    for (std::size_t i = 0; i < drawingDots().size(); ++i)
        dots.insert(drawingDots()[i].name, static_cast<int>(i));

    for (const QString& name : windowlessStacking()) {
        if (auto line = lines.constFind(name); line != lines.cend())
            frontToBack_.push_back({Kind::Line, *line, name});
        else if (auto dot = dots.constFind(name); dot != dots.cend())
            frontToBack_.push_back({Kind::Dot, *dot, name});
        else
            frontToBack_.push_back({Kind::Unplaced, -1, name});
    }
}

BusDrawing::Item& BusDrawing::slotFor(const QString& name) {
    for (Item& item : frontToBack_) {
        if (item.name != name)
            continue;
        if (item.kind != Kind::Unplaced)
            throw std::logic_error("windowless element placed twice: " + name.toStdString());
        return item;
    }
    throw std::logic_error("no place in the stacking for " + name.toStdString());
}

BusDrawing::LabelId BusDrawing::addLabel(const QString& name, Label label) {
    Item& slot = slotFor(name);
    slot.kind = Kind::Label;
    slot.index = static_cast<int>(labels_.size());
    labels_.push_back(std::move(label));
    return {slot.index};
}

BusDrawing::ImageId BusDrawing::addImageBox(const QString& name, ImageBox box) {
    Item& slot = slotFor(name);
    slot.kind = Kind::Image;
    slot.index = static_cast<int>(images_.size());
    images_.push_back(std::move(box));
    return {slot.index};
}

void BusDrawing::checkComplete() const {
    for (const Item& item : frontToBack_)
        if (item.kind == Kind::Unplaced)
            throw std::logic_error("windowless element never placed: " + item.name.toStdString());
}

void BusDrawing::setBackground(ColourValue colour) {
    background_ = colour;
    update();
}

void BusDrawing::setCaption(LabelId id, const QString& caption) {
    Label& l = labels_.at(static_cast<std::size_t>(id.index));
    l.caption = caption;
    update(l.rect);
}

void BusDrawing::setCaptionColour(LabelId id, ColourValue colour) {
    Label& l = labels_.at(static_cast<std::size_t>(id.index));
    l.colour = colour;
    update(l.rect);
}

void BusDrawing::setPicture(ImageId id, const QPixmap& picture) {
    ImageBox& box = images_.at(static_cast<std::size_t>(id.index));
    box.picture = picture;
    update(box.rect);
}

void BusDrawing::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, toQColor(background_));

    // Back to front, so each element covers those beneath it.
    for (std::size_t i = frontToBack_.size(); i-- > 0;) {
        const Item& item = frontToBack_[i];
        switch (item.kind) {
        case Kind::Line:
            paintLine(painter, drawingLines()[static_cast<std::size_t>(item.index)]);
            break;
        case Kind::Dot:
            paintDot(painter, drawingDots()[static_cast<std::size_t>(item.index)]);
            break;
        case Kind::Label: {
            const Label& l = labels_[static_cast<std::size_t>(item.index)];
            if (l.rect.intersects(dirty))
                paintLabel(painter, l.rect, l.font.value_or(font()), l.caption, l.colour,
                           l.background);
            break;
        }
        case Kind::Image: {
            const ImageBox& box = images_[static_cast<std::size_t>(item.index)];
            if (box.rect.intersects(dirty))
                paintPicture(painter, box.rect, box.picture);
            break;
        }
        case Kind::Unplaced:
            break;
        }
    }
}

const BusDrawing::Item* BusDrawing::controlAt(const QPoint& pos) const {
    for (const Item& item : frontToBack_) {
        if (item.kind == Kind::Label &&
            labels_[static_cast<std::size_t>(item.index)].rect.contains(pos))
            return &item;
        if (item.kind == Kind::Image &&
            images_[static_cast<std::size_t>(item.index)].rect.contains(pos))
            return &item;
    }
    return nullptr;
}

bool BusDrawing::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const Item* item = controlAt(help->pos());
        QString tip;
        QRect area;
        if (item && item->kind == Kind::Label) {
            tip = labels_[static_cast<std::size_t>(item->index)].toolTip;
            area = labels_[static_cast<std::size_t>(item->index)].rect;
        } else if (item && item->kind == Kind::Image) {
            tip = images_[static_cast<std::size_t>(item->index)].toolTip;
            area = images_[static_cast<std::size_t>(item->index)].rect;
        }
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this, area);
        }
        return true;
    }
    if (event->type() == QEvent::Enter)
        updatePointer(static_cast<QEnterEvent*>(event)->position().toPoint());
    if (event->type() == QEvent::Leave && pointerImage_ >= 0) {
        pointerImage_ = -1;
        unsetCursor();
    }
    return QWidget::event(event);
}

void BusDrawing::updatePointer(const QPoint& pos) {
    const Item* item = controlAt(pos);
    int image = -1;
    if (item && item->kind == Kind::Image && images_[static_cast<std::size_t>(item->index)].pointer)
        image = item->index;
    if (image == pointerImage_)
        return;
    pointerImage_ = image;
    if (image >= 0)
        setCursor(*images_[static_cast<std::size_t>(image)].pointer);
    else
        unsetCursor();
}

void BusDrawing::mouseMoveEvent(QMouseEvent* event) {
    updatePointer(event->position().toPoint());
}

int BusDrawing::clickableAt(const QPoint& pos) const {
    const Item* item = controlAt(pos);
    if (item && item->kind == Kind::Image && images_[static_cast<std::size_t>(item->index)].onClick)
        return item->index;
    return ClickRule::kNone;
}

void BusDrawing::mousePressEvent(QMouseEvent* event) {
    clicks_.press(*event, clickableAt(event->position().toPoint()));
}

void BusDrawing::mouseReleaseEvent(QMouseEvent* event) {
    const int image = clickableAt(event->position().toPoint());
    if (clicks_.release(*event, image))
        images_[static_cast<std::size_t>(image)].onClick();
}

void BusDrawing::mouseDoubleClickEvent(QMouseEvent*) {
    clicks_.doubleClick();
}

} // namespace luventa
