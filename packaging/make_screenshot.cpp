// Writes a picture of the main window as it first appears, for the software catalogue.
#include <QApplication>
#include <QPixmap>

#include "dialog_font.h"
#include "main_window.h"

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar); // as the program does
    QApplication app(argc, argv);
    if (argc != 2) {
        qCritical("usage: %s OUTPUT.png", argv[0]);
        return 2;
    }
    luventa::installDialogFont();
    luventa::frmMain window;
    window.show();
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
