#include "about_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <utility>

#include "click_rule.h"
#include "dialog_font.h"
#include "modeless.h"
#include "pictures.h"
#include "shell_execute.h"
#include "taskbar.h"
#include "twips.h"
#include "website.h"

namespace luventa {

namespace {

// A label that reports a left click, press and release on it.
class ClickLabel : public QLabel {
public:
    ClickLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
        : QLabel(text, parent), onClick_(std::move(onClick)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override { clicks_.press(*event, kLabel); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool onLabel = rect().contains(event->position().toPoint());
        if (clicks_.release(*event, onLabel ? kLabel : ClickRule::kNone))
            onClick_();
    }
    void mouseDoubleClickEvent(QMouseEvent*) override { clicks_.doubleClick(); }

private:
    static constexpr int kLabel = 0; // the label's one target: itself
    std::function<void()> onClick_;
    ClickRule clicks_;
};

// The window's labels: white, no border, text from the top left, wrapping at blanks and
// cut off at the bottom edge.
void styleLabel(QLabel* label, const QRect& place) {
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
}

void drawLine(QPainter& painter, QPoint from, QPoint to, int width, QColor colour) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
}

} // namespace

frmAbout::frmAbout() {
    setUpInfoWindow(this, QStringLiteral("frmAbout"), QStringLiteral("О программе"),
                    twipsSize(6150, 4740));
    // setGeometry places the client area, not the frame, at the given screen point.
    setGeometry(twipsRect(2340, 1935, 6150, 4740));

    // Made back to front: later siblings lie in front of earlier ones.
    Label1 = new QLabel(QStringLiteral("Назначение программы - наглядная иллюстрация принципа "
                                       "передачи на расстояние 8-ми бит (1-го байта) "
                                       "информации, а также принципа кодирования символов и "
                                       "цветов."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    styleLabel(Label1, twipsRect(240, 3600, 4335, 855));

    Label2 = new QLabel(QStringLiteral("Для школьников и абитуриентов."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    styleLabel(Label2, twipsRect(240, 4440, 3135, 255));

    Label3 = new ClickLabel(QString::fromLatin1(kWebsiteCaption.data()), this,
                            [this] { OnWebLinkClick(); });
    Label3->setObjectName(QStringLiteral("Label3"));
    styleLabel(Label3, twipsRect(3720, 4440, 2415, 255));
    QFont linkFont(designFace(QStringLiteral("MS Sans Serif")));
    linkFont.setPointSizeF(8.25);
    linkFont.setWeight(QFont::Bold);
    Label3->setFont(linkFont);
    QPalette linkPalette = Label3->palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label3->setPalette(linkPalette);
    Label3->setCursor(assets::linkCursor());
    Label3->setToolTip(QStringLiteral("Сайт Орвелан"));

    cmdOK = makeDefaultButton(this, QStringLiteral("OK"), twipsRect(4680, 3720, 1260, 345));
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::OnAboutOkClick);

    keepOffTaskbar(this);
}

void frmAbout::OnAboutOkClick() {
    close();
}

void frmAbout::OnWebLinkClick() {
    const qint16 iWindowStyle = 1; // a normal window
    RunBrowser(QString::fromLatin1(kWebsiteAddress), iWindowStyle);
}

void frmAbout::RunBrowser(const QString& strURL, qint16 iWindowStyle) {
    shellExecute(this, QStringLiteral("Open"), strURL, QString(), QString(), iWindowStyle);
}

void frmAbout::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, assets::emblemPicture());
    // The etched separator: a white line Line1(0) behind the grey Line1(1).
    drawLine(painter, twipsPoint(105, 3540), twipsPoint(5654, 3540), 2, Qt::white);
    drawLine(painter, twipsPoint(90, 3525), twipsPoint(6000, 3525), 1, QColor(0x80, 0x80, 0x80));
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    // "OK" is both the default and the cancel button.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        cmdOK->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void showAboutWindow() {
    // The window deletes itself on closing; the next call then builds a fresh one, back at
    // its given place.
    static QPointer<frmAbout> window;
    showSingle(window);
}

} // namespace luventa
