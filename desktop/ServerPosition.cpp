// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/ServerPosition.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "desktop/ScreenPlacement.h"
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
    QWindow* native = window_->windowHandle();
    const std::optional<QPoint> onServer = serverPosition(window_, window_->size());
    // A move to where the window already is: Qt takes the place from it at once, and the window
    // manager, asked for no change on the screen, makes none.
    if (native && onServer && native->geometry().topLeft() != *onServer)
        native->setPosition(*onServer);
}
