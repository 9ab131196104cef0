// Reads what an X server knows of a window: its EWMH state, name and place on the screen.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <cstdlib>
#include <string_view>
#include <xcb/xcb.h>

namespace luventa::test {

// Each query sends one request and blocks for its reply, so results show the server's state at
// that moment and nothing is cached. Property reads first turn names into atoms, and the search by
// name combines the viewability and name queries over the root's children. A failed request gives
// a null reply, which becomes an empty, false or off-screen result instead of an error.
class X11Probe {
public:
    explicit X11Probe(xcb_connection_t* connection) : c_(connection) {
        // Takes the root of the first screen in the setup data; positions and the window search
        // refer to that screen alone.
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }

    xcb_connection_t* connection() const { return c_; }
    xcb_window_t root() const { return root_; }

    xcb_atom_t atom(std::string_view name) const {
        // The 0 is only_if_exists: a name the server has not seen is created, so XCB_ATOM_NONE
        // here means the request failed. The length goes along, so the name needs no terminating
        // null.
        auto* reply = xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr);
        xcb_atom_t result = XCB_ATOM_NONE;
        if (reply)
            result = reply->atom;
        std::free(reply);
        return result;
    }

    // The window's _NET_WM_STATE as atom names.
    QStringList netWmState(xcb_window_t window) const {
        QStringList names;
        for (xcb_atom_t a : atoms(window, atom("_NET_WM_STATE"))) {
            auto* reply = xcb_get_atom_name_reply(c_, xcb_get_atom_name(c_, a), nullptr);
            if (reply)
                names << QString::fromLatin1(xcb_get_atom_name_name(reply),
                                             xcb_get_atom_name_name_length(reply));
            std::free(reply);
        }
        return names;
    }

    // Where the window's top-left corner (its client area) lies on the screen; far off
    // the screen when the server does not know the window.
    QPoint screenPos(xcb_window_t window) const {
        auto* reply = xcb_translate_coordinates_reply(
            c_, xcb_translate_coordinates(c_, window, root_, 0, 0), nullptr);
        // Replies carry 16-bit coordinates, -32768 to 32767, so -100000 can never be a real
        // position.
        if (!reply)
            return {-100000, -100000};
        const QPoint p(reply->dst_x, reply->dst_y);
        std::free(reply);
        return p;
    }

    QString name(xcb_window_t window) const {
        // The length counts 32-bit units: 1024 reads at most 4096 bytes of the name.
        auto* reply = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 0, 1024),
            nullptr);
        QString result;
        if (reply)
            result = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                       xcb_get_property_value_length(reply));
        std::free(reply);
        return result;
    }

    bool isViewable(xcb_window_t window) const {
        auto* reply =
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, window), nullptr);
        // Viewable also requires every ancestor to be mapped; the result is taken before the reply
        // is freed.
        const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(reply);
        return viewable;
    }

    // Viewable children of the root with this name (windows without a window manager).
    QList<xcb_window_t> windowsNamed(const QString& wanted) const {
        QList<xcb_window_t> found;
        auto* reply = xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr);
        if (!reply)
            return found;
        const xcb_window_t* children = xcb_query_tree_children(reply);
        // The children array lies inside the reply, which must outlive this loop. A window without
        // a name reads as empty and so matches an empty search text.
        for (int i = 0; i < xcb_query_tree_children_length(reply); ++i)
            if (isViewable(children[i]) && name(children[i]) == wanted)
                found << children[i];
        std::free(reply);
        return found;
    }

private:
    QList<xcb_atom_t> atoms(xcb_window_t window, xcb_atom_t property) const {
        QList<xcb_atom_t> result;
        auto* reply = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window, property, XCB_ATOM_ATOM, 0, 64), nullptr);
        if (reply) {
            const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            // The value length is in bytes and an atom takes four: 8 bytes give 2 atoms. A missing
            // property has length 0 and adds none.
            for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
                result << values[i];
        }
        std::free(reply);
        return result;
    }

    // Borrowed: the caller keeps the connection open while the probe is in use and closes it.
    xcb_connection_t* c_;
    xcb_window_t root_;
};

} // namespace luventa::test
