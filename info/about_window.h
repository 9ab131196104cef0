// The About window frmAbout: what the program is for and whom for, the maker's emblems,
// and a link that opens the maker's website.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace luventa {

class frmAbout : public QWidget {
    Q_OBJECT

public:
    // Built hidden and parentless at its given place; destroys itself when closed.
    frmAbout();

    QPushButton* cmdOK;
    QLabel* Label3; // the link
    QLabel* Label2;
    QLabel* Label1;

    void OnAboutOkClick();
    void OnWebLinkClick();
    void RunBrowser(const QString& strURL, qint16 iWindowStyle);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Shows the one About window modeless and without an owner, building it anew at its
// given place when it has no window at the moment; an open one is raised and activated.
void showAboutWindow();

} // namespace luventa
