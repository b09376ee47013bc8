// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/ShadowlessFrame.h"

#include <QCoreApplication>
#include <QWindow>
#include <array>
#include <cstdlib>
#include <string_view>

#include <xcb/xcb.h>

#include "desktop/WindowSystem.h"

namespace {

xcb_intern_atom_cookie_t internAtom(xcb_connection_t* connection, std::string_view name) {
    return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
}

// The atom asked for, or none.
xcb_atom_t atomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

template <std::size_t N>
void setCardinals(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                  const std::array<std::uint32_t, N>& values) {
    if (name != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, name, XCB_ATOM_CARDINAL, 32,
                            static_cast<std::uint32_t>(N), values.data());
}

constexpr std::array<std::uint32_t, 1> kNoShadow{0};
constexpr std::array<std::uint32_t, 4> kNoFrameExtents{0, 0, 0, 0};  // left, right, top, bottom

}  // namespace

void ShadowlessFrame::apply(QWindow* window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    // Both names are asked for before either answer is read: one round trip.
    const xcb_intern_atom_cookie_t shadowName = internAtom(connection, "_COMPTON_SHADOW");
    const xcb_intern_atom_cookie_t extentsName = internAtom(connection, "_GTK_FRAME_EXTENTS");
    const xcb_atom_t shadow = atomOf(connection, shadowName);
    const auto id = static_cast<xcb_window_t>(window->winId());
    setCardinals(connection, id, shadow, kNoShadow);
    setCardinals(connection, id, atomOf(connection, extentsName), kNoFrameExtents);
    xcb_flush(connection);
    auto* frame = new ShadowlessFrame(window, shadow);
    QCoreApplication::instance()->installNativeEventFilter(frame);
}

ShadowlessFrame::ShadowlessFrame(QWindow* window, std::uint32_t shadowAtom)
    : QObject(window), window_(static_cast<std::uint32_t>(window->winId())), shadowAtom_(shadowAtom) {}

ShadowlessFrame::~ShadowlessFrame() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool ShadowlessFrame::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) == XCB_REPARENT_NOTIFY) {
        const auto* reparent = static_cast<const xcb_reparent_notify_event_t*>(message);
        if (reparent->window == window_)
            declareOuterWindow(reparent->parent);
    }
    return false;  // Qt follows the window's new parent as before
}

void ShadowlessFrame::declareOuterWindow(std::uint32_t parent) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    // Up from the new parent to the window that is the root's child: the frame picom shadows.
    // The window manager may nest the window in more than one (KWin does); back on the root
    // the window is its own outermost window and carries the property already.
    xcb_window_t outer = parent;
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, outer), nullptr);
        if (!tree)
            return;  // the frame is gone already
        const xcb_window_t root = tree->root;
        const xcb_window_t up = tree->parent;
        std::free(tree);
        if (outer == root)
            return;
        if (up == root)
            break;
        outer = up;
    }
    setCardinals(connection, outer, shadowAtom_, kNoShadow);
    xcb_flush(connection);
}
