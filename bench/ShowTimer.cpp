// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// syrokot-show-timer WIDTH HEIGHT PROGRAM: starts PROGRAM and waits for its top-level window of
// WIDTH x HEIGHT to become viewable and then for the first picture drawn into it. Prints
// "<milliseconds to viewable> <process id> <milliseconds to the first frame>", counted from the
// start ("-" for the frame where it came before this program could watch for it), and leaves the
// program running. However slow the machine, it waits for that window; it
// exits 1 when the program ends first, or shows a window of another size instead (a message box
// instead of the window to be timed), which it then ends.
//
// It waits for the X server's notifications instead of polling: a poll started every few
// milliseconds is a process of its own, and on a small machine it would take the processor from
// the very start-up it times. Each notification is timed as it comes in, and nothing between a
// window's map and its first frame asks the server and waits: a program that draws the moment its
// window maps keeps the server busy, and a question queued behind its drawing would time the
// drawing instead of the map. (Finding the frame a window is moved into asks, before the map.)
//
// The window is told by its size when it is created; with a window manager it shows when the
// manager's frame, into which it is moved, is mapped. The first frame is the server's first
// damage report for the window, watched from the window's creation so that no early frame is
// missed. Qt's windows have no background of the server's own, so the server draws nothing into
// them itself.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T* r) {
    return Reply<T>(r, &std::free);
}

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    const auto length = static_cast<uint16_t>(std::strlen(name));
    const auto r = reply(xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, length, name), nullptr));
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<pid_t> pidOf(xcb_connection_t* x, xcb_window_t window, xcb_atom_t pidAtom) {
    const auto r =
        reply(xcb_get_property_reply(x, xcb_get_property(x, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 4)
        return std::nullopt;
    return static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(r.get())));
}

// The top-level window (a child of the root) that holds window.
xcb_window_t topLevelOf(xcb_connection_t* x, xcb_window_t window, xcb_window_t root) {
    for (;;) {
        const auto tree = reply(xcb_query_tree_reply(x, xcb_query_tree(x, window), nullptr));
        if (!tree || tree->parent == root || tree->parent == XCB_NONE)
            return window;
        window = tree->parent;
    }
}

// Whether window has been mapped by its program, and so may have drawn already.
bool mappedAlready(xcb_connection_t* x, xcb_window_t window) {
    const auto r = reply(xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr));
    return r && r->map_state != XCB_MAP_STATE_UNMAPPED;
}

using Clock = std::chrono::steady_clock;
constexpr double kQuietMs = 1000;  // no event for this long: the program waits, with what it shows

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool processEnded(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: syrokot-show-timer WIDTH HEIGHT PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "syrokot-show-timer: no X display\n");
        return 2;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "syrokot-show-timer: the X server has no DAMAGE extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(
        x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t pidAtom = atom(x, "_NET_WM_PID");
    xcb_flush(x);

    const auto start = Clock::now();
    const int fd = xcb_get_file_descriptor(x);
    fcntl(fd, F_SETFD, FD_CLOEXEC);  // the program makes its own connection
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);  // what the program prints stays out of the timing
        execv(argv[3], argv + 3);
        std::_Exit(127);
    }

    // Every top-level window is created, moved into a frame and mapped on the root, where all
    // three show up. The wait for events is bounded so that an ended program is seen.
    std::map<xcb_window_t, xcb_window_t> frameOf;       // of each window created at the size timed
    std::map<xcb_window_t, xcb_window_t> otherFrameOf;  // of each other top-level window
    std::map<xcb_window_t, double> mappedAt;
    std::map<xcb_window_t, double> firstDamageAt;
    std::set<xcb_window_t> firstFrameUnseen;
    double lastEventAt = 0;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const double now = millisecondsSince(start);
            lastEventAt = now;
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                xcb_damage_create(x, xcb_generate_id(x), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(x);
                if (!created->override_redirect) {
                    const bool timed = created->width == width && created->height == height;
                    (timed ? frameOf : otherFrameOf)[created->window] = created->window;
                    // On a busy machine this program may come to the window's creation only after
                    // the window has mapped and drawn, which its damage, watched from now on, never
                    // reports: its first frame is then not seen. Asked as the creation is read, the
                    // question comes before the map, but on such a machine.
                    if (timed && mappedAlready(x, created->window))
                        firstFrameUnseen.insert(created->window);
                }
            } else if (type == XCB_REPARENT_NOTIFY) {
                const auto* moved = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
                for (auto* frames : {&frameOf, &otherFrameOf})
                    if (frames->count(moved->window))
                        (*frames)[moved->window] =
                            moved->parent == root ? moved->window : topLevelOf(x, moved->parent, root);
            } else if (type == XCB_MAP_NOTIFY) {
                mappedAt.try_emplace(reinterpret_cast<xcb_map_notify_event_t*>(event)->window, now);
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                firstDamageAt.try_emplace(reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable, now);
            }
            std::free(event);
        }
        for (const auto& [window, frame] : frameOf) {
            const auto shown = mappedAt.find(frame);
            const auto drawn = firstDamageAt.find(window);
            const bool seen = drawn != firstDamageAt.end();
            if (shown != mappedAt.end() && (seen || firstFrameUnseen.count(window)) &&
                pidOf(x, window, pidAtom) == pid) {
                if (seen)
                    std::printf("%.1f %d %.1f\n", shown->second, static_cast<int>(pid), drawn->second);
                else
                    std::printf("%.1f %d -\n", shown->second, static_cast<int>(pid));
                return 0;
            }
        }
        // Asked only once the server has been quiet for a while, so that no question comes
        // between a window's map and its first frame.
        for (const auto& [window, frame] : otherFrameOf) {
            if (millisecondsSince(start) - lastEventAt > kQuietMs && mappedAt.count(frame) &&
                pidOf(x, window, pidAtom) == pid) {
                std::fprintf(stderr, "syrokot-show-timer: %s showed another window than one of %dx%d\n", argv[3], width,
                             height);
                kill(pid, SIGTERM);
                return 1;
            }
        }
        if (xcb_connection_has_error(x) || processEnded(pid)) {
            std::fprintf(stderr, "syrokot-show-timer: %s ended before its window showed\n", argv[3]);
            return 1;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{0, 50000};
        select(fd + 1, &readable, nullptr, nullptr, &wait);
    }
}
