// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/DesktopCompositing.h"

#include <QtGlobal>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <xcb/xcb.h>

#include "desktop/WindowSystem.h"

namespace {

// Whether a compositing manager holds the selection by which it makes itself known
// ("_NET_WM_CM_S<screen>") on any screen of the display. Both rounds of requests go out before
// their replies are read, so this costs two round trips whatever the number of screens.
bool compositingManagerRuns(xcb_connection_t* connection) {
    std::vector<xcb_intern_atom_cookie_t> names;
    const int screens = xcb_setup_roots_length(xcb_get_setup(connection));
    for (int screen = 0; screen < screens; ++screen) {
        const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
        // Only if it exists: an atom nobody ever made has never been claimed.
        names.push_back(xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.c_str()));
    }
    std::vector<xcb_get_selection_owner_cookie_t> owners;
    for (const xcb_intern_atom_cookie_t& cookie : names) {
        xcb_intern_atom_reply_t* name = xcb_intern_atom_reply(connection, cookie, nullptr);
        if (name && name->atom != XCB_ATOM_NONE)
            owners.push_back(xcb_get_selection_owner(connection, name->atom));
        std::free(name);
    }
    bool claimed = false;
    for (const xcb_get_selection_owner_cookie_t& cookie : owners) {
        xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(connection, cookie, nullptr);
        claimed = claimed || (owner && owner->owner != XCB_NONE);
        std::free(owner);
    }
    return claimed;
}

}  // namespace

bool desktopShowsWindowAlpha() {
    // An X server with WAYLAND_DISPLAY set is XWayland, whose windows a Wayland compositor shows.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return true;
    xcb_connection_t* connection = x11Connection();
    return !connection || compositingManagerRuns(connection);
}
