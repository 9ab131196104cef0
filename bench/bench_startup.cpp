// Start-up of the program beside a bare Qt Widgets window of the same size, each started
// as a whole process on the X server of $DISPLAY (run it under xvfb-run): the time from
// the start of the process to its first painted window, and the process's peak RSS. Then
// how many paints one Set all causes. Usage: bench_startup [rounds]
#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <spawn.h>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

template <typename Reply> std::unique_ptr<Reply, decltype(&std::free)> own(Reply* reply) {
    return {reply, &std::free};
}

class Display {
public:
    Display() : c_(xcb_connect(nullptr, nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        pidAtom_ = atom("_NET_WM_PID");
    }
    ~Display() { xcb_disconnect(c_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    bool ok() const { return xcb_connection_has_error(c_) == 0; }

    // The viewable top-level window that process `pid` made, if any yet.
    xcb_window_t windowOf(pid_t pid) const {
        auto tree = own(xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr));
        if (!tree)
            return XCB_WINDOW_NONE;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            auto attributes = own(xcb_get_window_attributes_reply(
                c_, xcb_get_window_attributes(c_, children[i]), nullptr));
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
                attributes->override_redirect)
                continue;
            auto property = own(xcb_get_property_reply(
                c_, xcb_get_property(c_, 0, children[i], pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
                nullptr));
            if (property && xcb_get_property_value_length(property.get()) == 4 &&
                *static_cast<const uint32_t*>(xcb_get_property_value(property.get())) ==
                    static_cast<uint32_t>(pid))
                return children[i];
        }
        return XCB_WINDOW_NONE;
    }

    // Whether the 4 x 4 block just inside the window's lower right corner is all white:
    // the window's own paint, since an unpainted window shows the root's pattern.
    bool cornerPainted(xcb_window_t window) const {
        auto geometry = own(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr));
        if (!geometry || geometry->width < 16 || geometry->height < 16)
            return false;
        auto image = own(xcb_get_image_reply(
            c_,
            xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                          static_cast<int16_t>(geometry->width - 10),
                          static_cast<int16_t>(geometry->height - 10), 4, 4, ~0u),
            nullptr));
        if (!image || xcb_get_image_data_length(image.get()) < 64)
            return false;
        const uint8_t* data = xcb_get_image_data(image.get());
        for (std::size_t i = 0; i < 16; ++i) {
            uint32_t pixel = 0;
            std::memcpy(&pixel, data + 4 * i, 4);
            if ((pixel & 0xFFFFFFu) != 0xFFFFFFu)
                return false;
        }
        return true;
    }

private:
    xcb_atom_t atom(std::string_view name) const {
        auto reply = own(xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    xcb_connection_t* c_;
    xcb_window_t root_;
    xcb_atom_t pidAtom_;
};

struct Run {
    bool ok = false;
    double firstPaintMs = 0;
    double peakRssMiB = 0;
};

Run runOnce(const Display& display, const char* program, const char* option) {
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
        if (window != XCB_WINDOW_NONE && display.cornerPainted(window)) {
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
    const Display display;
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
