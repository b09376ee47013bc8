// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// syrokot-compositor-stand-in: claims the selection by which a compositing manager makes itself
// known on screen 0 of $DISPLAY ("_NET_WM_CM_S0"), prints "ready" once it holds it, and holds it
// until it is ended. It composites nothing: the tests only need the game to see one running.

#include "XcbClient.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>

namespace {

int fail(const char* why) {
    std::fprintf(stderr, "syrokot-compositor-stand-in: %s\n", why);
    return 1;
}

}  // namespace

int main() {
    const auto [connection, screen] = e2e::connectToDisplay();
    if (!connection)
        return fail("cannot connect to the X server");
    const xcb_window_t owner = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, owner, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t selection = e2e::internAtom(connection, "_NET_WM_CM_S0");
    if (selection == XCB_ATOM_NONE)
        return fail("cannot name the selection");
    xcb_set_selection_owner(connection, owner, selection, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* held =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool holds = held && held->owner == owner;
    std::free(held);
    if (!holds)
        return fail("another client holds the selection");
    std::puts("ready");
    std::fflush(stdout);
    pause();
    return 0;
}
