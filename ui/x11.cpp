// SPDX-License-Identifier: MIT
#include "ui/x11.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <poll.h>
#endif

namespace wendova {

#if QT_CONFIG(xcb)

namespace {

// A window manager that offers the request answers within a few milliseconds; on a
// loaded machine it may take longer, and the window would then map with a frame of its
// own guessing and move once the real one is stated. The wait costs nothing when the
// answer comes at once.
constexpr std::chrono::milliseconds Patience{500};

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// Qt's own connection, or none when the platform plugin is not xcb (the offscreen
// platform answers for X11 too, without a connection).
xcb_connection_t* QtConnection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr && QGuiApplication::platformName() == QLatin1String("xcb")
               ? x11->connection()
               : nullptr;
}

enum Atom { Supported, RequestFrameExtents, FrameExtents, AtomCount };

// The atoms, or none where one was never named on this display (then no window manager
// speaks of frame extents).
std::optional<std::array<xcb_atom_t, AtomCount>> Atoms(xcb_connection_t* connection) {
    static constexpr std::array<std::string_view, AtomCount> names = {
        "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};
    std::array<xcb_intern_atom_cookie_t, AtomCount> cookies{};
    for (int i = 0; i < AtomCount; ++i) {
        cookies[i] = xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(names[i].size()),
                                     names[i].data());
    }
    std::array<xcb_atom_t, AtomCount> atoms{};
    bool all = true;
    for (int i = 0; i < AtomCount; ++i) {
        const Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        all = all && atoms[i] != XCB_ATOM_NONE;
    }
    return all ? std::optional(atoms) : std::nullopt;
}

// One atom, or none when it was never named on this display.
xcb_atom_t AtomNamed(xcb_connection_t* connection, std::string_view name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The CARDINAL values of a property; empty when it is not set.
std::vector<std::uint32_t> Cardinals(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t property) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ANY, 0, 1024),
        nullptr));
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// The frame stated in a _NET_FRAME_EXTENTS property: left, right, top, bottom.
std::optional<QMargins> ExtentsOf(xcb_connection_t* connection, xcb_window_t window,
                                  xcb_atom_t frameExtents) {
    const std::vector<std::uint32_t> extents = Cardinals(connection, window, frameExtents);
    if (extents.size() != 4) {
        return std::nullopt;
    }
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                    static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

bool Offered(xcb_connection_t* connection, xcb_window_t root,
             const std::array<xcb_atom_t, AtomCount>& atoms) {
    for (const std::uint32_t atom : Cardinals(connection, root, atoms[Supported])) {
        if (atom == atoms[RequestFrameExtents]) {
            return true;
        }
    }
    return false;
}

// Waits on its own connection, which alone reads its events, for the window manager's
// change of the window's _NET_FRAME_EXTENTS after asking for it.
std::optional<QMargins> AskAndWait(xcb_window_t root, xcb_window_t window,
                                   const std::array<xcb_atom_t, AtomCount>& atoms) {
    const Connection connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get())) {
        return std::nullopt;
    }
    xcb_connection_t* c = connection.get();
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atoms[RequestFrameExtents];
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    pollfd watched{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
            if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) {
                continue;
            }
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if (change->window != window || change->atom != atoms[FrameExtents]) {
                continue;
            }
            return ExtentsOf(c, window, atoms[FrameExtents]);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (xcb_connection_has_error(c) || left.count() <= 0 ||
            poll(&watched, 1, static_cast<int>(left.count())) <= 0) {
            return std::nullopt;
        }
    }
}

} // namespace

std::optional<QMargins> AnnouncedFrame(QWidget& window) {
    xcb_connection_t* connection = QtConnection();
    if (connection == nullptr) {
        return std::nullopt;
    }
    const auto atoms = Atoms(connection);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    if (!atoms || !Offered(connection, root, *atoms)) {
        return std::nullopt;
    }
    const auto native = static_cast<xcb_window_t>(window.winId());
    // The window manager counts device pixels; the window is sized in logical ones.
    const qreal ratio = window.windowHandle()->devicePixelRatio();
    // The window and its properties, which the frame depends on, are on the server before
    // the question goes on another connection.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    const std::optional<QMargins> frame = AskAndWait(root, native, *atoms);
    if (!frame) {
        return std::nullopt;
    }
    return QMargins(qRound(frame->left() / ratio), qRound(frame->top() / ratio),
                    qRound(frame->right() / ratio), qRound(frame->bottom() / ratio));
}

std::optional<QMargins> StatedFrame(const QWidget& window) {
    xcb_connection_t* connection = QtConnection();
    if (connection == nullptr || !window.isVisible()) {
        return std::nullopt;
    }
    const xcb_atom_t frameExtents = AtomNamed(connection, "_NET_FRAME_EXTENTS");
    if (frameExtents == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    return ExtentsOf(connection, static_cast<xcb_window_t>(window.winId()), frameExtents);
}

bool IsPropertyChange(const QByteArray& type, const void* message) {
    return type == "xcb_generic_event_t" &&
           (static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7F) ==
               XCB_PROPERTY_NOTIFY;
}

void SendUnmap(QWidget& window) {
    if (xcb_connection_t* connection = QtConnection()) {
        xcb_unmap_window(connection, static_cast<xcb_window_t>(window.winId()));
        xcb_flush(connection);
    }
}

#else

std::optional<QMargins> AnnouncedFrame(QWidget&) {
    return std::nullopt;
}

std::optional<QMargins> StatedFrame(const QWidget&) {
    return std::nullopt;
}

bool IsPropertyChange(const QByteArray&, const void*) {
    return false;
}

void SendUnmap(QWidget&) {}

#endif

} // namespace wendova
