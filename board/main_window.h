// The main window frmMain: the bit bus board with its drawing, the results, the two
// buttons, the start hint and the menu. The board's logic lives in BitBoard; this class
// puts what the logic shows on the screen and hands it the user's clicks.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>

#include "bit_board.h"
#include "bus_drawing.h"
#include "picture_list.h"

class QAction;
class QLineEdit;
class QPushButton;
class QWindow;

namespace luventa {

class CaptionFrame;
class ColourBox;
class PictureBox;
class SymbolLabel;

class frmMain : public QMainWindow {
    Q_OBJECT

public:
    frmMain();
    ~frmMain() override;

    // Windowed controls, front to back; arrays are indexed by line number (txtD[3] is txtD3).
    ColourBox* picColor;
    CaptionFrame* Frame1;
    SymbolLabel* lblSymbol; // on Frame1
    QPushButton* cmdSet;
    QPushButton* cmdReset;
    std::array<QLineEdit*, kLineCount> txtD;
    PictureBox* imgStartHelp;

    // The windowless layer: the drawing, the labels and the image boxes.
    BusDrawing* drawing;
    std::array<BusDrawing::ImageId, kLineCount> imgI; // switch pictures
    std::array<BusDrawing::ImageId, kLineCount> imgD; // lamp pictures
    std::array<BusDrawing::LabelId, kLineCount> lblD; // weight labels
    BusDrawing::LabelId lblSum;
    BusDrawing::LabelId Label1;
    BusDrawing::LabelId Label2;

    QAction* mnuHelp;
    QAction* mnuAbout;

    // The switch list and the lamp list.
    const PictureList imlR;
    const PictureList imlL;

    // Each handler leaves the screen showing what it changed, and only when it returns.
    void OnResetAllClick();
    void OnSetAllClick();
    void OnMainActivate();        // NOLINT(readability-make-member-function-const): moves the focus
    void OnBitSwitchClick(int n); // the toggle of line Dn
    void OnShowAboutClick();
    void OnShowHelpClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void buildBitLines(); // switches, lamps, bit boxes and weights of D0-D7
    void stackAndOrderTabs();
    void showLine(int n);
    void showChanges();
    void onFocusWindowChanged(QWindow* window);

    BitBoard board_;
    QPointer<QWindow> lastFocusWindow_; // the program's last active window
};

} // namespace luventa
