// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/ServerPosition.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include <xcb/xcb.h>

#include "desktop/WindowSystem.h"

void ServerPosition::follow(QWidget* window) {
    if (x11Connection())
        window->installEventFilter(new ServerPosition(window));
}

ServerPosition::ServerPosition(QWidget* window) : QObject(window), window_(window) {}

bool ServerPosition::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::WindowActivate)
        check();
    return QObject::eventFilter(watched, event);
}

void ServerPosition::check() {
    xcb_connection_t* connection = x11Connection();
    QWindow* native = window_->windowHandle();
    if (!connection || !native)
        return;
    const auto id = static_cast<xcb_window_t>(native->winId());
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_translate_coordinates_cookie_t asked = xcb_translate_coordinates(connection, id, screen->root, 0, 0);
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(connection, asked, nullptr);
    if (!reply)
        return;
    const QPoint onServer(reply->dst_x, reply->dst_y);
    std::free(reply);
    // A move to where the window already is: Qt takes the place from it at once, and the window
    // manager, asked for no change on the screen, makes none.
    if (native->geometry().topLeft() != onServer)
        native->setPosition(onServer);
}
