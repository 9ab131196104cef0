// A long random session through the real widgets: clicks anywhere on the open windows, keys
// to the active window, menu choices, information windows opened and closed, now and then the
// main window closed and a new one opened, and at the end the main window closed last. A model
// works out what each event must do from the event alone: where a click lands by the designed
// places and stacking, which control a key reaches by the order of tabs and the focus, which
// windows are open and which is active. After every step the windows, the focus and the board must
// show what the model says. The seed is fixed, so a failure repeats; LUVENTA_SEED=<n> runs another
// session and LUVENTA_EVENTS=<n> sets its length (100000 by default).
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <array>
#include <vector>

#include "about_window.h"
#include "board_controls.h"
#include "dialog_font.h"
#include "help_window.h"
#include "main_window.h"
#include "test_windows.h"
#include "twips.h"

using namespace luventa;
using namespace luventa::test;

namespace {

constexpr quint32 kDefaultSeed = 20261227;
// A main window lasts this many events, so that the first display and the start hint, which
// the first Reset all hides for good, come back many times in a session.
constexpr int kMainWindowLife = 2000;

quint32 sessionSeed() {
    bool ok = false;
    const quint32 given = qEnvironmentVariable("LUVENTA_SEED").toUInt(&ok);
    return ok ? given : kDefaultSeed;
}

int sessionEvents() {
    bool ok = false;
    const int given = qEnvironmentVariableIntValue("LUVENTA_EVENTS", &ok);
    return ok && given > 0 ? given : 100000;
}

// The designed places, in twips from the top left of the board (the client area below the
// menu bar) or of an information window's client area. Line Dn stands in row 7 - n.
constexpr int rowTop(int n) {
    return 480 + 720 * (kLineCount - 1 - n);
}
QRect switchPlace(int n) {
    return twipsRect(1200, rowTop(n), 735, 615);
}
QRect lampPlace(int n) {
    return twipsRect(4680, rowTop(n) + 120, 495, 495);
}
QRect bitBoxPlace(int n) {
    return twipsRect(6360, rowTop(n), 735, 735);
}
QRect weightPlace(int n) { // the weight label and the plus sign beside it
    return twipsRect(7800, rowTop(n), 1215, 735);
}
const QRect kColourBox = twipsRect(9600, 2880, 1935, 1815);
const QRect kFrame1 = twipsRect(9600, 480, 1935, 1935);
const QRect kSetButton = twipsRect(9600, 6840, 1935, 375);
const QRect kResetButton = twipsRect(9600, 6360, 1935, 375);
const QRect kStartHint = twipsRect(9600, 4950, 1920, 1425);
const QRect kStartHintSeam = twipsRect(9600, 6360, 1920, 15); // its bottom row, under cmdReset
const QRect kSumLabel = twipsRect(7650, 6480, 1455, 615);
const QRect kBoard = twipsRect(0, 0, 11865, 7560);
const QRect kHelpOk = twipsRect(6240, 3960, 1215, 375);
const QRect kAboutOk = twipsRect(4680, 3720, 1260, 345);
const QRect kLink = twipsRect(3720, 4440, 2415, 255);
const QRect kAudience = twipsRect(240, 4440, 3135, 255);
const QRect kPurpose = twipsRect(240, 3600, 4335, 855);

// The offscreen platform cannot raise a window and says so each time an open information
// window is shown again; thousands of those lines would hide the test's own messages.
QtMessageHandler passOn = nullptr;

void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(u"This plugin does not support"))
        return;
    passOn(type, context, text);
}

} // namespace

// Stands in for the desktop's web browser, so that no browser starts.
class LinkCounter : public QObject {
    Q_OBJECT

public:
    int opened = 0;
    Q_INVOKABLE void open(const QUrl&) { ++opened; }
};

// What the board must show, worked out from the user's acts alone.
struct BoardModel {
    std::array<bool, kLineCount> toggled{}; // the line was toggled at least once
    std::array<bool, kLineCount> on{};
    bool settled = false; // a Set all or Reset all has run
    bool hintHidden = false;
    bool calculated = false;
    int links = 0;

    void toggle(int n) {
        const auto i = static_cast<std::size_t>(n);
        toggled[i] = true;
        on[i] = !on[i];
        calculated = true;
    }
    void setAll(bool value) {
        toggled.fill(true);
        on.fill(value);
        settled = calculated = true;
        if (!value)
            hintHidden = true;
    }
    // The sum counts what the weight labels show: a line never toggled still shows its weight.
    int sum() const {
        int total = 0;
        for (int n = 0; n < kLineCount; ++n) {
            const auto i = static_cast<std::size_t>(n);
            if (on[i] || !toggled[i])
                total += kBitLines[i].weight;
        }
        return total;
    }
};

// The program's top-level windows.
enum class Win { Main, Help, About, None };

// The main window's tab stops in the order of tabs: txtD7 to txtD0, cmdReset, cmdSet,
// picColor, and the start hint while it shows.
enum class Stop { D7, D6, D5, D4, D3, D2, D1, D0, Reset, Set, Colour, Hint };
constexpr int kStops = 12;

constexpr Stop bitBox(int n) {
    return static_cast<Stop>(kLineCount - 1 - n);
}

namespace {

const char* winName(Win w) {
    static const char* const names[] = {"frmMain", "frmHelp", "frmAbout", "no window"};
    return names[static_cast<int>(w)];
}

QString stopName(Stop stop) {
    static const char* const others[] = {"cmdReset", "cmdSet", "picColor", "imgStartHelp"};
    const int i = static_cast<int>(stop);
    return i < kLineCount ? QStringLiteral("txtD%1").arg(kLineCount - 1 - i)
                          : QLatin1String(others[i - kLineCount]);
}

QString nameOf(const QWidget* widget) {
    return widget ? widget->objectName() : QStringLiteral("nothing");
}

} // namespace

// Which windows are open, which one is active and where the main window's focus is, worked
// out from the user's acts alone.
struct DeskModel {
    bool helpOpen = false;
    bool aboutOpen = false;
    Win active = Win::Main;
    Win lastActive = Win::Main;    // the program's last active window, open or closed since
    Stop mainFocus = Stop::Colour; // the main window's focus, active or not

    bool isOpen(Win w) const {
        return w == Win::Main || (w == Win::Help && helpOpen) || (w == Win::About && aboutOpen);
    }
    // Turning to the main window from another of the program's windows puts the focus on
    // picColor; otherwise the window's focus stays where it was.
    void activate(Win w) {
        if (w == active)
            return;
        if (w == Win::Main && lastActive != Win::Main)
            mainFocus = Stop::Colour;
        active = lastActive = w;
    }
    // A menu command shows its window, open or not, and makes it active.
    void show(Win w) {
        (w == Win::Help ? helpOpen : aboutOpen) = true;
        activate(w);
    }
    void close(Win w) {
        (w == Win::Help ? helpOpen : aboutOpen) = false;
        if (active == w)
            active = Win::None;
    }
    // Where Tab or Shift+Tab moves the main window's focus; the hidden start hint is no stop.
    Stop nextStop(bool forward, bool hintShown) const {
        int stop = static_cast<int>(mainFocus);
        do
            stop = (stop + (forward ? 1 : kStops - 1)) % kStops;
        while (static_cast<Stop>(stop) == Stop::Hint && !hintShown);
        return static_cast<Stop>(stop);
    }
};

// One session: the windows, the random source, the models, and the checks.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void run();

private:
    enum class Act { Click, DoubleClick, Key, Menu, CloseInfo, Activate, NewMain };
    // What an event reaches, by the model.
    enum class Effect { Nothing, Focus, SetAll, ResetAll, Switch, Show, Close, Link };
    struct Hit {
        Effect effect = Effect::Nothing;
        Stop stop = Stop::Colour; // Focus
        int line = 0;             // Switch
        Win window = Win::None;   // Show, Close
        QString name;             // for the record
    };
    struct Step {
        int number = 0;
        Act act = Act::Click;
        Win window = Win::None;
        QPoint point;
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        QString meant;               // what the model took the event to reach
        Win reactivated = Win::None; // activated after the active window closed
    };

    QWidget* widgetOf(Win w) const;
    Win pickWindow();
    QPoint inside(const QRect& r);
    QPoint pickPoint(Win w);
    void activate(Win w);
    Hit hitOnMain(QPoint point) const;
    Hit hitOn(Win w, QPoint point) const;
    Hit keyHit(int key, Qt::KeyboardModifiers modifiers) const;
    void apply(const Hit& hit);
    void clickOn(Win w, QPoint point, bool twice, Step& step);
    void pressKey(Step& step);
    bool openMain();
    void runStep(Step& step);
    QWidget* stopWidget(Stop stop) const;
    QString checkWindows() const;
    QString checkBoard() const;
    QString describe(const Step& step) const;

    QRandomGenerator rng_;
    quint32 seed_ = 0;
    QPointer<frmMain> main_;
    LinkCounter links_;
    BoardModel model_;
    DeskModel desk_;
    std::array<QString, 256> cp1251_;
    // The toolkit lays out the menu bar: where the board starts and where the two commands
    // lie are read once, the commands found by their captions.
    QPoint boardOrigin_;
    QRect helpCommand_;
    QRect aboutCommand_;
    std::vector<QRect> mainTargets_; // in main window coordinates
    int setAlls_ = 0;
    int resetAlls_ = 0;
    std::array<Step, 16> recent_{};
};

Session::Session() {
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &links_, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &links_, "open");
    QStringDecoder decode("windows-1251");
    for (int code = 0; code < 256; ++code) {
        const char byte = static_cast<char>(code);
        cp1251_[static_cast<std::size_t>(code)] = decode.decode(QByteArray(&byte, 1));
    }
}

Session::~Session() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    closeAllWindows(); // after a failure, whatever is still open
}

QWidget* Session::widgetOf(Win w) const {
    switch (w) {
    case Win::Main:
        return main_;
    case Win::Help:
        return windowsOf<frmHelp>().value(0);
    case Win::About:
        return windowsOf<frmAbout>().value(0);
    case Win::None:
        break;
    }
    return nullptr;
}

Win Session::pickWindow() {
    // The main window draws most of the user's attention.
    const quint32 roll = rng_.bounded(10u);
    if (roll < 2 && desk_.helpOpen)
        return Win::Help;
    if (roll < 4 && desk_.aboutOpen)
        return Win::About;
    return Win::Main;
}

QPoint Session::inside(const QRect& r) {
    return {r.x() + static_cast<int>(rng_.bounded(static_cast<quint32>(r.width()))),
            r.y() + static_cast<int>(rng_.bounded(static_cast<quint32>(r.height())))};
}

QPoint Session::pickPoint(Win w) {
    // Half the clicks go anywhere on the window, half onto one of its controls.
    if (rng_.bounded(2u) == 0)
        return inside(widgetOf(w)->rect());
    if (w == Win::Main)
        return inside(mainTargets_[rng_.bounded(static_cast<quint32>(mainTargets_.size()))]);
    if (w == Win::Help)
        return inside(kHelpOk);
    const QRect targets[] = {kAboutOk, kLink, kPurpose, kAudience};
    return inside(targets[rng_.bounded(4u)]);
}

void Session::activate(Win w) {
    desk_.activate(w);
    if (QWidget* window = widgetOf(w)) // none: the check after the step reports it
        window->activateWindow();
    QCoreApplication::processEvents(); // the activation arrives through the window system
}

// A click on the main window at `point`, by the design: the menu bar above the board; on
// the board the windowed controls in front of the windowless layer, front to back.
Session::Hit Session::hitOnMain(QPoint point) const {
    if (helpCommand_.contains(point))
        return {.effect = Effect::Show, .window = Win::Help, .name = "mnuHelp"};
    if (aboutCommand_.contains(point))
        return {.effect = Effect::Show, .window = Win::About, .name = "mnuAbout"};
    const QPoint p = point - boardOrigin_;
    auto focus = [](Stop stop) {
        return Hit{.effect = Effect::Focus, .stop = stop, .name = stopName(stop)};
    };
    if (kColourBox.contains(p))
        return focus(Stop::Colour);
    if (kFrame1.contains(p))
        return {.name = "Frame1"};
    if (kSetButton.contains(p))
        return {.effect = Effect::SetAll, .name = "cmdSet"};
    if (kResetButton.contains(p)) // in front of the start hint's bottom row
        return {.effect = Effect::ResetAll, .name = "cmdReset"};
    for (int n = 0; n < kLineCount; ++n) // each bit box in front of the one above it
        if (bitBoxPlace(n).contains(p))
            return focus(bitBox(n));
    if (kStartHint.contains(p) && !model_.hintHidden)
        return focus(Stop::Hint);
    for (int n = 0; n < kLineCount; ++n)
        if (switchPlace(n).contains(p))
            return {.effect = Effect::Switch, .line = n, .name = QStringLiteral("imgI%1").arg(n)};
    return {.name = kBoard.contains(p) ? "the board" : "the menu bar"};
}

Session::Hit Session::hitOn(Win w, QPoint point) const {
    if (w == Win::Main)
        return hitOnMain(point);
    if (w == Win::Help)
        return kHelpOk.contains(point) ? Hit{.effect = Effect::Close, .window = w, .name = "cmdOK"}
                                       : Hit{.name = "the picture"};
    // The button lies in front of the labels, the link in front of the purpose text.
    if (kAboutOk.contains(point))
        return {.effect = Effect::Close, .window = w, .name = "cmdOK"};
    if (kLink.contains(point))
        return {.effect = Effect::Link, .name = "Label3"};
    return {.name = "the window"};
}

// A key reaches the active window's focused control: on the main window the focused button
// takes Enter and Space, and Enter elsewhere presses cmdReset, the default button. On the
// information windows the focus is always on "OK".
Session::Hit Session::keyHit(int key, Qt::KeyboardModifiers modifiers) const {
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool space = key == Qt::Key_Space;
    switch (desk_.active) {
    case Win::Main: {
        const Stop focus = desk_.mainFocus;
        if ((enter || space) && focus == Stop::Set)
            return {.effect = Effect::SetAll, .name = "cmdSet"};
        if (enter || (space && focus == Stop::Reset))
            return {.effect = Effect::ResetAll, .name = "cmdReset"};
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            const Stop next = desk_.nextStop(key == Qt::Key_Tab, !model_.hintHidden);
            return {.effect = Effect::Focus, .stop = next, .name = stopName(next)};
        }
        if (modifiers == Qt::AltModifier && key == 0x41F) // Alt+П: "&Пояснения..."
            return {.effect = Effect::Show, .window = Win::Help, .name = "mnuHelp"};
        if (modifiers == Qt::AltModifier && key == 0x41E) // Alt+О: "&О программе..."
            return {.effect = Effect::Show, .window = Win::About, .name = "mnuAbout"};
        return {.name = "nothing"};
    }
    case Win::Help: // Esc does not close the explanations window
        if (enter || space)
            return {.effect = Effect::Close, .window = Win::Help, .name = "cmdOK"};
        return {.name = "nothing"};
    case Win::About: // "OK" is the default and the cancel button
        if (enter || space || key == Qt::Key_Escape)
            return {.effect = Effect::Close, .window = Win::About, .name = "cmdOK"};
        return {.name = "nothing"};
    case Win::None:
        break;
    }
    return {.name = "no window"};
}

// The model's side of an event that reached `hit`. Set all and Reset all toggle every line,
// and every toggle leaves the focus on picColor.
void Session::apply(const Hit& hit) {
    switch (hit.effect) {
    case Effect::Nothing:
        break;
    case Effect::Focus:
        desk_.mainFocus = hit.stop;
        break;
    case Effect::SetAll:
    case Effect::ResetAll:
        model_.setAll(hit.effect == Effect::SetAll);
        ++(hit.effect == Effect::SetAll ? setAlls_ : resetAlls_);
        desk_.mainFocus = Stop::Colour;
        break;
    case Effect::Switch:
        model_.toggle(hit.line);
        desk_.mainFocus = Stop::Colour;
        break;
    case Effect::Show:
        desk_.show(hit.window);
        break;
    case Effect::Close:
        desk_.close(hit.window);
        break;
    case Effect::Link:
        ++model_.links;
        break;
    }
}

void Session::clickOn(Win w, QPoint point, bool twice, Step& step) {
    step.window = w;
    step.point = point;
    // Mostly the desktop brings a clicked window to the front; now and then it does not.
    if (desk_.active != w && rng_.bounded(8u) != 0)
        activate(w);
    QWindow* target = widgetOf(w)->windowHandle();

    const Hit hit = hitOn(w, point);
    step.meant = hit.name;
    apply(hit);
    // A double click is a click and a second press: the switches and the link take the
    // second press for none, a button takes it for a second click.
    const bool clicksTwice = hit.effect == Effect::SetAll || hit.effect == Effect::ResetAll ||
                             hit.effect == Effect::Show;
    if (twice && clicksTwice)
        apply(hit);

    if (twice)
        QTest::mouseDClick(target, Qt::LeftButton, {}, point);
    else
        QTest::mouseClick(target, Qt::LeftButton, {}, point);
}

void Session::pressKey(Step& step) {
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
        int weight;
    };
    static const Key keys[] = {
        {Qt::Key_Return, Qt::NoModifier, 8}, {Qt::Key_Enter, Qt::KeypadModifier, 3},
        {Qt::Key_Escape, Qt::NoModifier, 5}, {Qt::Key_Space, Qt::NoModifier, 8},
        {Qt::Key_Tab, Qt::NoModifier, 10},   {Qt::Key_Backtab, Qt::ShiftModifier, 7},
        {Qt::Key_1, Qt::NoModifier, 1}, // typing into a bit box changes nothing
        {Qt::Key_A, Qt::NoModifier, 1},      {Qt::Key_Backspace, Qt::NoModifier, 1},
        {0x41F, Qt::AltModifier, 1}, // Alt+П: "&Пояснения..."
        {0x41E, Qt::AltModifier, 1}, // Alt+О: "&О программе..."
    };
    int total = 0;
    for (const Key& k : keys)
        total += k.weight;
    int roll = static_cast<int>(rng_.bounded(static_cast<quint32>(total)));
    const Key* chosen = keys;
    while (roll >= chosen->weight)
        roll -= (chosen++)->weight;

    step.window = desk_.active;
    step.key = chosen->key;
    step.modifiers = chosen->modifiers;
    QWindow* target = widgetOf(desk_.active)->windowHandle();

    const Hit hit = keyHit(chosen->key, chosen->modifiers);
    step.meant = hit.name;
    apply(hit);

    const auto key = static_cast<Qt::Key>(chosen->key);
    if (key >= 0x400 && key <= 0x4FF) // Cyrillic: the key's own letter as its text
        QTest::sendKeyEvent(QTest::Click, target, key, QString(QChar(key).toLower()),
                            chosen->modifiers);
    else
        QTest::keyClick(target, key, chosen->modifiers);
}

// A new main window, at its first display: every line at 0, the start hint showing, and
// the window active with the focus on picColor.
bool Session::openMain() {
    main_ = new frmMain;
    main_->setAttribute(Qt::WA_DeleteOnClose);
    main_->show();
    model_ = BoardModel{.links = model_.links};
    desk_.active = desk_.lastActive = Win::Main;
    desk_.mainFocus = Stop::Colour;
    return QTest::qWaitForWindowActive(main_);
}

void Session::runStep(Step& step) {
    const quint32 roll = rng_.bounded(100u);
    if (step.number % kMainWindowLife == 0) {
        // The user closes the main window and starts the program's board again; open
        // information windows stay open.
        step.act = Act::NewMain;
        step.window = Win::Main;
        main_->close();
        flushDeletes();
        if (main_) {
            main_ = nullptr; // reported as the main window lost
            return;
        }
        step.meant = openMain() ? QStringLiteral("shown and active") : QStringLiteral("not active");
    } else if (roll < 50) {
        step.act = Act::Click;
        const Win w = pickWindow();
        clickOn(w, pickPoint(w), false, step);
    } else if (roll < 55) {
        step.act = Act::DoubleClick;
        const Win w = pickWindow();
        clickOn(w, pickPoint(w), true, step);
    } else if (roll < 82) {
        step.act = Act::Key;
        pressKey(step);
    } else if (roll < 89) {
        step.act = Act::Menu; // by mouse; the access keys come among the keys
        const QRect& command = rng_.bounded(2u) == 0 ? helpCommand_ : aboutCommand_;
        clickOn(Win::Main, inside(command), false, step);
    } else if (roll < 95) {
        step.act = Act::CloseInfo; // the close box
        const Win w = rng_.bounded(2u) == 0 ? Win::Help : Win::About;
        step.window = w;
        if (desk_.isOpen(w)) {
            QWidget* window = widgetOf(w);
            desk_.close(w);
            window->close();
        }
    } else {
        step.act = Act::Activate;
        step.window = pickWindow();
        activate(step.window);
    }
    // Before the next input arrives the event loop delivers what the window system queued
    // (QTest's own calls have done so already).
    if (step.act == Act::CloseInfo)
        QCoreApplication::processEvents();
    // Without a window manager nothing becomes active when the active window closes, where
    // a desktop would activate another: the session does that itself, so that the model
    // never has to guess what the platform chose.
    if (desk_.active == Win::None) {
        step.reactivated = pickWindow();
        activate(step.reactivated);
    }
    flushDeletes();
}

QWidget* Session::stopWidget(Stop stop) const {
    return main_->findChild<QWidget*>(stopName(stop));
}

QString Session::checkWindows() const {
    const QList<frmHelp*> helps = windowsOf<frmHelp>(Which::Existing);
    const QList<frmAbout*> abouts = windowsOf<frmAbout>(Which::Existing);
    if (helps.size() > 1 || abouts.size() > 1)
        return QStringLiteral("more than one information window of a kind: %1 frmHelp, %2 frmAbout")
            .arg(helps.size())
            .arg(abouts.size());
    // A menu choice, by mouse or access key, leaves its window open, whether it was open
    // before or not; its button, Enter, Esc on the About window and the close box close it.
    frmHelp* help = helps.isEmpty() || !helps[0]->isVisible() ? nullptr : helps[0];
    frmAbout* about = abouts.isEmpty() || !abouts[0]->isVisible() ? nullptr : abouts[0];
    if ((help != nullptr) != desk_.helpOpen || (about != nullptr) != desk_.aboutOpen) {
        const Win w = (help != nullptr) != desk_.helpOpen ? Win::Help : Win::About;
        return QStringLiteral("%1 is %2").arg(winName(w), desk_.isOpen(w) ? "closed" : "open");
    }

    QWidget* expected = desk_.active == Win::Help    ? static_cast<QWidget*>(help)
                        : desk_.active == Win::About ? static_cast<QWidget*>(about)
                                                     : static_cast<QWidget*>(main_);
    QWidget* active = QApplication::activeWindow();
    if (active != expected)
        return QStringLiteral("the active window is %1, expected %2")
            .arg(active ? active->objectName() : QStringLiteral("none"), winName(desk_.active));
    // The focus: on the main window where the clicks, the keys and the toggles have put it,
    // on picColor after a turn back from an information window; on "OK" elsewhere.
    QWidget* mainFocus = stopWidget(desk_.mainFocus);
    QWidget* focus = desk_.active == Win::Help    ? help->cmdOK
                     : desk_.active == Win::About ? about->cmdOK
                                                  : mainFocus;
    if (QApplication::focusWidget() != focus)
        return QStringLiteral("the focus is on %1, expected %2")
            .arg(nameOf(QApplication::focusWidget()), nameOf(focus));
    if (main_->focusWidget() != mainFocus)
        return QStringLiteral("the main window keeps its focus on %1, expected %2")
            .arg(nameOf(main_->focusWidget()), nameOf(mainFocus));

    if (links_.opened != model_.links)
        return QStringLiteral("the website was asked for %1 times, the link was clicked %2 times")
            .arg(links_.opened)
            .arg(model_.links);
    return {};
}

QString Session::checkBoard() const {
    const frmMain& w = *main_;
    const BusDrawing& drawing = *w.drawing;

    const QString symbol = w.lblSymbol->caption();
    if (symbol.size() != 1)
        return QStringLiteral("the character caption holds %1 characters").arg(symbol.size());

    // What the widgets show, line by line, against the user's acts.
    int bitsValue = 0;
    for (int n = 0; n < kLineCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const BitLine& line = kBitLines[i];
        const bool on = model_.on[i];
        const QString bitText = w.txtD[i]->text();
        if (bitText != (on ? u" 1" : u" 0"))
            return QStringLiteral("D%1 shows \"%2\" in its bit box, expected \"%3\"")
                .arg(n)
                .arg(bitText, on ? " 1" : " 0");
        const QColor bitColour = w.txtD[i]->palette().color(QPalette::Text);
        if (bitColour != (on ? QColor(255, 0, 0) : QColor(0, 0, 255)))
            return QStringLiteral("D%1's bit box is in %2").arg(n).arg(bitColour.name());
        if (bitText == u" 1")
            bitsValue += line.weight;

        const BusDrawing::Label& label = drawing.label(w.lblD[i]);
        const std::string_view text = on || !model_.toggled[i] ? line.weightText : line.zeroText;
        const ColourValue colour = !model_.toggled[i] ? colours::kButtonText
                                   : on               ? colours::kRed
                                                      : colours::kBlue;
        if (label.caption != QLatin1String(text.data(), static_cast<qsizetype>(text.size())) ||
            label.colour != colour)
            return QStringLiteral("lblD%1 shows \"%2\" in %3")
                .arg(n)
                .arg(label.caption)
                .arg(label.colour.value, 8, 16, QLatin1Char('0'));

        const int k = on ? kPictureOn : kPictureOff;
        if (drawing.imageBox(w.imgI[i]).picture.cacheKey() != w.imlR.picture(k).cacheKey() ||
            drawing.imageBox(w.imgD[i]).picture.cacheKey() != w.imlL.picture(k).cacheKey())
            return QStringLiteral("D%1's switch or lamp does not show picture %2").arg(n).arg(k);
    }

    // The results follow the weight labels; once Set all or Reset all has run they are the
    // value of the bits, D0 lowest.
    bool ok = false;
    const QString sumCaption = drawing.label(w.lblSum).caption;
    const int sum = sumCaption.trimmed().toInt(&ok);
    if (!ok || sum != model_.sum())
        return QStringLiteral("lblSum shows \"%1\", expected %2").arg(sumCaption).arg(model_.sum());
    if (model_.settled && sum != bitsValue)
        return QStringLiteral("lblSum shows %1, the bits make %2").arg(sum).arg(bitsValue);
    const QString expectedSymbol =
        model_.calculated ? cp1251_[static_cast<std::size_t>(sum)] : QStringLiteral(" ");
    if (symbol != expectedSymbol)
        return QStringLiteral("lblSymbol shows U+%1 for the sum %2")
            .arg(symbol.at(0).unicode(), 4, 16, QLatin1Char('0'))
            .arg(sum);
    const ColourValue expectedColour = model_.calculated
                                           ? ColourValue{static_cast<std::uint32_t>(sum) * 40000}
                                           : colours::kWindowBackground;
    if (w.picColor->colour() != expectedColour)
        return QStringLiteral("picColor holds %1 for the sum %2")
            .arg(w.picColor->colour().value, 8, 16, QLatin1Char('0'))
            .arg(sum);

    if (w.imgStartHelp->isHidden() != model_.hintHidden)
        return QStringLiteral("the start hint is %1").arg(model_.hintHidden ? "shown" : "hidden");
    return {};
}

QString Session::describe(const Step& step) const {
    static const char* const acts[] = {"click",    "double click",   "key", "menu", "close",
                                       "activate", "new main window"};
    QString text = QStringLiteral("#%1 %2 on %3")
                       .arg(step.number)
                       .arg(QLatin1String(acts[static_cast<int>(step.act)]),
                            QLatin1String(winName(step.window)));
    if (step.act == Act::Click || step.act == Act::DoubleClick || step.act == Act::Menu)
        text += QStringLiteral(" at (%1, %2)").arg(step.point.x()).arg(step.point.y());
    if (step.act == Act::Key)
        text += QStringLiteral(" %1").arg(
            QKeySequence(step.key | static_cast<int>(step.modifiers)).toString());
    if (!step.meant.isEmpty())
        text += QStringLiteral(": %1").arg(step.meant);
    if (step.reactivated != Win::None)
        text += QStringLiteral("; then %1 activated").arg(QLatin1String(winName(step.reactivated)));
    return text;
}

void Session::run() {
    seed_ = sessionSeed();
    const int events = sessionEvents();
    qInfo("seed %u, %d events (replay with LUVENTA_SEED=%u)", seed_, events, seed_);
    rng_.seed(seed_);

    QVERIFY(openMain());
    QCOMPARE(QApplication::focusWidget(), main_->picColor);

    const QMenuBar* menu = main_->menuBar();
    boardOrigin_ = QPoint(0, menu->geometry().bottom() + 1);
    QCOMPARE(main_->size(), QSize(kBoard.width(), boardOrigin_.y() + kBoard.height()));
    for (QAction* command : menu->actions()) {
        const QRect place = menu->actionGeometry(command).translated(menu->pos());
        if (command->text() == u"&Пояснения...")
            helpCommand_ = place;
        else if (command->text() == u"&О программе...")
            aboutCommand_ = place;
    }
    QVERIFY(!helpCommand_.isEmpty() && !aboutCommand_.isEmpty());

    // Click targets on the main window: every kind of control and the menu commands.
    auto onMain = [this](const QRect& r) { return r.translated(boardOrigin_); };
    for (int n = 0; n < kLineCount; ++n) {
        mainTargets_.push_back(onMain(switchPlace(n)));
        mainTargets_.push_back(onMain(switchPlace(n)));
        mainTargets_.push_back(onMain(lampPlace(n)));
        mainTargets_.push_back(onMain(bitBoxPlace(n)));
        mainTargets_.push_back(onMain(weightPlace(n)));
    }
    for (const QRect& label : {kSumLabel, twipsRect(6330, 6720, 1335, 495), // Label1
                               twipsRect(9750, 2640, 615, 255)})            // Label2
        mainTargets_.push_back(onMain(label));
    for (int i = 0; i < 3; ++i) // the buttons and the colour box often
        for (const QRect& control : {kSetButton, kResetButton, kColourBox})
            mainTargets_.push_back(onMain(control));
    for (int i = 0; i < 3; ++i)
        for (const QRect& hint : {kStartHint, kStartHintSeam})
            mainTargets_.push_back(onMain(hint));
    mainTargets_.push_back(onMain(kFrame1));
    mainTargets_.push_back(onMain(kBoard));
    mainTargets_.push_back(helpCommand_);
    mainTargets_.push_back(aboutCommand_);

    QElapsedTimer clock;
    clock.start();
    int toggles = 0;
    std::array<int, 7> acts{};
    for (int number = 1; number <= events; ++number) {
        Step& step = recent_[static_cast<std::size_t>(number) % recent_.size()];
        step = Step{};
        step.number = number;
        const BoardModel before = model_;
        const int buttonsBefore = setAlls_ + resetAlls_;

        runStep(step);
        QVERIFY2(main_, "the main window closed during the session, or stayed open when closed");

        toggles += step.act != Act::NewMain &&
                   (model_.toggled != before.toggled || model_.on != before.on ||
                    setAlls_ + resetAlls_ != buttonsBefore);
        ++acts[static_cast<std::size_t>(step.act)];
        QString fault = checkWindows();
        if (fault.isEmpty())
            fault = checkBoard();
        if (!fault.isEmpty()) {
            QString history;
            for (std::size_t back = recent_.size() - 1; back > 0; --back) {
                const Step& earlier =
                    recent_[(static_cast<std::size_t>(number) + recent_.size() - back) %
                            recent_.size()];
                if (earlier.number > 0 && earlier.number < number)
                    history += QStringLiteral("\n  ") + describe(earlier);
            }
            QString windows;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible())
                    windows += QStringLiteral(" %1%2").arg(
                        QLatin1String(top->metaObject()->className()),
                        top == QApplication::activeWindow() ? QStringLiteral(" (active)")
                                                            : QString());
            QFAIL(qPrintable(
                QStringLiteral("seed %1, after step %2: %3\nopen:%4; focus on %5\nlast steps:%6")
                    .arg(seed_)
                    .arg(describe(step), fault, windows, nameOf(QApplication::focusWidget()),
                         history)));
        }
    }
    qInfo("%d events in %lld ms: %d clicks, %d double clicks, %d keys, %d menu choices, "
          "%d closings, %d activations, %d new main windows; %d steps toggled (%d Set all, "
          "%d Reset all); %d website requests",
          events, clock.elapsed(), acts[0], acts[1], acts[2], acts[3], acts[4], acts[5], acts[6],
          toggles, setAlls_, resetAlls_, links_.opened);

    // The information windows close first, the main window last; nothing stays behind.
    for (QWidget* window : windowsOf<frmHelp>())
        window->close();
    for (QWidget* window : windowsOf<frmAbout>())
        window->close();
    flushDeletes();
    main_->close();
    flushDeletes();
    QVERIFY(!main_);
    QCOMPARE(windowsOf<frmHelp>(Which::Existing).size() +
                 windowsOf<frmAbout>(Which::Existing).size() +
                 windowsOf<frmMain>(Which::Existing).size(),
             0);
}

class TestSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        passOn = qInstallMessageHandler(dropPlatformNotes);
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar); // as the program does
        installDialogFont();
    }
    void cleanupTestCase() { qInstallMessageHandler(passOn); }

    void randomSession() {
        Session session;
        session.run();
    }
};

QTEST_MAIN(TestSession)
#include "test_session.moc"
