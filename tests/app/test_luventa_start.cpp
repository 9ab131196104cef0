// The program a user starts, on a real X server without a window manager: its main
// window appears in the middle of the screen with its title, a fixed size and a client
// area of 791 x 504 below the menu bar, and closing it ends the run.
#include <QProcess>
#include <QRect>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <xcb/xcb.h>

namespace {

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
template <typename Reply> Owned<Reply> own(Reply* reply) {
    return {reply, &std::free};
}

class Display {
public:
    Display() : c_(xcb_connect(nullptr, nullptr)) {
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    }
    ~Display() { xcb_disconnect(c_); }
    bool ok() const { return xcb_connection_has_error(c_) == 0; }
    xcb_screen_t* screen() const { return screen_; }

    xcb_atom_t atom(std::string_view name) const {
        auto reply = own(xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const {
        auto reply = own(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window, name, type, 0, 1 << 20), nullptr));
        if (!reply)
            return {};
        return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                xcb_get_property_value_length(reply.get())};
    }
    QList<uint32_t> cardinals(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const {
        const QByteArray bytes = property(window, name, type);
        if (bytes.size() < 4)
            return {};
        QList<uint32_t> values(bytes.size() / 4);
        std::memcpy(values.data(), bytes.constData(), static_cast<size_t>(values.size()) * 4);
        return values;
    }

    // The viewable top-level window with this title, or none.
    xcb_window_t windowTitled(const QString& title) const {
        auto tree = own(xcb_query_tree_reply(c_, xcb_query_tree(c_, screen_->root), nullptr));
        if (!tree)
            return XCB_WINDOW_NONE;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            auto attributes = own(xcb_get_window_attributes_reply(
                c_, xcb_get_window_attributes(c_, children[i]), nullptr));
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            const QByteArray name =
                property(children[i], atom("_NET_WM_NAME"), atom("UTF8_STRING"));
            if (QString::fromUtf8(name) == title)
                return children[i];
        }
        return XCB_WINDOW_NONE;
    }

    QRect geometry(xcb_window_t window) const {
        auto reply = own(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr));
        return reply ? QRect(reply->x, reply->y, reply->width, reply->height) : QRect();
    }

    // One column of the window's pixels, top to bottom, as 0xRRGGBB.
    QList<uint32_t> column(xcb_window_t window, int x, int height) const {
        auto reply = own(xcb_get_image_reply(c_,
                                             xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                                           static_cast<int16_t>(x), 0, 1,
                                                           static_cast<uint16_t>(height), ~0u),
                                             nullptr));
        QList<uint32_t> pixels;
        if (!reply || xcb_get_image_data_length(reply.get()) < height * 4)
            return pixels;
        const uint8_t* data = xcb_get_image_data(reply.get());
        for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
            uint32_t pixel = 0;
            std::memcpy(&pixel, data + 4 * y, 4);
            pixels << (pixel & 0xFFFFFFu);
        }
        return pixels;
    }

    // What a window manager's close box sends.
    void sendClose(xcb_window_t window) const {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(c_);
    }

private:
    xcb_connection_t* c_;
    xcb_screen_t* screen_;
};

// White rows at the bottom of a column, counted upwards.
int whiteRowsAtBottom(const QList<uint32_t>& column) {
    int rows = 0;
    for (auto it = column.crbegin(); it != column.crend() && *it == 0xFFFFFFu; ++it)
        ++rows;
    return rows;
}

} // namespace

class TestLuventaStart : public QObject {
    Q_OBJECT

private slots:
    void windowAppearsAndClosingEndsTheRun() {
        Display display;
        QVERIFY(display.ok());
        QProcess app;
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(QStringLiteral(LUVENTA_EXE), {});
        QVERIFY(app.waitForStarted());

        xcb_window_t window = XCB_WINDOW_NONE;
        QTRY_VERIFY_WITH_TIMEOUT((window = display.windowTitled("Лувента")) != XCB_WINDOW_NONE,
                                 20000);

        // Without a window manager the X window is the client area with the menu bar on
        // top: 791 wide, and its lowest 504 rows are the white board once it is painted.
        const QRect frame = display.geometry(window);
        QCOMPARE(frame.width(), 791);
        QVERIFY(frame.height() > 504);
        const int beside = 785; // right of every control and line
        QTRY_COMPARE_WITH_TIMEOUT(whiteRowsAtBottom(display.column(window, beside, frame.height())),
                                  504, 20000);

        // In the middle of the screen.
        const xcb_screen_t* screen = display.screen();
        QVERIFY(std::abs(frame.x() - (screen->width_in_pixels - frame.width()) / 2) <= 1);
        QVERIFY(std::abs(frame.y() - (screen->height_in_pixels - frame.height()) / 2) <= 1);

        // A fixed size: the smallest and largest sizes are the window's own.
        const QList<uint32_t> hints =
            display.cardinals(window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
        QVERIFY(hints.size() >= 9);
        const uint32_t minSize = 1u << 4, maxSize = 1u << 5;
        QVERIFY((hints[0] & minSize) && (hints[0] & maxSize));
        QCOMPARE(QSize(int(hints[5]), int(hints[6])), frame.size());
        QCOMPARE(QSize(int(hints[7]), int(hints[8])), frame.size());

        // A taskbar button: a normal window, not kept off the taskbar, with the icon.
        const QList<uint32_t> types =
            display.cardinals(window, display.atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM);
        QVERIFY(types.contains(display.atom("_NET_WM_WINDOW_TYPE_NORMAL")));
        const QList<uint32_t> states =
            display.cardinals(window, display.atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
        QVERIFY(!states.contains(display.atom("_NET_WM_STATE_SKIP_TASKBAR")));
        const QList<uint32_t> icon =
            display.cardinals(window, display.atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL);
        QVERIFY(icon.size() >= 2 + 16 * 16);

        // Its close box ends the program, the main window being the only one open.
        display.sendClose(window);
        QVERIFY(app.waitForFinished(20000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLuventaStart)
#include "test_luventa_start.moc"
