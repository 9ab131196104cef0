// Start-up of the program beside a bare Qt Widgets window of the same size, each started
// as a whole process on the X server of $DISPLAY (run it under xvfb-run): the time from
// the start of the process to its first painted window, and the process's peak RSS. Then
// how many paints one Set all causes. Usage: bench_startup [rounds]
#include <QRect>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "x11_probe.h"

using luventa::test::X11Display;
using luventa::test::X11Probe;

namespace {

double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

void pause(long microseconds) {
    const timespec ts{0, microseconds * 1000};
    nanosleep(&ts, nullptr);
}

// Whether the 4 x 4 block just inside the window's lower right corner is all white:
// the window's own paint, since an unpainted window shows the root's pattern.
bool cornerPainted(const X11Probe& x, xcb_window_t window) {
    const QRect frame = x.geometry(window);
    if (frame.width() < 16 || frame.height() < 16)
        return false;
    const QList<uint32_t> corner =
        x.pixels(window, QRect(frame.width() - 10, frame.height() - 10, 4, 4));
    return corner.size() == 16 &&
           std::all_of(corner.cbegin(), corner.cend(), [](uint32_t p) { return p == 0xFFFFFFu; });
}

struct Run {
    bool ok = false;
    double firstPaintMs = 0;
    double peakRssMiB = 0;
};

Run runOnce(const X11Display& display, const char* program, const char* option) {
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(option), nullptr};
    const double start = nowMs();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
        return {};
    Run run;
    xcb_window_t window = XCB_WINDOW_NONE;
    while (nowMs() - start < 20000) {
        if (window == XCB_WINDOW_NONE)
            window = display.windowOf(pid);
        if (window != XCB_WINDOW_NONE && cornerPainted(display, window)) {
            run.firstPaintMs = nowMs() - start;
            run.ok = true;
            break;
        }
        pause(200);
    }
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.peakRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const X11Display display;
    if (!display.ok()) {
        std::fprintf(stderr, "no X server: run under xvfb-run\n");
        return 1;
    }

    // The program, the bare window, and the bare window with one line of text.
    struct Program {
        const char* name;
        const char* path;
        const char* option;
        std::vector<double> paint, rss;
    };
    Program programs[] = {{"luventa", LUVENTA_EXE, nullptr, {}, {}},
                          {"bare window", BARE_WINDOW_EXE, nullptr, {}, {}},
                          {"bare window with text", BARE_WINDOW_EXE, "--text", {}, {}}};
    for (Program& p : programs)
        runOnce(display, p.path, p.option); // warm the caches; not counted
    for (int round = 0; round < rounds; ++round)
        for (Program& p : programs) {
            const Run run = runOnce(display, p.path, p.option);
            if (!run.ok) {
                std::fprintf(stderr, "%s painted no window\n", p.name);
                return 1;
            }
            p.paint.push_back(run.firstPaintMs);
            p.rss.push_back(run.peakRssMiB);
        }

    const double paint = median(programs[0].paint), rss = median(programs[0].rss);
    std::printf("medians of %d runs: start to first paint, peak RSS\n", rounds);
    std::printf("  %-22s %6.1f ms  %5.1f MiB\n", programs[0].name, paint, rss);
    for (int i = 1; i < 3; ++i) {
        const double otherPaint = median(programs[i].paint), otherRss = median(programs[i].rss);
        std::printf("  %-22s %6.1f ms  %5.1f MiB   luventa: %.3f x the time (aim 1.10), "
                    "%+.1f MiB (aim 3.0)\n",
                    programs[i].name, otherPaint, otherRss, paint / otherPaint, rss - otherRss);
    }
    std::fflush(stdout);

    char* paintsArgv[] = {const_cast<char*>(SET_ALL_PAINTS_EXE), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, SET_ALL_PAINTS_EXE, nullptr, nullptr, paintsArgv, environ) != 0)
        return 1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
