#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>

#include "about_window.h"
#include "board_controls.h"
#include "dialog_font.h"
#include "help_window.h"
#include "pictures.h"
#include "system_colours.h"
#include "twips.h"

namespace luventa {

namespace {

using namespace colours;

// Arial or its stand-in. Qt chooses glyphs by Unicode, so the Cyrillic captions need no
// character set of their own.
QFont arial(qreal points, bool bold = false) {
    QFont font(designFace(QStringLiteral("Arial")));
    font.setPointSizeF(points); // QFont's constructor would cut 27.75 to 27
    font.setBold(bold);
    return font;
}

// Line Dn stands in row 7 - n from the top; the rows lie 720 twips apart.
constexpr int rowTop(int n) {
    return 480 + 720 * (kLineCount - 1 - n);
}

// Weight labels by line number: the longer the weight, the further left the label.
struct WeightLabelPlace {
    int left;
    int width;
};
constexpr std::array<WeightLabelPlace, kLineCount> kWeightLabels = {{
    {8520, 495},  // D0
    {8520, 495},  // D1
    {8520, 495},  // D2
    {8520, 495},  // D3
    {8160, 855},  // D4
    {8160, 855},  // D5
    {8160, 855},  // D6
    {7800, 1095}, // D7
}};

// What the board's logic shows as text, held in UTF-8.
QString boardText(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

frmMain::frmMain() : imlR(makeSwitchList()), imlL(makeLampList()) {
    buildControls();

    for (int n = 0; n < kLineCount; ++n)
        showLine(n);
    const BoardShown& shown = board_.shown();
    drawing->setCaption(lblSum, boardText(shown.sumCaption));
    lblSymbol->setCaption(QString::fromStdU16String(shown.symbolCaption));
    picColor->setColour(shown.colourBox);
    imgStartHelp->setVisible(shown.startHintVisible);
    board_.takeChanges(); // all of it is on the screen now

    connect(cmdSet, &QPushButton::clicked, this, &frmMain::OnSetAllClick);
    connect(cmdReset, &QPushButton::clicked, this, &frmMain::OnResetAllClick);
    connect(mnuHelp, &QAction::triggered, this, &frmMain::OnShowHelpClick);
    connect(mnuAbout, &QAction::triggered, this, &frmMain::OnShowAboutClick);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &frmMain::onFocusWindowChanged);
    // Outside a dialog Qt forgets the default button once it loses the focus; keep
    // cmdReset marked as default whenever cmdSet, the other button, has no focus.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { cmdReset->setDefault(now != cmdSet); });
}

frmMain::~frmMain() {
    // QWidget's destructor still closes the window and moves the focus; by then nothing of
    // this class may answer the application's signals.
    disconnect(qApp, nullptr, this, nullptr);
}

void frmMain::buildControls() {
    // The window: a fixed border, minimise and close but no maximise box.
    setWindowTitle(QStringLiteral("Лувента"));
    setWindowIcon(assets::windowIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // The client area below the menu bar, 11865 x 7560 twips, is the windowless layer;
    // every windowed control lies on it, in front.
    drawing = new BusDrawing(this);
    drawing->setObjectName(QStringLiteral("drawing"));
    drawing->setFixedSize(twipsSize(11865, 7560));
    drawing->setBackground(kWhite);
    setCentralWidget(drawing);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    buildMenu();

    picColor = new ColourBox(drawing);
    Frame1 = new CaptionFrame(QStringLiteral("Символ"), drawing);
    lblSymbol = new SymbolLabel(Frame1);
    cmdSet = new QPushButton(QStringLiteral("Установить все"), drawing);
    cmdReset = new QPushButton(QStringLiteral("Сбросить все"), drawing);
    imgStartHelp = new PictureBox(drawing);

    // Windowed controls other than the bit boxes; places in twips (lblSymbol's on Frame1).
    // Frame1 and the buttons keep the default dialog font.
    const struct {
        QWidget* control;
        const char* name;
        QRect place;
        const char* toolTip;
    } windowed[] = {
        {picColor, "picColor", twipsRect(9600, 2880, 1935, 1815), "Цвет, соответствующий числу"},
        {Frame1, "Frame1", twipsRect(9600, 480, 1935, 1935), ""},
        {lblSymbol, "lblSymbol", twipsRect(240, 240, 1335, 1575), "Символ, соответсвующий числу"},
        {cmdSet, "cmdSet", twipsRect(9600, 6840, 1935, 375), "Установить все разряды в 1"},
        {cmdReset, "cmdReset", twipsRect(9600, 6360, 1935, 375), "Сбросить все разряды в 0"},
        {imgStartHelp, "imgStartHelp", twipsRect(9600, 4950, 1920, 1425), ""},
    };
    for (const auto& c : windowed) {
        c.control->setObjectName(QLatin1String(c.name));
        c.control->setGeometry(c.place);
        c.control->setToolTip(QString::fromUtf8(c.toolTip));
    }

    QPalette white = Frame1->palette();
    white.setColor(QPalette::Window, toQColor(kWhite));
    Frame1->setPalette(white);
    lblSymbol->setFont(arial(72, true));
    // Enter clicks the focused button; with no button focused the window clicks cmdReset.
    cmdSet->setAutoDefault(true);
    cmdReset->setAutoDefault(true);
    cmdReset->setDefault(true);
    imgStartHelp->setPicture(QPixmap::fromImage(assets::hintBubble()));
    imgStartHelp->setBackground(kWhite);

    // The windowless labels; Label2 keeps the default dialog font.
    Label1 = drawing->addLabel(QStringLiteral("Label1"), {.rect = twipsRect(6330, 6720, 1335, 495),
                                                          .font = arial(18),
                                                          .caption = QStringLiteral("Сумма:")});
    Label2 = drawing->addLabel(QStringLiteral("Label2"), {.rect = twipsRect(9750, 2640, 615, 255),
                                                          .caption = QStringLiteral("Цвет")});
    lblSum = drawing->addLabel(QStringLiteral("lblSum"),
                               {.rect = twipsRect(7650, 6480, 1455, 615),
                                .font = arial(27.75),
                                .toolTip = QStringLiteral("Закодированное число")});

    buildBitLines();
    drawing->checkComplete();
    stackAndOrderTabs();
}

void frmMain::buildMenu() {
    // Two commands straight on the bar, no drop-down menus.
    mnuHelp = menuBar()->addAction(QStringLiteral("&Пояснения..."));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuAbout = menuBar()->addAction(QStringLiteral("&О программе..."));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
}

void frmMain::buildBitLines() {
    // The switch pictures carry the hand pointer and no tooltip.
    const QCursor hand = assets::handPointer();
    for (int n = 0; n < kLineCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const int top = rowTop(n);
        const QString bit = QStringLiteral("Бит D%1").arg(n);

        imgI[i] = drawing->addImageBox(QStringLiteral("imgI%1").arg(n),
                                       {.rect = twipsRect(1200, top, 735, 615),
                                        .pointer = hand,
                                        .onClick = [this, n] { OnBitSwitchClick(n); }});
        imgD[i] =
            drawing->addImageBox(QStringLiteral("imgD%1").arg(n),
                                 {.rect = twipsRect(4680, top + 120, 495, 495), .toolTip = bit});

        auto* box = new QLineEdit(drawing);
        box->setObjectName(QStringLiteral("txtD%1").arg(n));
        box->setGeometry(twipsRect(6360, top, 735, 735));
        box->setFont(arial(27.75));
        box->setReadOnly(true);
        box->setToolTip(bit);
        txtD[i] = box;

        lblD[i] = drawing->addLabel(
            QStringLiteral("lblD%1").arg(n),
            {.rect = twipsRect(kWeightLabels[i].left, top, kWeightLabels[i].width, 735),
             .font = arial(27.75),
             .toolTip = QStringLiteral("Вес разряда D%1").arg(n)});
    }
}

void frmMain::stackAndOrderTabs() {
    // Windowed controls from back to front.
    imgStartHelp->raise();
    for (int n = kLineCount - 1; n >= 0; --n)
        txtD[static_cast<std::size_t>(n)]->raise();
    for (QWidget* w : {static_cast<QWidget*>(cmdReset), static_cast<QWidget*>(cmdSet),
                       static_cast<QWidget*>(Frame1), static_cast<QWidget*>(picColor)})
        w->raise();

    // Tab stops; labels, image boxes and the frame take no focus at all.
    QWidget* previous = txtD[7];
    auto next = [&previous](QWidget* w) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    };
    for (int n = kLineCount - 2; n >= 0; --n)
        next(txtD[static_cast<std::size_t>(n)]);
    next(cmdReset);
    next(cmdSet);
    next(picColor);
    next(imgStartHelp);
}

void frmMain::showLine(int n) {
    const auto i = static_cast<std::size_t>(n);
    const LineShown& line = board_.line(n);
    drawing->setPicture(imgI[i], imlR.picture(line.switchPicture));
    drawing->setPicture(imgD[i], imlL.picture(line.lampPicture));
    txtD[i]->setText(boardText(line.bitText));
    QPalette palette = txtD[i]->palette();
    palette.setColor(QPalette::Text, toQColor(line.bitColour));
    txtD[i]->setPalette(palette);
    drawing->setCaption(lblD[i], boardText(line.weightCaption));
    drawing->setCaptionColour(lblD[i], line.weightColour);
}

void frmMain::showChanges() {
    const BoardChanges changes = board_.takeChanges();
    for (int n = 0; n < kLineCount; ++n)
        if (changes.lines & (1u << n))
            showLine(n);
    const BoardShown& shown = board_.shown();
    if (changes.sum)
        drawing->setCaption(lblSum, boardText(shown.sumCaption));
    if (changes.symbol)
        lblSymbol->setCaption(QString::fromStdU16String(shown.symbolCaption));
    if (changes.colourBox)
        picColor->setColour(shown.colourBox);
    if (changes.startHint)
        imgStartHelp->setVisible(shown.startHintVisible);
    if (changes.focusColourBox)
        picColor->setFocus(Qt::OtherFocusReason);
}

void frmMain::OnResetAllClick() {
    board_.OnResetAllClick();
    showChanges();
}

void frmMain::OnSetAllClick() {
    board_.OnSetAllClick();
    showChanges();
}

void frmMain::OnMainActivate() { // NOLINT(readability-make-member-function-const)
    picColor->setFocus(Qt::ActiveWindowFocusReason);
}

void frmMain::OnBitSwitchClick(int n) {
    board_.OnBitSwitchClick(n);
    showChanges();
}

void frmMain::OnShowAboutClick() {
    showAboutWindow();
}

void frmMain::OnShowHelpClick() {
    showHelpWindow();
}

void frmMain::keyPressEvent(QKeyEvent* event) {
    // A focused button takes Enter itself; any other control lets it come up here.
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        mods == Qt::NoModifier) {
        cmdReset->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmMain::onFocusWindowChanged(QWindow* window) {
    // No window: the user went to another program, which is no change of ours. Menus and
    // tooltips are no windows of the program in this sense.
    if (!window || window->type() == Qt::Popup || window->type() == Qt::ToolTip)
        return;
    const bool turnedHere = window == windowHandle() && lastFocusWindow_ != window;
    lastFocusWindow_ = window;
    if (turnedHere)
        OnMainActivate();
}

} // namespace luventa
