// The main window's own windowed controls that the toolkit has no ready widget for: the
// colour box, the character frame with its label, and the start hint's picture box.
#pragma once

#include <QFont>
#include <QGroupBox>
#include <QPixmap>
#include <QWidget>

#include "colour_value.h"

namespace luventa {

// A frame with an etched border and its caption on the top edge, on its own background.
class CaptionFrame : public QGroupBox {
    Q_OBJECT

public:
    CaptionFrame(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A focusable box filled with a colour value, with a thin flat border.
class ColourBox : public QWidget {
    Q_OBJECT

public:
    explicit ColourBox(QWidget* parent = nullptr);

    ColourValue colour() const { return colour_; }
    void setColour(ColourValue colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The box looks the same with and without the focus: no repaint.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    ColourValue colour_ = colours::kWindowBackground;
};

// A focusable box showing one picture at its own size on a background colour.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    void setBackground(ColourValue colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    QPixmap picture_;
    ColourValue background_ = colours::kWhite;
};

// A label that holds a one-character caption. Control characters (the C0 codes, DEL and
// the C1 codes such as U+0098) have no glyph of their own, and fonts draw them as empty
// boxes or as blank space of odd widths; the label draws nothing for them, while its
// caption still holds the character.
class SymbolLabel : public QWidget {
    Q_OBJECT

public:
    explicit SymbolLabel(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // What the label draws for its caption.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

} // namespace luventa
