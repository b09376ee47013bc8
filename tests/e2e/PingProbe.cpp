// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// syrokot-ping-probe WINDOW MILLISECONDS: pings a window of $DISPLAY as a window manager does
// (_NET_WM_PING) every 20 ms for that long, and prints how many pings it answered and how many
// it did not, and the longest and the median time it took over one, in milliseconds. A window
// manager takes a window that leaves its pings unanswered for seconds for a frozen one, and offers
// to kill it.

#include "XcbClient.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kAnswerTimeoutMs = 3000;  // a ping unanswered this long counts as this long

int fail(const char* why) {
    std::fprintf(stderr, "syrokot-ping-probe: %s\n", why);
    return 1;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Pinger {
    xcb_connection_t* connection;
    xcb_window_t root, window;
    xcb_atom_t protocols, ping;

    void send(std::uint32_t stamp) const {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocols;
        message.data.data32[0] = ping;
        message.data.data32[1] = stamp;
        message.data.data32[2] = window;
        // No event mask: the message goes to the client that made the window.
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(connection);
    }

    // Waits for the answer to the ping of stamp, which the window sends back to the root window
    // (where the answers of another window pinged at the same time come too).
    bool awaitAnswer(std::uint32_t stamp, Clock::time_point sent) const {
        while (millisecondsSince(sent) < kAnswerTimeoutMs) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                const bool answer = (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
                                    message->data.data32[1] == stamp && message->data.data32[2] == window;
                std::free(event);
                if (answer)
                    return true;
            }
            if (xcb_connection_has_error(connection))
                return false;
            pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&descriptor, 1, 5);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return fail("usage: syrokot-ping-probe WINDOW MILLISECONDS");
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const int duration = std::atoi(argv[2]);
    if (duration <= 0)
        return fail("the time to ping for must be a number of milliseconds above 0");
    const auto [connection, screen] = e2e::connectToDisplay();
    if (!connection)
        return fail("cannot connect to the X server");
    const xcb_window_t root = screen->root;
    // The answers come as messages to the root window, for whoever watches its structure (or,
    // as a window manager does, redirects its substructure).
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const Pinger pinger{connection, root, window, e2e::internAtom(connection, "WM_PROTOCOLS"),
                        e2e::internAtom(connection, "_NET_WM_PING")};

    const Clock::time_point start = Clock::now();
    int answered = 0, unanswered = 0;
    std::vector<double> took;
    for (std::uint32_t stamp = 1; millisecondsSince(start) < duration; ++stamp) {
        const Clock::time_point sent = Clock::now();
        pinger.send(stamp);
        if (pinger.awaitAnswer(stamp, sent))
            ++answered;
        else
            ++unanswered;
        took.push_back(millisecondsSince(sent));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::sort(took.begin(), took.end());
    std::printf("%d %d %.1f %.1f\n", answered, unanswered, took.back(), took[took.size() / 2]);
    xcb_disconnect(connection);
    return 0;
}
