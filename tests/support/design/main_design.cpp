// The main window worked out from its design's figures: every control, line and dot as
// data in twips, painted back to front in the design's stacking order, with the standard
// controls drawn by the toolkit's own style and the pictures read from the committed files.
#include "main_design.h"

#include <QAction>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <algorithm>
#include <functional>
#include <qdrawutil.h>
#include <vector>

#include "design.h"

namespace luventa::design {

namespace {

// ---- Colours -----------------------------------------------------------------------------

// Colour values as the design writes them: 0x00BBGGRR, or 0x800000nn for system colour nn.
constexpr unsigned kRed = 0x000000FF;
constexpr unsigned kBlue = 0x00FF0000;
constexpr unsigned kBlack = 0x00000000;
constexpr unsigned kWhite = 0x00FFFFFF;
constexpr unsigned kInactiveCaption = 0x80000003;
constexpr unsigned kMenu = 0x80000004;
constexpr unsigned kWindowBackground = 0x80000005;
constexpr unsigned kWindowFrame = 0x80000006;
constexpr unsigned kWindowText = 0x80000008;
constexpr unsigned kAppWorkspace = 0x8000000C;
constexpr unsigned kButtonShadow = 0x80000010;
constexpr unsigned kButtonText = 0x80000012;

// The desktop's system colours as this toolkit's palette names them.
struct SystemColour {
    unsigned value;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};
constexpr SystemColour kSystemColours[] = {
    {kInactiveCaption, QPalette::Inactive, QPalette::Highlight},
    {kMenu, QPalette::Active, QPalette::Window},
    {kWindowBackground, QPalette::Active, QPalette::Base},
    {kWindowFrame, QPalette::Active, QPalette::Shadow},
    {kWindowText, QPalette::Active, QPalette::Text},
    {kAppWorkspace, QPalette::Active, QPalette::Mid},
    {kButtonShadow, QPalette::Active, QPalette::Dark},
    {kButtonText, QPalette::Active, QPalette::ButtonText},
};

QColor colourOf(unsigned value) {
    if ((value & 0xFF000000u) == 0x80000000u) {
        for (const SystemColour& c : kSystemColours)
            if (c.value == value)
                return QGuiApplication::palette().color(c.group, c.role);
        qFatal("system colour %x has no palette role in the design's table", value);
    }
    return colourValue(value);
}

// ---- The client area's figures -----------------------------------------------------------

constexpr int kClientWidth = 11865, kClientHeight = 7560;

struct Rect {
    int left, top, width, height;
    QRect pixels() const { return box(left, top, width, height); }
};

// Lines: end points in twips, width in pixels.
struct DrawnLine {
    QString name;
    int x1, y1, x2, y2;
    int width;
    unsigned colour;
};

// Ends and joins of lines wider than a pixel, the implementer's choice: round.
constexpr Qt::PenCapStyle kLineCap = Qt::RoundCap;

std::vector<DrawnLine> drawnLines() {
    std::vector<DrawnLine> lines = {
        {"Line8", 600, 840, 600, 6480, 2, kWindowText},
        {"Line9", 240, 6480, 960, 6480, 3, kWindowText},
        {"Line10", 360, 6720, 840, 6720, 5, kWindowText},
        {"Line11", 600, 6720, 600, 7200, 2, kWindowText},
        {"Line12", 5760, 7200, 600, 7200, 2, kWindowText},
        {"Line3", 5760, 840, 5760, 7200, 2, kWindowText},
        {"Line13", 120, 6120, 360, 6120, 3, kRed},
        {"Line14", 240, 6000, 240, 6240, 3, kRed},
        {"Line15", 120, 6960, 360, 6960, 3, kBlue},
        {"Line7", 7680, 6360, 9000, 6360, 2, kWindowText},
        {"Line17", 7200, 3360, 7320, 3240, 2, kMenu},
        {"Line18", 7320, 3480, 7320, 3240, 2, kButtonShadow},
        {"Line19", 7200, 3360, 7320, 3480, 2, kInactiveCaption},
        {"Line16", 9240, 240, 9240, 7320, 1, kAppWorkspace},
    };
    for (int k = 0; k < 8; ++k) { // the branches, row k at y = 840 + 720k
        const int y = 840 + 720 * k;
        lines.push_back({QStringLiteral("Line4(%1)").arg(k), 600, y, 1320, y, 2, kWindowText});
        lines.push_back({QStringLiteral("Line1(%1)").arg(k), 1800, y, 4680, y, 2, kWindowText});
        lines.push_back({QStringLiteral("Line2(%1)").arg(k), 5760, y, 5160, y, 2, kWindowText});
    }
    for (int j = 0; j < 7; ++j) { // the plus signs between the weights
        const int y = 5520 - 720 * j;
        lines.push_back({QStringLiteral("Line5(%1)").arg(j), 7680, y, 7920, y, 2, kWindowText});
        lines.push_back(
            {QStringLiteral("Line6(%1)").arg(j), 7800, y - 120, 7800, y + 120, 2, kWindowText});
    }
    return lines;
}

// Dots: boxes of 135 x 135 twips; Shape1(k - 1) on the return bus and Shape1(k + 6) on
// the supply bus of row k, 70 twips above its wire.
struct Dot {
    QString name;
    int left, top;
};
std::vector<Dot> dots() {
    std::vector<Dot> all;
    for (int k = 1; k < 8; ++k) {
        const int top = 840 + 720 * k - 70;
        all.push_back({QStringLiteral("Shape1(%1)").arg(k - 1), 5692, top});
        all.push_back({QStringLiteral("Shape1(%1)").arg(k + 6), 520, top});
    }
    return all;
}
// The circle inscribed in the 9 x 9 pixel box, as the pixels whose centres lie inside it:
// 'o' the one-pixel outline in window text, '#' the black inside.
constexpr const char* kDotPixels[] = {
    "..ooooo..", ".o#####o.", "o#######o", "o#######o", "o#######o",
    "o#######o", "o#######o", ".o#####o.", "..ooooo..",
};

// Per line, by line number: the weight label's place and its two texts.
struct BitLineFigures {
    int weightLeft, weightWidth;
    const char* weightText;
    const char* zeroText;
};
constexpr BitLineFigures kBitLines[8] = {
    {8520, 495, "1", "0"},    {8520, 495, "2", "0"},        {8520, 495, "4", "0"},
    {8520, 495, "8", "0"},    {8160, 855, "16", "  0"},     {8160, 855, "32", "  0"},
    {8160, 855, "64", "  0"}, {7800, 1095, "128", "    0"},
};
constexpr int rowTop(int n) { // line n stands in row 7 - n
    return 480 + 720 * (7 - n);
}

constexpr Rect kPicColor{9600, 2880, 1935, 1815};
constexpr Rect kFrame1{9600, 480, 1935, 1935};
constexpr Rect kSymbolOnFrame{240, 240, 1335, 1575};
constexpr Rect kCmdSet{9600, 6840, 1935, 375};
constexpr Rect kCmdReset{9600, 6360, 1935, 375};
constexpr Rect kStartHint{9600, 4950, 1920, 1425};
constexpr Rect kLabel1{6330, 6720, 1335, 495};
constexpr Rect kLabel2{9750, 2640, 615, 255};
constexpr Rect kLblSum{7650, 6480, 1455, 615};

// The frame's look, the implementer's choice: a one-pixel sunken shade rectangle whose top
// runs through the middle of the caption's line, the caption 6 pixels in from the left with
// 2 pixels of background either side.
constexpr int kFrameCaptionLeft = 6, kFrameCaptionPadding = 2;

// Labels: opaque background, text from the top-left corner, as plain text.
void paintLabel(QPainter& p, const QRect& r, const QFont& font, const QString& text,
                unsigned colour) {
    p.fillRect(r, colourOf(kWhite));
    p.setFont(font);
    p.setPen(colourOf(colour));
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop, text);
}

void paintPicture(QPainter& p, const QRect& r, const QString& name) {
    p.drawImage(r.topLeft(), committedPicture(name));
}

// The windowless layer, front to back, as the design stacks it.
QStringList windowlessFrontToBack() {
    QStringList order{"Line19", "Line18", "Line17"};
    for (int i = 13; i >= 0; --i)
        order << QStringLiteral("Shape1(%1)").arg(i);
    order << "Label2"
          << "Line16"
          << "Label1"
          << "imgI5"
          << "Line15"
          << "Line14"
          << "Line13"
          << "Line12"
          << "Line11"
          << "Line10"
          << "Line9"
          << "Line8"
          << "Line3";
    for (int n : {0, 1, 2, 3, 4, 6, 7})
        order << QStringLiteral("imgI%1").arg(n);
    for (int n = 0; n < 8; ++n)
        order << QStringLiteral("imgD%1").arg(n);
    order << "Line7"
          << "lblSum";
    for (int j = 6; j >= 0; --j)
        order << QStringLiteral("Line6(%1)").arg(j) << QStringLiteral("Line5(%1)").arg(j);
    for (int n = 0; n < 8; ++n)
        order << QStringLiteral("lblD%1").arg(n);
    for (int k = 7; k >= 0; --k)
        order << QStringLiteral("Line4(%1)").arg(k) << QStringLiteral("Line2(%1)").arg(k)
              << QStringLiteral("Line1(%1)").arg(k);
    return order;
}

using Painter = std::function<void(QPainter&)>;

QHash<QString, Painter> windowlessElements(const Board& board) {
    QHash<QString, Painter> elements;
    for (const DrawnLine& line : drawnLines())
        elements.insert(line.name, [line](QPainter& p) {
            p.setPen(
                QPen(colourOf(line.colour), line.width, Qt::SolidLine, kLineCap, Qt::RoundJoin));
            p.drawLine(at(line.x1, line.y1), at(line.x2, line.y2));
        });
    for (const Dot& dot : dots())
        elements.insert(dot.name, [dot](QPainter& p) {
            const QPoint origin = at(dot.left, dot.top);
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 9; ++x) {
                    const char c = kDotPixels[y][x];
                    if (c != '.')
                        p.fillRect(QRect(origin + QPoint(x, y), QSize(1, 1)),
                                   colourOf(c == 'o' ? kWindowText : kBlack));
                }
        });

    for (int n = 0; n < 8; ++n) {
        const Line state = board.lines[static_cast<std::size_t>(n)];
        const bool on = state == Line::AtOne;
        const int top = rowTop(n);
        elements.insert(QStringLiteral("imgI%1").arg(n), [on, top](QPainter& p) {
            paintPicture(p, box(1200, top, 735, 615),
                         on ? QStringLiteral("closed_switch") : QStringLiteral("open_switch"));
        });
        elements.insert(QStringLiteral("imgD%1").arg(n), [on, top](QPainter& p) {
            paintPicture(p, box(4680, top + 120, 495, 495),
                         on ? QStringLiteral("lit_lamp") : QStringLiteral("dark_lamp"));
        });
        const BitLineFigures& f = kBitLines[n];
        const QString caption =
            QString::fromLatin1(state == Line::AtZero ? f.zeroText : f.weightText);
        const unsigned colour =
            state == Line::AsCreated ? kButtonText : (state == Line::AtOne ? kRed : kBlue);
        elements.insert(QStringLiteral("lblD%1").arg(n), [f, top, caption, colour](QPainter& p) {
            paintLabel(p, box(f.weightLeft, top, f.weightWidth, 735), arial(27.75), caption,
                       colour);
        });
    }
    elements.insert("Label1", [](QPainter& p) {
        paintLabel(p, kLabel1.pixels(), arial(18), QStringLiteral("Сумма:"), kButtonText);
    });
    elements.insert("Label2", [](QPainter& p) {
        paintLabel(p, kLabel2.pixels(), dialogFont(), QStringLiteral("Цвет"), kButtonText);
    });
    elements.insert("lblSum", [sum = board.sum](QPainter& p) {
        paintLabel(p, kLblSum.pixels(), arial(27.75), sum, kButtonText);
    });
    return elements;
}

// ---- Windowed controls -------------------------------------------------------------------

void paintBitBox(QPainter& p, int n, Line state) {
    // A fresh read-only line edit of the design's size, font, text and text colour.
    QLineEdit edit;
    edit.setFont(arial(27.75));
    edit.setReadOnly(true);
    edit.setText(state == Line::AtOne ? QStringLiteral(" 1") : QStringLiteral(" 0"));
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Text, colourOf(state == Line::AtOne ? kRed : kBlue));
    palette.setColor(QPalette::Base, colourOf(kWindowBackground));
    edit.setPalette(palette);
    const QRect r = box(6360, rowTop(n), 735, 735);
    edit.resize(r.size());
    edit.render(&p, r.topLeft(), QRegion(), QWidget::DrawChildren);
}

void paintFrame(QPainter& p, const QString& symbol) {
    const QRect r = kFrame1.pixels();
    p.fillRect(r, colourOf(kWhite));
    const QFont font = dialogFont();
    const QFontMetrics metrics(font);
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Window, colourOf(kWhite));
    qDrawShadeRect(&p, r.adjusted(0, metrics.height() / 2, 0, 0), palette, true, 1, 0);
    const QString caption = QStringLiteral("Символ");
    const QRect captionBox(r.left() + kFrameCaptionLeft, r.top(),
                           metrics.horizontalAdvance(caption) + 2 * kFrameCaptionPadding,
                           metrics.height());
    p.fillRect(captionBox, colourOf(kWhite));
    p.setFont(font);
    p.setPen(palette.color(QPalette::WindowText));
    p.drawText(captionBox, Qt::AlignCenter, caption);

    // What a control character draws, the implementer's choice: nothing.
    QString shown;
    for (QChar c : symbol)
        if (c.category() != QChar::Other_Control)
            shown += c;
    const QRect label = kSymbolOnFrame.pixels().translated(r.topLeft());
    paintLabel(p, label, arial(72, true), shown, kButtonText);
}

void paintColourBox(QPainter& p, const Board& board) {
    // The thin single-line border, the implementer's choice: one pixel in window frame.
    const QRect r = kPicColor.pixels();
    p.fillRect(r, colourOf(board.colourIsWindowBackground ? kWindowBackground : board.colour));
    p.setPen(QPen(colourOf(kWindowFrame), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

} // namespace

QImage mainClientArea(const Board& board) {
    QImage image(px(kClientWidth), px(kClientHeight), QImage::Format_RGB32);
    image.fill(colourOf(kWhite));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);

    // The windowless layer, back to front.
    const QHash<QString, Painter> elements = windowlessElements(board);
    QStringList backToFront = windowlessFrontToBack();
    std::reverse(backToFront.begin(), backToFront.end());
    for (const QString& name : std::as_const(backToFront)) {
        p.save();
        elements.value(name)(p);
        p.restore();
    }

    // The windowed controls, back to front.
    if (board.startHint) {
        p.fillRect(kStartHint.pixels(), colourOf(kWhite));
        paintPicture(p, kStartHint.pixels(), QStringLiteral("hint_bubble"));
    }
    for (int n = 7; n >= 0; --n)
        paintBitBox(p, n, board.lines[static_cast<std::size_t>(n)]);
    // cmdReset is the default button; the colour box holds the focus.
    drawButton(p, kCmdReset.pixels(), QStringLiteral("Сбросить все"), {.isDefault = true});
    drawButton(p, kCmdSet.pixels(), QStringLiteral("Установить все"), {});
    paintFrame(p, board.symbol);
    paintColourBox(p, board);
    return image;
}

MenuBar menuBar() {
    QMenuBar bar;
    bar.setFont(dialogFont());
    QAction* help = bar.addAction(QStringLiteral("&Пояснения..."));
    QAction* about = bar.addAction(QStringLiteral("&О программе..."));
    const int width = px(kClientWidth);
    bar.resize(width,
               bar.heightForWidth(width) > 0 ? bar.heightForWidth(width) : bar.sizeHint().height());
    QImage picture(bar.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    bar.render(&picture);
    return {picture, bar.actionGeometry(help), bar.actionGeometry(about)};
}

QImage mainWindow(const Board& board) {
    const QImage bar = menuBar().picture;
    const QImage client = mainClientArea(board);
    QImage image(client.width(), bar.height() + client.height(), QImage::Format_RGB32);
    QPainter p(&image);
    p.drawImage(0, 0, bar);
    p.drawImage(0, bar.height(), client);
    return image;
}

} // namespace luventa::design
