// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// syrokot-close-request WINDOW: asks the window manager of $DISPLAY to close a window, as its
// close button or a pager does (_NET_CLOSE_WINDOW), and ends. The window manager then asks the
// window's program to close it. Unlike a close key, the request needs no focus: it reaches the
// window manager whichever window has the focus, and nothing can take it on the way.

#include "XcbClient.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::uint32_t kFromPager = 2;  // the request's source: a pager, on the user's behalf

int fail(const char* why) {
    std::fprintf(stderr, "syrokot-close-request: %s\n", why);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return fail("usage: syrokot-close-request WINDOW");
    char* end = nullptr;
    const unsigned long id = std::strtoul(argv[1], &end, 0);
    if (*argv[1] == '\0' || *end != '\0' || id == 0 || id > UINT32_MAX)
        return fail("WINDOW is not a window's number");
    const auto window = static_cast<xcb_window_t>(id);
    const auto [connection, screen] = e2e::connectToDisplay();
    if (!connection)
        return fail("cannot connect to the X server");
    const xcb_atom_t closeWindow = e2e::internAtom(connection, "_NET_CLOSE_WINDOW");
    if (closeWindow == XCB_ATOM_NONE)
        return fail("cannot name _NET_CLOSE_WINDOW");

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = closeWindow;
    message.data.data32[0] = XCB_CURRENT_TIME;
    message.data.data32[1] = kFromPager;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // A reply after the request: the server has delivered it before the program ends.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    const bool sent = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return sent ? 0 : fail("lost the X server");
}
