// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// syrokot-wm-probe: maps a small window of its own on $DISPLAY, waits until the window manager
// has taken it in (WM_STATE, which only a window manager sets, is on it), then destroys it and
// ends. A window manager claims the screen before it is ready for windows: openbox, for one, acts
// on no map request that reaches it before its event loop runs, and a window mapped then stays
// unmapped for good. So the probe asks again each time a tenth of a second has passed without an
// answer; once its window is taken in, the window manager takes in the tests' windows too.

#include "XcbClient.h"

#include <poll.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kAskAgainMs = 100;

int fail(const char* why) {
    std::fprintf(stderr, "syrokot-wm-probe: %s\n", why);
    return 1;
}

bool takenIn(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t wmState) {
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, wmState, wmState, 0, 2), nullptr);
    const bool set = reply && reply->type == wmState && xcb_get_property_value_length(reply) > 0;
    std::free(reply);
    return set;
}

}  // namespace

int main() {
    const auto [connection, screen] = e2e::connectToDisplay();
    if (!connection)
        return fail("cannot connect to the X server");
    const xcb_atom_t wmState = e2e::internAtom(connection, "WM_STATE");
    if (wmState == XCB_ATOM_NONE)
        return fail("cannot name WM_STATE");

    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 16, 16, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    const char* name = "syrokot-wm-probe";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(std::strlen(name)), name);

    // Mapping a window the window manager has not taken in sends it one more map request.
    while (!takenIn(connection, window, wmState)) {
        xcb_map_window(connection, window);
        xcb_flush(connection);
        pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&descriptor, 1, kAskAgainMs);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            std::free(event);
        if (xcb_connection_has_error(connection))
            return fail("lost the X server");
    }
    xcb_destroy_window(connection, window);
    xcb_flush(connection);
    xcb_disconnect(connection);
    return 0;
}
