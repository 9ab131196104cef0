// Loaded into the started program through LD_PRELOAD: once the program's event loop runs,
// it writes to the file $LUVENTA_LAUNCH_REPORT what the program's set-up told Qt and no
// X11 window shows, the name of its desktop entry.
#include <QGuiApplication>
#include <QSaveFile>
#include <QTimer>

namespace {
void reportOnceRunning() {
    // Called while the application object is being made, before the program's own set-up.
    QTimer::singleShot(0, [] {
        // Whole or not at all, for the test that waits for it.
        QSaveFile report(qEnvironmentVariable("LUVENTA_LAUNCH_REPORT"));
        if (report.open(QIODevice::WriteOnly)) {
            report.write(QGuiApplication::desktopFileName().toUtf8());
            report.commit();
        }
    });
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(reportOnceRunning)
