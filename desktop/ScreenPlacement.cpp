// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#include <xcb/xcb.h>

#include "desktop/WindowSystem.h"

QPoint keptOnScreen(QPoint topLeft, QSize size, const QRect& area) {
    // right() + 1 is the exclusive edge. In an area 1920 wide from 0, a width of 400 caps x at
    // 1520. The outer max makes the left and top edges win when the size is larger than the area.
    return {std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width())),
            std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height()))};
}

QPoint fromDevicePixels(QPoint native, QSize size, const QList<ScreenScale>& screens, const ScreenScale& own) {
    // The centre is taken in device pixels, as half the size times that screen's ratio. The screen
    // rectangle is scaled about its own top-left: a ratio of 2 turns (1920,0 1280×720) into
    // (1920,0 2560×1440).
    const auto holdsCentre = [native, size](const ScreenScale& screen) {
        const QPoint centre = native + (QPointF(size.width(), size.height()) * screen.ratio / 2).toPoint();
        return QRect(screen.geometry.topLeft(), screen.geometry.size() * screen.ratio).contains(centre);
    };
    const auto found = std::find_if(screens.cbegin(), screens.cend(), holdsCentre);
    // The own screen wins when it holds the centre, then the first listed screen that does, then
    // the own screen anyway.
    const ScreenScale& screen = holdsCentre(own) || found == screens.cend() ? own : *found;
    const QPoint origin = screen.geometry.topLeft();
    // With origin (1920,0), ratio 2 and native (2120,100), the result is (2020,50).
    return origin + (QPointF(native - origin) / screen.ratio).toPoint();
}

namespace {

ScreenScale scaleOf(const QScreen* screen) { return {screen->geometry(), screen->devicePixelRatio()}; }

// Where the X server has the window's top-left corner, in the screen's device pixels.
std::optional<QPoint> x11Origin(const QWidget* window) {
    // This is a blocking round trip that maps the window's (0,0) into the first screen's root
    // window. It gives nullopt off X11, without a native window, or when the reply fails.
    xcb_connection_t* connection = x11Connection();
    if (!connection || !window->windowHandle())
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_translate_coordinates_reply_t* reply =
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr);
    if (!reply)
        return std::nullopt;
    const QPoint origin(reply->dst_x, reply->dst_y);
    std::free(reply);
    return origin;
}

}  // namespace

std::optional<QPoint> serverPosition(const QWidget* window, QSize size) {
    const std::optional<QPoint> native = x11Origin(window);
    const QScreen* own = window->windowHandle() ? window->windowHandle()->screen() : nullptr;
    // Both the server's corner and the window's own screen are needed to convert.
    if (!native || !own)
        return std::nullopt;
    QList<ScreenScale> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(scaleOf(screen));
    return fromDevicePixels(*native, size, screens, scaleOf(own));
}

QPoint windowCentre(const QWidget* window) {
    // Off X11, Qt's own global position stands in. The centre is taken from the widget's size, not
    // from its frame.
    const QPoint origin = serverPosition(window, window->size()).value_or(window->mapToGlobal(QPoint(0, 0)));
    return origin + QPoint(window->width() / 2, window->height() / 2);
}
