// A long random session through the real widgets: clicks anywhere on the open windows, keys
// to the active window, menu choices, information windows opened and closed, the main window
// closed last. After every step the board must still tell one consistent story.
// LUVENTA_SEED=<n> replays a run; LUVENTA_EVENTS=<n> sets its length (100000 by default).
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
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
#include "twips.h"

using namespace luventa;

namespace {

quint32 sessionSeed() {
    bool ok = false;
    const quint32 given = qEnvironmentVariable("LUVENTA_SEED").toUInt(&ok);
    if (ok)
        return given;
    return QRandomGenerator::system()->generate();
}

int sessionEvents() {
    bool ok = false;
    const int given = qEnvironmentVariableIntValue("LUVENTA_EVENTS", &ok);
    return ok && given > 0 ? given : 100000;
}

// The switch picture of line Dn, as designed; line Dn stands in row 7 - n.
QRect switchPlace(int n) {
    return twipsRect(1200, 480 + 720 * (kLineCount - 1 - n), 735, 615);
}

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <typename Window> int existing() {
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        count += qobject_cast<Window*>(top) != nullptr;
    return count;
}

template <typename Window> Window* openOne() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(top); window && window->isVisible())
            return window;
    return nullptr;
}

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

// One session: the windows, the random source, the model, and the checks.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void run();

private:
    enum class Act { Click, DoubleClick, Key, Menu, CloseInfo, Activate };
    struct Step {
        int number = 0;
        Act act = Act::Click;
        QPointer<QWidget> target;
        QString window; // its class, for the record
        QPoint point;
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        const QMetaObject* chosen = nullptr; // the information window a menu step asked for
    };

    QWidget* pickWindow();
    QPoint pickPoint(QWidget* window);
    void activate(QWidget* window);
    static void aim(Step& step, QWidget* window);
    void runStep(Step& step);
    void clickOn(QWidget* window, QPoint point, bool twice, Step& step);
    void pressKey(Step& step);
    QString checkBoard(bool toggleRan, QWidget* target) const;
    QString checkWindows(const Step& step, const QWindow* focusBefore) const;
    QString describe(const Step& step) const;

    QRandomGenerator rng_;
    quint32 seed_ = 0;
    QPointer<frmMain> main_;
    LinkCounter links_;
    BoardModel model_;
    std::array<QString, 256> cp1251_;
    std::vector<QRect> mainTargets_; // in main window coordinates
    bool buttonClicked_ = false;     // cmdSet or cmdReset ran during the step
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
    // After a failure, whatever is still open.
    for (QWidget* top : QApplication::topLevelWidgets())
        top->close();
    flushDeletes();
}

QWidget* Session::pickWindow() {
    QWidget* help = openOne<frmHelp>();
    QWidget* about = openOne<frmAbout>();
    // The main window draws most of the user's attention.
    const quint32 roll = rng_.bounded(10u);
    if (roll < 2 && help)
        return help;
    if (roll < 4 && about)
        return about;
    return main_;
}

QPoint Session::pickPoint(QWidget* window) {
    auto inside = [this](const QRect& r) {
        return QPoint(r.x() + static_cast<int>(rng_.bounded(static_cast<quint32>(r.width()))),
                      r.y() + static_cast<int>(rng_.bounded(static_cast<quint32>(r.height()))));
    };
    // Half the clicks go anywhere on the window, half onto one of its controls.
    if (rng_.bounded(2u) == 0)
        return inside(window->rect());
    if (window == main_)
        return inside(mainTargets_[rng_.bounded(static_cast<quint32>(mainTargets_.size()))]);
    std::vector<QRect> targets;
    if (auto* help = qobject_cast<frmHelp*>(window))
        targets = {help->cmdOK->geometry()};
    else if (auto* about = qobject_cast<frmAbout*>(window))
        targets = {about->cmdOK->geometry(), about->Label3->geometry(), about->Label1->geometry(),
                   about->Label2->geometry()};
    return inside(targets[rng_.bounded(static_cast<quint32>(targets.size()))]);
}

void Session::activate(QWidget* window) {
    window->activateWindow();
    QCoreApplication::processEvents(); // the activation arrives through the window system
}

void Session::aim(Step& step, QWidget* window) {
    step.target = window;
    step.window =
        window ? QString::fromLatin1(window->metaObject()->className()) : QStringLiteral("(none)");
}

void Session::clickOn(QWidget* window, QPoint point, bool twice, Step& step) {
    aim(step, window);
    step.point = point;
    // Mostly the desktop brings a clicked window to the front; now and then it does not.
    if (QApplication::activeWindow() != window && rng_.bounded(8u) != 0)
        activate(window);

    if (window == main_) {
        const QPoint onDrawing = main_->drawing->mapFrom(main_, point);
        for (int n = 0; n < kLineCount; ++n)
            if (switchPlace(n).contains(onDrawing))
                model_.toggle(n); // a double click toggles once, too
    } else if (auto* about = qobject_cast<frmAbout*>(window)) {
        if (about->Label3->geometry().contains(point))
            ++model_.links;
    }
    if (twice)
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, point);
    else
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
}

void Session::pressKey(Step& step) {
    if (!QGuiApplication::focusWindow())
        activate(pickWindow());
    QWindow* target = QGuiApplication::focusWindow();
    if (!target)
        return;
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

    aim(step, QApplication::activeWindow());
    step.key = chosen->key;
    step.modifiers = chosen->modifiers;
    const auto key = static_cast<Qt::Key>(chosen->key);
    // The access keys work on the main window only.
    if (target == main_->windowHandle() && key == 0x41F)
        step.chosen = &frmHelp::staticMetaObject;
    if (target == main_->windowHandle() && key == 0x41E)
        step.chosen = &frmAbout::staticMetaObject;
    if (key >= 0x400 && key <= 0x4FF) // Cyrillic: the key's own letter as its text
        QTest::sendKeyEvent(QTest::Click, target, key, QString(QChar(key).toLower()),
                            chosen->modifiers);
    else
        QTest::keyClick(target, key, chosen->modifiers);
}

void Session::runStep(Step& step) {
    const quint32 roll = rng_.bounded(100u);
    if (roll < 50) {
        step.act = Act::Click;
        QWidget* window = pickWindow();
        clickOn(window, pickPoint(window), false, step);
    } else if (roll < 55) {
        step.act = Act::DoubleClick;
        QWidget* window = pickWindow();
        clickOn(window, pickPoint(window), true, step);
    } else if (roll < 82) {
        step.act = Act::Key;
        pressKey(step);
    } else if (roll < 89) {
        step.act = Act::Menu;
        aim(step, main_);
        const bool help = rng_.bounded(2u) == 0;
        step.chosen = help ? &frmHelp::staticMetaObject : &frmAbout::staticMetaObject;
        (help ? main_->mnuHelp : main_->mnuAbout)->trigger();
    } else if (roll < 95) {
        step.act = Act::CloseInfo;
        QWidget* window = rng_.bounded(2u) == 0 ? static_cast<QWidget*>(openOne<frmHelp>())
                                                : static_cast<QWidget*>(openOne<frmAbout>());
        if (window) {
            aim(step, window);
            window->close();
        }
    } else {
        step.act = Act::Activate;
        QWidget* window = pickWindow();
        aim(step, window);
        activate(window);
    }
    // Before the next input arrives the event loop delivers what the window system queued
    // (QTest's own calls have done so already) and deletes closed windows.
    if (step.act == Act::Menu || step.act == Act::CloseInfo)
        QCoreApplication::processEvents();
    flushDeletes();
}

QString Session::checkWindows(const Step& step, const QWindow* focusBefore) const {
    if (existing<frmHelp>() > 1 || existing<frmAbout>() > 1)
        return QStringLiteral("more than one information window of a kind: %1 frmHelp, %2 frmAbout")
            .arg(existing<frmHelp>())
            .arg(existing<frmAbout>());
    // A menu choice, by mouse or access key, leaves its window open, whether it was open
    // before or not.
    if (step.chosen) {
        QWidget* shown = step.chosen == &frmHelp::staticMetaObject
                             ? static_cast<QWidget*>(openOne<frmHelp>())
                             : static_cast<QWidget*>(openOne<frmAbout>());
        if (!shown)
            return QStringLiteral("the menu choice left no %1 open")
                .arg(QLatin1String(step.chosen->className()));
    }
    // Turning back to the main window from an information window puts the focus on picColor.
    if (step.act == Act::Activate && step.target == main_ &&
        QGuiApplication::focusWindow() == main_->windowHandle() && focusBefore &&
        focusBefore != main_->windowHandle() && QApplication::focusWidget() != main_->picColor)
        return QStringLiteral("back on the main window the focus is on %1")
            .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                             : QStringLiteral("nothing"));
    if (links_.opened != model_.links)
        return QStringLiteral("the website was asked for %1 times, the link was clicked %2 times")
            .arg(links_.opened)
            .arg(model_.links);
    return {};
}

QString Session::checkBoard(bool toggleRan, QWidget* target) const {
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

    // The focus sits on a tab stop of the main window, and on the colour box after a toggle.
    if (QApplication::activeWindow() == main_) {
        QWidget* focus = QApplication::focusWidget();
        if (toggleRan && target == main_ && focus != w.picColor)
            return QStringLiteral("after a toggle the focus is on %1")
                .arg(focus ? focus->objectName() : QStringLiteral("nothing"));
        bool tabStop = focus == w.picColor || focus == w.cmdSet || focus == w.cmdReset ||
                       focus == w.menuBar() || (focus == w.imgStartHelp && !model_.hintHidden);
        for (QLineEdit* box : w.txtD)
            tabStop = tabStop || focus == box;
        if (!tabStop)
            return QStringLiteral("the focus is on %1, no tab stop")
                .arg(focus ? focus->objectName() : QStringLiteral("nothing"));
    }
    return {};
}

QString Session::describe(const Step& step) const {
    static const char* const acts[] = {"click", "double click", "key", "menu", "close", "activate"};
    QString text = QStringLiteral("#%1 %2 on %3")
                       .arg(step.number)
                       .arg(QLatin1String(acts[static_cast<int>(step.act)]), step.window);
    if (step.act == Act::Click || step.act == Act::DoubleClick)
        text += QStringLiteral(" at (%1, %2)").arg(step.point.x()).arg(step.point.y());
    if (step.chosen)
        text += QStringLiteral(" for %1").arg(QLatin1String(step.chosen->className()));
    if (step.act == Act::Key)
        text += QStringLiteral(" %1").arg(
            QKeySequence(step.key | static_cast<int>(step.modifiers)).toString());
    return text;
}

void Session::run() {
    seed_ = sessionSeed();
    const int events = sessionEvents();
    qInfo("seed %u, %d events (replay with LUVENTA_SEED=%u)", seed_, events, seed_);
    rng_.seed(seed_);

    main_ = new frmMain;
    main_->setAttribute(Qt::WA_DeleteOnClose);
    main_->show();
    QVERIFY(QTest::qWaitForWindowActive(main_));
    QCOMPARE(QApplication::focusWidget(), main_->picColor);

    // Click targets on the main window: every kind of control and the menu commands.
    const frmMain& w = *main_;
    auto onMain = [&w](const QRect& r) { return r.translated(w.drawing->mapTo(&w, QPoint())); };
    for (int n = 0; n < kLineCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        mainTargets_.push_back(onMain(switchPlace(n)));
        mainTargets_.push_back(onMain(switchPlace(n)));
        mainTargets_.push_back(onMain(w.drawing->imageBox(w.imgD[i]).rect));
        mainTargets_.push_back(onMain(w.txtD[i]->geometry()));
        mainTargets_.push_back(onMain(w.drawing->label(w.lblD[i]).rect));
    }
    for (const BusDrawing::LabelId id : {w.lblSum, w.Label1, w.Label2})
        mainTargets_.push_back(onMain(w.drawing->label(id).rect));
    for (int i = 0; i < 3; ++i) // the buttons and the colour box often
        for (QWidget* control : {static_cast<QWidget*>(w.cmdSet), static_cast<QWidget*>(w.cmdReset),
                                 static_cast<QWidget*>(w.picColor)})
            mainTargets_.push_back(onMain(control->geometry()));
    mainTargets_.push_back(onMain(w.imgStartHelp->geometry()));
    mainTargets_.push_back(onMain(w.Frame1->geometry()));
    mainTargets_.push_back(onMain(w.drawing->rect()));
    for (QAction* command : {w.mnuHelp, w.mnuAbout})
        mainTargets_.push_back(
            w.menuBar()->actionGeometry(command).translated(w.menuBar()->mapTo(&w, QPoint())));

    QObject::connect(main_->cmdSet, &QPushButton::clicked, main_, [this] {
        model_.setAll(true);
        buttonClicked_ = true;
        ++setAlls_;
    });
    QObject::connect(main_->cmdReset, &QPushButton::clicked, main_, [this] {
        model_.setAll(false);
        buttonClicked_ = true;
        ++resetAlls_;
    });

    QElapsedTimer clock;
    clock.start();
    int toggles = 0;
    std::array<int, 6> acts{};
    for (int number = 1; number <= events; ++number) {
        Step& step = recent_[static_cast<std::size_t>(number) % recent_.size()];
        step = Step{};
        step.number = number;
        buttonClicked_ = false;
        const BoardModel before = model_;
        const QPointer<QWindow> focusBefore = QGuiApplication::focusWindow();

        runStep(step);
        QVERIFY2(main_, "the main window closed during the session");

        const bool toggleRan =
            buttonClicked_ || model_.toggled != before.toggled || model_.on != before.on;
        toggles += toggleRan;
        ++acts[static_cast<std::size_t>(step.act)];
        QString fault = checkWindows(step, focusBefore);
        if (fault.isEmpty())
            fault = checkBoard(toggleRan, step.target);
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
            QWidget* focus = QApplication::focusWidget();
            QFAIL(qPrintable(
                QStringLiteral("seed %1, after step %2: %3\nopen:%4; focus on %5\nlast steps:%6")
                    .arg(seed_)
                    .arg(describe(step), fault, windows,
                         focus ? focus->objectName() : QStringLiteral("nothing"), history)));
        }
    }
    qInfo("%d events in %lld ms: %d clicks, %d double clicks, %d keys, %d menu choices, "
          "%d closings, %d activations; %d steps toggled (%d Set all, %d Reset all); "
          "%d website requests",
          events, clock.elapsed(), acts[0], acts[1], acts[2], acts[3], acts[4], acts[5], toggles,
          setAlls_, resetAlls_, links_.opened);

    // The information windows close first, the main window last; nothing stays behind.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<frmHelp*>(top) || qobject_cast<frmAbout*>(top))
            top->close();
    flushDeletes();
    main_->close();
    flushDeletes();
    QVERIFY(!main_);
    QCOMPARE(existing<frmHelp>() + existing<frmAbout>() + existing<frmMain>(), 0);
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
