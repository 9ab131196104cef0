// The yardsticks for start-up: a bare Qt Widgets window with the main window's client
// size and white background, started the same way and nothing more; with --text it also
// shows one line of text, so it pays for the font system as any window with text does.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFixedSize(791, 504);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        (new QLabel(QStringLiteral("Лувента"), &window))->move(20, 20);
    window.show();
    QRect frame = window.frameGeometry();
    frame.moveCenter(window.screen()->availableGeometry().center());
    window.move(frame.topLeft());
    window.activateWindow();
    return app.exec();
}
