// The main window's windowless layer: the drawing of the bus together with the labels and
// image boxes that lie among its lines, painted by one widget in their stacking order.
#pragma once

#include <QCursor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "click_rule.h"
#include "colour_value.h"

namespace luventa {

// Paints a label as the layer does: opaque background, text from the top-left corner,
// taken as plain text (an ampersand is drawn, never read as an access key).
void paintLabel(QPainter& painter, const QRect& rect, const QFont& font, const QString& caption,
                ColourValue colour, ColourValue background);

// Paints pixel art at its own size from the top-left corner of `box`, clipped to it; scaled pixels
// stay sharp at any device pixel ratio.
void paintPicture(QPainter& painter, const QRect& box, const QPixmap& picture);

class BusDrawing : public QWidget {
    Q_OBJECT

public:
    struct Label {
        QRect rect{};
        std::optional<QFont> font{}; // none: the widget's font, the toolkit's default
        QString caption{};
        ColourValue colour = colours::kButtonText;
        ColourValue background = colours::kWhite;
        QString toolTip{};
    };
    struct ImageBox {
        QRect rect{};
        QPixmap picture{};
        QString toolTip{};
        std::optional<QCursor> pointer{};
        std::function<void()> onClick{}; // press and release on the box; a double click is none
    };
    struct LabelId {
        int index = -1;
    };
    struct ImageId {
        int index = -1;
    };

    explicit BusDrawing(QWidget* parent = nullptr);

    // Places a windowless control under its name; the name fixes its place in the
    // stacking. Unknown or repeated names throw std::logic_error.
    LabelId addLabel(const QString& name, Label label);
    ImageId addImageBox(const QString& name, ImageBox box);
    // Throws std::logic_error unless every label and image box of the stacking is placed.
    void checkComplete() const;

    void setBackground(ColourValue colour);
    void setCaption(LabelId id, const QString& caption);
    void setCaptionColour(LabelId id, ColourValue colour);
    void setPicture(ImageId id, const QPixmap& picture);

    const Label& label(LabelId id) const { return labels_.at(static_cast<std::size_t>(id.index)); }
    const ImageBox& imageBox(ImageId id) const {
        return images_.at(static_cast<std::size_t>(id.index));
    }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    enum class Kind { Unplaced, Line, Dot, Label, Image };
    struct Item {
        Kind kind;
        int index;
        QString name;
    };

    Item& slotFor(const QString& name);
    // The label or image box under `pos`, front first; lines and dots take no input.
    const Item* controlAt(const QPoint& pos) const;
    // The image box under `pos` that takes clicks, or ClickRule::kNone.
    int clickableAt(const QPoint& pos) const;
    void updatePointer(const QPoint& pos);

    std::vector<Item> frontToBack_;
    std::vector<Label> labels_;
    std::vector<ImageBox> images_;
    ColourValue background_ = colours::kWhite;
    ClickRule clicks_;      // on the image boxes, by index
    int pointerImage_ = -1; // the image box whose pointer is showing
};

} // namespace luventa
