// The program a user starts, on a real X server without a window manager and on a desktop
// with a global menu, its windows opened from the menu bar: what each shows right after it
// opened, what each tells a window manager (boxes, size, taskbar, staying in front, place,
// icon), the desktop entry it names and the plugins it loads. Ends with the information
// windows closed first and then the main window, which ends the run.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

#include "design.h"
#include "info_design.h"
#include "main_design.h"
#include "x11_probe.h"

using luventa::test::X11Display;
using luventa::test::X11Probe;

namespace {

const QString kMain = QStringLiteral("Лувента");
const QString kHelp = QStringLiteral("Пояснения");
const QString kAbout = QStringLiteral("О программе");

// What the server shows of the whole window.
QImage shown(const X11Probe& x, xcb_window_t window) {
    const QRect geometry = x.geometry(window);
    const QList<uint32_t> pixels = x.pixels(window, QRect(QPoint(0, 0), geometry.size()));
    if (pixels.isEmpty())
        return {};
    QImage image(geometry.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int xx = 0; xx < image.width(); ++xx)
            image.setPixel(xx, y, 0xFF000000u | pixels[y * image.width() + xx]);
    return image;
}

// The icons of _NET_WM_ICON by size: width, height, then the ARGB pixels row by row.
QList<QImage> icons(const X11Probe& x, xcb_window_t window) {
    const QList<uint32_t> data = x.values32(window, x.atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL);
    QList<QImage> found;
    for (qsizetype i = 0; i + 2 <= data.size();) {
        const int w = int(data[i]), h = int(data[i + 1]);
        i += 2;
        if (w <= 0 || h <= 0 || i + qsizetype(w) * h > data.size())
            break;
        QImage icon(w, h, QImage::Format_ARGB32);
        for (int y = 0; y < h; ++y)
            for (int xx = 0; xx < w; ++xx)
                icon.setPixel(xx, y, data[i++]);
        found << icon;
    }
    return found;
}

// WM_NORMAL_HINTS: flags, place, size, smallest size, largest size.
constexpr uint32_t kUserPlace = 1u << 0, kProgramPlace = 1u << 2;
constexpr uint32_t kMinSize = 1u << 4, kMaxSize = 1u << 5;

enum class Place { Centred, Given, None };

// A desktop's global menu: the registrar that menu bars hand themselves to when they leave
// their windows.
class MenuRegistrar : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.AppMenu.Registrar")

public:
    QList<uint> windows;

    Q_SCRIPTABLE Q_INVOKABLE void RegisterWindow(uint window, const QDBusObjectPath&) {
        windows << window;
    }
    Q_SCRIPTABLE Q_INVOKABLE void UnregisterWindow(uint window) { windows.removeAll(window); }
};

} // namespace

Q_DECLARE_METATYPE(Place)

class TestLuventaStart : public QObject {
    Q_OBJECT

    X11Display display_;
    QProcess bus_; // a session bus of the test's own
    MenuRegistrar registrar_;
    QProcess app_;
    QTemporaryDir reports_;
    const luventa::design::MenuBar menu_ = luventa::design::menuBar();

    xcb_window_t window(const QString& name) const { return display_.windowNamed(name); }

    // Chooses the menu command unless its window is open already; the window, once mapped.
    xcb_window_t open(const QString& name) {
        if (const xcb_window_t already = window(name))
            return already;
        display_.sendClick(window(kMain), (name == kHelp ? menu_.help : menu_.about).center());
        xcb_window_t opened = XCB_WINDOW_NONE;
        (void)QTest::qWaitFor([&] { return (opened = window(name)) != XCB_WINDOW_NONE; }, 20000);
        return opened;
    }

    // Waits for the window to show the designed picture, then compares.
    void compareOnceShown(xcb_window_t window, const QImage& designed, const QString& name) {
        QVERIFY2(!designed.isNull(), qPrintable(name + ": the design has drawn no picture"));
        const QImage expected = designed.convertToFormat(QImage::Format_RGB32);
        (void)QTest::qWaitFor([&] { return shown(display_, window) == expected; }, 10000);
        LUVENTA_COMPARE_PICTURE(shown(display_, window), expected, name);
    }

    QString reportFile() const { return reports_.filePath(QStringLiteral("launch")); }

    void addWindowRows() const {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("minimiseBox");
        QTest::addColumn<bool>("taskbar");
        QTest::addColumn<Place>("place");
        QTest::newRow("main") << kMain << QSize(791, 504 + menu_.picture.height()) << true << true
                              << Place::Centred;
        QTest::newRow("explanations") << kHelp << luventa::design::box(0, 0, 7575, 4440).size()
                                      << false << true << Place::None;
        QTest::newRow("About") << kAbout << luventa::design::box(0, 0, 6150, 4740).size() << false
                               << false << Place::Given;
    }

private slots:
    void initTestCase() {
        QVERIFY(display_.ok());
        // Away from every window, so that no control shows a hover or a tooltip.
        const xcb_screen_t* screen = display_.screen();
        display_.movePointer(QPoint(screen->width_in_pixels - 1, screen->height_in_pixels - 1));

        // On a desktop with a global menu, which would take a native menu bar out of the
        // window: the main window keeps its own.
        bus_.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
        QVERIFY2(bus_.waitForStarted(), "dbus-daemon (package dbus-daemon) is needed");
        QTRY_VERIFY_WITH_TIMEOUT(bus_.canReadLine(), 10000);
        const QString address = QString::fromUtf8(bus_.readLine()).trimmed();
        QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("desktop"));
        QVERIFY(bus.isConnected());
        QVERIFY(bus.registerService(QStringLiteral("com.canonical.AppMenu.Registrar")));
        QVERIFY(bus.registerObject(QStringLiteral("/com/canonical/AppMenu/Registrar"), &registrar_,
                                   QDBusConnection::ExportScriptableInvokables));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        // What no window shows, the program reports through a library loaded into it; a
        // sanitizer's runtime would otherwise insist on being loaded first.
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(LUVENTA_LAUNCH_PROBE));
        environment.insert(QStringLiteral("LUVENTA_LAUNCH_REPORT"), reportFile());
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":verify_asan_link_order=0"));
        app_.setProcessEnvironment(environment);

        app_.setProgram(QStringLiteral(LUVENTA_EXE));
        app_.setProcessChannelMode(QProcess::ForwardedChannels);
        app_.start();
        QVERIFY(app_.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(window(kMain) != XCB_WINDOW_NONE, 20000);
    }
    void cleanupTestCase() {
        for (QProcess* process : {&app_, &bus_})
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
    }

    // Each window right after it opened, active: the main window as created, then the
    // explanations and the About window as their commands open them.
    void mainWindowAsCreated() {
        QVERIFY(registrar_.windows.isEmpty()); // the menu bar stays in the window
        compareOnceShown(window(kMain), luventa::design::mainWindow(luventa::design::Board{}),
                         QStringLiteral("main window as created"));
    }
    void explanationsWindowAsOpened() {
        const xcb_window_t help = open(kHelp);
        QVERIFY(help);
        compareOnceShown(help, luventa::design::helpWindow(),
                         QStringLiteral("explanations window as opened"));
    }
    void aboutWindowAsOpened() {
        const xcb_window_t about = open(kAbout);
        QVERIFY(about);
        compareOnceShown(about, luventa::design::aboutWindow(luventa::design::websiteCaption()),
                         QStringLiteral("About window as opened"));
    }

    void windowManagerState_data() { addWindowRows(); }
    void windowManagerState() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, minimiseBox);
        QFETCH(bool, taskbar);
        QFETCH(Place, place);
        const X11Probe& x = display_;
        const xcb_window_t w = name == kMain ? window(kMain) : open(name);
        QVERIFY(w);
        QCOMPARE(x.windowsNamed(name).size(), 1);
        QCOMPARE(x.geometry(w).size(), size);

        // A close box, a minimise box on the main window only, never a maximise box.
        using Hints = X11Probe::FrameHints;
        const Hints frame = x.frameHints(w);
        QVERIFY(frame.functions & Hints::kCloseFunction);
        QCOMPARE(bool(frame.functions & Hints::kMinimiseFunction), minimiseBox);
        QCOMPARE(bool(frame.decorations & Hints::kMinimiseBox), minimiseBox);
        QVERIFY(!(frame.functions & Hints::kMaximiseFunction));
        QVERIFY(!(frame.decorations & Hints::kMaximiseBox));

        // A fixed size.
        const QList<uint32_t> hints =
            x.values32(w, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
        QVERIFY(hints.size() >= 9);
        QVERIFY((hints[0] & kMinSize) && (hints[0] & kMaxSize));
        QCOMPARE(QSize(int(hints[5]), int(hints[6])), size);
        QCOMPARE(QSize(int(hints[7]), int(hints[8])), size);

        // A taskbar button or none; a normal window that stays in front of no other.
        const QStringList state = x.netWmState(w);
        QCOMPARE(state.contains("_NET_WM_STATE_SKIP_TASKBAR"), !taskbar);
        QCOMPARE(state.contains("_NET_WM_STATE_SKIP_PAGER"), !taskbar);
        for (const char* inFront :
             {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STAYS_ON_TOP", "_NET_WM_STATE_MODAL"})
            QVERIFY2(!state.contains(inFront), qPrintable(state.join(' ')));
        QCOMPARE(x.atomNames(w, "_NET_WM_WINDOW_TYPE"), QStringList{"_NET_WM_WINDOW_TYPE_NORMAL"});
        QVERIFY(x.property(w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW).isEmpty());

        // The place: the middle of the screen, the given point, or the window manager's.
        const QPoint at = x.screenPos(w);
        const xcb_screen_t* screen = x.screen();
        const bool ownPlace = hints[0] & (kUserPlace | kProgramPlace);
        switch (place) {
        case Place::Centred:
            QVERIFY(std::abs(at.x() - (screen->width_in_pixels - size.width()) / 2) <= 1);
            QVERIFY(std::abs(at.y() - (screen->height_in_pixels - size.height()) / 2) <= 1);
            break;
        case Place::Given:
            QVERIFY(ownPlace);
            QCOMPARE(at, luventa::design::at(2340, 1935));
            break;
        case Place::None:
            QVERIFY(!ownPlace);
            break;
        }
    }

    // The icon shared by the three windows, as the committed pictures have it.
    void icon_data() { addWindowRows(); }
    void icon() {
        QFETCH(QString, name);
        const xcb_window_t w = name == kMain ? window(kMain) : open(name);
        QVERIFY(w);
        const QList<QImage> shownIcons = icons(display_, w);
        QCOMPARE(shownIcons.size(), 2);
        for (const QImage& shownIcon : shownIcons) {
            const int side = shownIcon.width();
            QVERIFY2(side == 16 || side == 32, qPrintable(QString::number(side)));
            // The shown icon carries alpha, so opacity counts: the icon is opaque throughout.
            LUVENTA_COMPARE_PICTURE(
                shownIcon, luventa::design::iconFile(side),
                QStringLiteral("%1 icon %2").arg(QTest::currentDataTag()).arg(side));
        }
    }

    // Desktops match the windows to the program's desktop entry by the name it gives.
    void namesItsDesktopEntry() {
        const QStringList entries = QDir(QStringLiteral(LUVENTA_SOURCE_DIR "/packaging"))
                                        .entryList({QStringLiteral("*.desktop")}, QDir::Files);
        QCOMPARE(entries.size(), 1);
        QFile report(reportFile());
        QTRY_VERIFY_WITH_TIMEOUT(report.exists(), 10000);
        QVERIFY(report.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(report.readAll()) + QStringLiteral(".desktop"), entries[0]);
    }

    // The pictures travel inside the program: with every window open, no image format
    // plugin was ever needed, which would otherwise load at start-up (with the menu bar).
    void loadsNoImagePlugin() {
        for (const QString& name : {kHelp, kAbout})
            QVERIFY(open(name));
        QFile maps(QStringLiteral("/proc/%1/maps").arg(app_.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QStringList mapped = QString::fromLocal8Bit(maps.readAll()).split(u'\n');
        QVERIFY(!mapped.filter(QStringLiteral("libQt6Gui.so")).isEmpty()); // the right process
        const QStringList plugins = mapped.filter(QStringLiteral("/imageformats/"));
        QVERIFY2(plugins.isEmpty(), qPrintable(plugins.join(u'\n')));
    }

    // Closed in the other order than a user who closes the main window first: the run
    // ends with the main window, the last one open.
    void closingTheLastWindowEndsTheRun() {
        for (const QString& name : {kHelp, kAbout}) {
            const xcb_window_t w = open(name);
            QVERIFY(w);
            display_.sendClose(w);
            QTRY_VERIFY_WITH_TIMEOUT(window(name) == XCB_WINDOW_NONE, 10000);
        }
        QCOMPARE(app_.state(), QProcess::Running);
        display_.sendClose(window(kMain));
        QVERIFY(app_.waitForFinished(20000));
        QCOMPARE(app_.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app_.exitCode(), 0);
    }
};

QTEST_MAIN(TestLuventaStart)
#include "test_luventa_start.moc"
