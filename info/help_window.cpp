#include "help_window.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "modeless.h"
#include "pictures.h"
#include "twips.h"

namespace luventa {

frmHelp::frmHelp() {
    // No place of its own: the window manager chooses where it opens.
    setUpInfoWindow(this, QStringLiteral("frmHelp"), QStringLiteral("Пояснения"),
                    twipsSize(7575, 4440));

    cmdOK = makeDefaultButton(this, QStringLiteral("Понятно!"), twipsRect(6240, 3960, 1215, 375));
    connect(cmdOK, &QPushButton::clicked, this, &frmHelp::OnHelpOkClick);
}

void frmHelp::OnHelpOkClick() {
    close();
}

void frmHelp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, assets::explanationsPicture());
}

void frmHelp::keyPressEvent(QKeyEvent* event) {
    // Enter presses the default button; Esc is deliberately not a way out of this window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdOK->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void showHelpWindow() {
    // The window deletes itself on closing; the next call then builds a fresh one.
    static QPointer<frmHelp> window;
    showSingle(window);
}

} // namespace luventa
