// Opening and closing an information window many times leaves nothing behind: no window
// object outlives its closing, and the resident memory stays flat.
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "about_window.h"
#include "dialog_font.h"
#include "help_window.h"
#include "test_windows.h"

using namespace luventa;

// The sanitizers keep freed memory in quarantine and pad every block: no RSS bound there.
#if defined(__SANITIZE_ADDRESS__)
#define LUVENTA_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define LUVENTA_UNDER_SANITIZER 1
#endif
#endif
#ifndef LUVENTA_UNDER_SANITIZER
#define LUVENTA_UNDER_SANITIZER 0
#endif

namespace {

constexpr int kWarmUpRounds = 300;
constexpr int kRounds = 10000;
constexpr qint64 kMaxGrowth = qint64{8} * 1024 * 1024;

// Resident set size in bytes; -1 where /proc is missing.
qint64 residentBytes() {
#if defined(__GLIBC__)
    malloc_trim(0); // count what is in use, not what the allocator keeps for later
#endif
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return -1;
    return fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// One round: open the window, let it paint, close it by its button or its close box, and
// let the deferred delete run. Returns a fault, or nothing.
template <typename Window> QString openAndClose(const std::function<void()>& show, int round) {
    show();
    QCoreApplication::processEvents(); // expose and paint
    const QList<Window*> open = test::windowsOf<Window>(test::Which::Existing);
    if (open.size() != 1 || !open.first()->isVisible())
        return QStringLiteral("round %1: %2 windows after showing").arg(round).arg(open.size());
    QPointer<Window> window = open.first();
    if (round % 2 == 0)
        QTest::mouseClick(window->cmdOK, Qt::LeftButton);
    else
        window->close();
    test::flushDeletes();
    if (window)
        return QStringLiteral("round %1: the window outlived its closing").arg(round);
    return {};
}

} // namespace

class TestInfoSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installDialogFont(); }

    void openAndCloseManyTimes_data() {
        QTest::addColumn<bool>("about");
        QTest::newRow("frmHelp") << false;
        QTest::newRow("frmAbout") << true;
    }

    void openAndCloseManyTimes() {
        QFETCH(bool, about);
        const int topLevelsBefore = QApplication::topLevelWidgets().size();
        auto round = [about](int n) {
            return about ? openAndClose<frmAbout>(showAboutWindow, n)
                         : openAndClose<frmHelp>(showHelpWindow, n);
        };

        for (int n = 0; n < kWarmUpRounds; ++n) {
            const QString fault = round(n);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        const qint64 start = residentBytes();
        for (int n = 0; n < kRounds; ++n) {
            const QString fault = round(n);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        const qint64 end = residentBytes();
        qInfo("%s: RSS %.2f MiB after %d warm-up rounds, %.2f MiB after %d more (%+.2f MiB)",
              QTest::currentDataTag(), start / 1048576.0, kWarmUpRounds, end / 1048576.0, kRounds,
              (end - start) / 1048576.0);
        QCOMPARE(QApplication::topLevelWidgets().size(), topLevelsBefore);

        if (start < 0 || end < 0)
            QSKIP("no /proc/self/statm here: the memory is not measured");
        if (LUVENTA_UNDER_SANITIZER)
            QSKIP("under the sanitizers the memory is not bounded");
        QVERIFY2(end - start <= kMaxGrowth, "the memory grows with every window opened");
    }
};

QTEST_MAIN(TestInfoSoak)
#include "test_info_soak.moc"
