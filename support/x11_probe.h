// Reads what an X server knows of its top-level windows (names, owners, EWMH state, places
// and pixels) and sends what a window manager would; shared by the X11 tests and benchmarks.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <xcb/xcb.h>

namespace luventa::test {

// xcb hands out replies for the caller to free.
template <typename Reply> using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;
template <typename Reply> XcbReply<Reply> own(Reply* reply) {
    return {reply, &std::free};
}

// Works on a connection someone else owns, such as the application's own.
class X11Probe {
public:
    explicit X11Probe(xcb_connection_t* connection) : c_(connection) {
        // A failed connection has no setup to read.
        if (!xcb_connection_has_error(c_))
            screen_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    }

    xcb_connection_t* connection() const { return c_; }
    const xcb_screen_t* screen() const { return screen_; }
    xcb_window_t root() const { return screen_ ? screen_->root : xcb_window_t{XCB_WINDOW_NONE}; }

    xcb_atom_t atom(std::string_view name) const {
        auto reply = own(xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    QString atomName(xcb_atom_t atom) const {
        auto reply = own(xcb_get_atom_name_reply(c_, xcb_get_atom_name(c_, atom), nullptr));
        if (!reply)
            return {};
        return QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                                   xcb_get_atom_name_name_length(reply.get()));
    }

    // The raw bytes of a window's property; empty when it has none of this type.
    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const {
        auto reply = own(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window, name, type, 0, 1 << 20), nullptr));
        if (!reply)
            return {};
        return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                xcb_get_property_value_length(reply.get())};
    }

    // A property of 32-bit items (CARDINAL, ATOM, WM_SIZE_HINTS ...).
    QList<uint32_t> values32(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const {
        const QByteArray bytes = property(window, name, type);
        if (bytes.size() < 4)
            return {};
        QList<uint32_t> values(bytes.size() / 4);
        std::memcpy(values.data(), bytes.constData(), static_cast<size_t>(values.size()) * 4);
        return values;
    }

    // A property of atoms, as their names.
    QStringList atomNames(xcb_window_t window, std::string_view property) const {
        QStringList names;
        for (const uint32_t a : values32(window, atom(property), XCB_ATOM_ATOM))
            names << atomName(a);
        return names;
    }
    QStringList netWmState(xcb_window_t window) const { return atomNames(window, "_NET_WM_STATE"); }

    // What the window asks of a window manager's frame (_MOTIF_WM_HINTS): the functions
    // and the decorations it allows; everything when it asks nothing.
    struct FrameHints {
        static constexpr uint32_t kMinimiseFunction = 1u << 3, kMaximiseFunction = 1u << 4,
                                  kCloseFunction = 1u << 5;
        static constexpr uint32_t kMinimiseBox = 1u << 5, kMaximiseBox = 1u << 6;
        uint32_t functions = ~0u, decorations = ~0u;
    };
    FrameHints frameHints(xcb_window_t window) const {
        const xcb_atom_t name = atom("_MOTIF_WM_HINTS");
        const QList<uint32_t> motif = values32(window, name, name);
        FrameHints hints;
        // Flags, functions, decorations; bit 0 of a field grants everything.
        if (motif.size() >= 3 && (motif[0] & 1u) && !(motif[1] & 1u))
            hints.functions = motif[1];
        if (motif.size() >= 3 && (motif[0] & 2u) && !(motif[2] & 1u))
            hints.decorations = motif[2];
        return hints;
    }

    QString name(xcb_window_t window) const {
        return QString::fromUtf8(property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING")));
    }

    // Viewable children of the root with this name (windows without a window manager).
    QList<xcb_window_t> windowsNamed(const QString& wanted) const {
        return topLevels([&](xcb_window_t window, const xcb_get_window_attributes_reply_t&) {
            return name(window) == wanted;
        });
    }
    xcb_window_t windowNamed(const QString& wanted) const {
        return windowsNamed(wanted).value(0, XCB_WINDOW_NONE);
    }

    // The viewable top-level window that process `pid` made, if any yet; popups left out.
    xcb_window_t windowOf(qint64 pid) const {
        const xcb_atom_t pidAtom = atom("_NET_WM_PID");
        return topLevels(
                   [&](xcb_window_t window, const xcb_get_window_attributes_reply_t& attributes) {
                       return !attributes.override_redirect &&
                              values32(window, pidAtom, XCB_ATOM_CARDINAL) ==
                                  QList<uint32_t>{static_cast<uint32_t>(pid)};
                   })
            .value(0, XCB_WINDOW_NONE);
    }

    // The window's place in its parent and its size; empty when the server does not know it.
    QRect geometry(xcb_window_t window) const {
        auto reply = own(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr));
        return reply ? QRect(reply->x, reply->y, reply->width, reply->height) : QRect();
    }

    // Where the window's top-left corner (its client area) lies on the screen; far off
    // the screen when the server does not know the window.
    QPoint screenPos(xcb_window_t window) const {
        auto reply = own(xcb_translate_coordinates_reply(
            c_, xcb_translate_coordinates(c_, window, root(), 0, 0), nullptr));
        return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-100000, -100000);
    }

    // The pixels of an area of the window, row by row, as 0xRRGGBB; empty when unreadable.
    // A 24-bit screen keeps 4 bytes a pixel, so the rows have no padding.
    QList<uint32_t> pixels(xcb_window_t window, const QRect& area) const {
        auto reply = own(xcb_get_image_reply(
            c_,
            xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(area.x()),
                          static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                          static_cast<uint16_t>(area.height()), ~0u),
            nullptr));
        const qsizetype count = qsizetype(area.width()) * area.height();
        if (!reply || area.isEmpty() || xcb_get_image_data_length(reply.get()) < count * 4)
            return {};
        QList<uint32_t> values(count);
        std::memcpy(values.data(), xcb_get_image_data(reply.get()), static_cast<size_t>(count) * 4);
        for (uint32_t& pixel : values)
            pixel &= 0xFFFFFFu;
        return values;
    }

    // A left click at `at` in the window, as the server would deliver it to the window's
    // own client; the pointer itself stays where it is.
    void sendClick(xcb_window_t window, QPoint at) const {
        const QPoint onScreen = screenPos(window) + at;
        for (const bool press : {true, false}) {
            xcb_button_press_event_t event{};
            event.response_type = press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE;
            event.detail = 1;
            event.time = XCB_CURRENT_TIME;
            event.root = root();
            event.event = window;
            event.root_x = static_cast<int16_t>(onScreen.x());
            event.root_y = static_cast<int16_t>(onScreen.y());
            event.event_x = static_cast<int16_t>(at.x());
            event.event_y = static_cast<int16_t>(at.y());
            event.state = press ? 0 : XCB_BUTTON_MASK_1;
            event.same_screen = 1;
            xcb_send_event(c_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&event));
        }
        xcb_flush(c_);
    }

    // Puts the pointer at a point of the screen, out of the way of hover effects and tips.
    void movePointer(QPoint to) const {
        xcb_warp_pointer(c_, XCB_WINDOW_NONE, root(), 0, 0, 0, 0, static_cast<int16_t>(to.x()),
                         static_cast<int16_t>(to.y()));
        xcb_flush(c_);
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
    // Viewable children of the root, bottom to top, that `keep` accepts.
    template <typename Keep> QList<xcb_window_t> topLevels(Keep keep) const {
        QList<xcb_window_t> found;
        auto tree = own(xcb_query_tree_reply(c_, xcb_query_tree(c_, root()), nullptr));
        if (!tree)
            return found;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            auto attributes = own(xcb_get_window_attributes_reply(
                c_, xcb_get_window_attributes(c_, children[i]), nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                keep(children[i], *attributes))
                found << children[i];
        }
        return found;
    }

    xcb_connection_t* c_;
    const xcb_screen_t* screen_ = nullptr;
};

// A connection of its own to the X server of $DISPLAY, for looking at other processes.
class X11Display : public X11Probe {
public:
    X11Display() : X11Probe(xcb_connect(nullptr, nullptr)) {}
    ~X11Display() { xcb_disconnect(connection()); }
    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;

    bool ok() const { return xcb_connection_has_error(connection()) == 0; }
};

} // namespace luventa::test
