// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the tests' small X clients share: the X server of $DISPLAY with the screen it names, and
// atoms by name.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace e2e {

struct XcbDisplay {
    xcb_connection_t* connection = nullptr;
    xcb_screen_t* screen = nullptr;
};

// The X server of $DISPLAY and the screen it names; a null connection when there is no server
// to reach or no such screen.
inline XcbDisplay connectToDisplay() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return {};
    }
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (screenNumber < 0 || screenNumber >= xcb_setup_roots_length(setup)) {
        xcb_disconnect(connection);
        return {};
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    for (int n = 0; n < screenNumber; ++n)
        xcb_screen_next(&screens);
    return {connection, screens.data};
}

// The atom of that name, made if the server has none yet; XCB_ATOM_NONE when it does not answer.
inline xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

}  // namespace e2e
