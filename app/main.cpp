// The program's entry: builds the main window, shows it in the middle of the screen and
// runs the event loop until the last window of the program has closed.
#include <QApplication>
#include <QPointer>
#include <QScreen>

#include "dialog_font.h"
#include "main_window.h"
#include "program_style.h"

int main(int argc, char* argv[]) {
    // The menu bar belongs to the main window, right above the board; a desktop's global
    // menu would take it out of the window. Read when a menu bar is made.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QApplication::setStyle(new luventa::ProgramStyle);
    // Lets Wayland shells and taskbars match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.luventa.Luventa"));
    luventa::installDialogFont();

    // Closing the main window ends it; open information windows stay, and the run ends
    // with the last of them.
    QPointer<luventa::frmMain> window = new luventa::frmMain;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    // The frame is known only once the window is shown.
    QRect frame = window->frameGeometry();
    frame.moveCenter(window->screen()->availableGeometry().center());
    window->move(frame.topLeft());
    // Without a window manager nothing activates a shown window.
    window->activateWindow();

    const int result = app.exec();
    delete window;
    return result;
}
