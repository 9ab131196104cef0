/*
 * On X11, appends two EWMH state atoms to a window's _NET_WM_STATE through Qt's own xcb
 * connection; builds without xcb get an empty function.
 */
#include "taskbar.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef LUVENTA_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <xcb/xcb.h>
#endif

namespace luventa {

#if defined(LUVENTA_HAVE_XCB) && QT_CONFIG(xcb)

namespace {
// Waits for the server's reply. The 0 passed for only_if_exists makes the server create an unknown
// name, so XCB_ATOM_NONE means the request failed.
xcb_atom_t atom(xcb_connection_t* connection, std::string_view name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    xcb_atom_t result = XCB_ATOM_NONE;
    if (reply)
        result = reply->atom;
    std::free(reply); // xcb hands out malloc'ed replies
    return result;
}
} // namespace

// winId() creates the native window if needed, so the property can be set while the widget is
// still hidden.
void keepOffTaskbar(QWidget* window) {
    // A build with xcb can still run on another platform plugin, such as Wayland.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t states[] = {atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                 atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    // Qt merges its own states into this property when it maps the window, and keeps ours.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND,
                        static_cast<xcb_window_t>(window->winId()),
                        atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
    // xcb buffers requests; the flush sends the property change now.
    xcb_flush(connection);
}

#else

void keepOffTaskbar(QWidget*) {}

#endif

} // namespace luventa
