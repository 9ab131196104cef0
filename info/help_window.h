// The explanations window frmHelp: what the main window demonstrates, as one picture of
// text, and the button that closes the window.
#pragma once

#include <QWidget>

class QPushButton;

namespace luventa {

class frmHelp : public QWidget {
    Q_OBJECT

public:
    // Built hidden and parentless; destroys itself when closed.
    frmHelp();

    QPushButton* cmdOK;

    void OnHelpOkClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Shows the one explanations window modeless and without an owner, building it anew
// when it has no window at the moment; an open one is raised and activated.
void showHelpWindow();

} // namespace luventa
