// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/HeldInput.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>
#include <memory>

namespace {

// True when a modal window other than window itself blocks it.
bool isBlocked(const QWindow* window) {
    const QWindow* modal = QGuiApplication::modalWindow();
    return modal && modal != window && !modal->isAncestorOf(window);
}

// Sends a copy of a mouse event to window later. The copy is made anew from the event's values:
// Qt shares the points of one pointer between the events it makes of them and updates them with
// every new event, so a kept event would change under the game's hands.
std::function<void()> laterMouseEvent(QWindow* window, const QMouseEvent& event) {
    return [window = QPointer<QWindow>(window), type = event.type(), position = event.position(),
            scenePosition = event.scenePosition(), globalPosition = event.globalPosition(), button = event.button(),
            buttons = event.buttons(), modifiers = event.modifiers(), device = event.pointingDevice()] {
        if (!window || isBlocked(window))
            return;
        QMouseEvent copy(type, position, scenePosition, globalPosition, button, buttons, modifiers, device);
        QCoreApplication::sendEvent(window, &copy);
    };
}

}  // namespace

std::function<void()> HeldInput::laterKeyEvent(QWindow* window, const QKeyEvent& event) {
    return [this, window = QPointer<QWindow>(window), copy = std::shared_ptr<QKeyEvent>(event.clone())] {
        if (!window)
            return;
        if (!isBlocked(window))
            QCoreApplication::sendEvent(window, copy.get());
        else if (blockedKeys_ && copy->type() == QEvent::KeyPress)
            blockedKeys_(*copy);
    };
}

HeldInput::HeldInput(QObject* parent) : QObject(parent) { QCoreApplication::instance()->installEventFilter(this); }

HeldInput::~HeldInput() { QCoreApplication::instance()->removeEventFilter(this); }

void HeldInput::hold() { holding_ = true; }

void HeldInput::release() {
    holding_ = false;
    while (!holding_ && !held_.empty()) {
        const std::function<void()> next = std::move(held_.front());
        held_.pop_front();
        next();
    }
    if (held_.empty())
        holdsEvents_ = false;
}

void HeldInput::runOrHold(std::function<void()> action) {
    if (holding_)
        held_.push_back(std::move(action));
    else
        action();
}

bool HeldInput::eventFilter(QObject* watched, QEvent* event) {
    // Taken where the window system hands input to a window; what a window sends on to its
    // controls has passed here already, and so has what is handed out.
    if (!holding_ || !watched->isWindowType())
        return QObject::eventFilter(watched, event);
    auto* window = static_cast<QWindow*>(watched);
    switch (event->type()) {
    case QEvent::MouseMove:
        // Moves pass while no event is held, so a control still lights up under the pointer;
        // after a held press they are held too, and a drag plays out in its order.
        if (!holdsEvents_)
            return QObject::eventFilter(watched, event);
        [[fallthrough]];
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        held_.push_back(laterMouseEvent(window, *static_cast<QMouseEvent*>(event)));
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: held_.push_back(laterKeyEvent(window, *static_cast<QKeyEvent*>(event))); break;
    default: return QObject::eventFilter(watched, event);
    }
    holdsEvents_ = true;
    return true;
}
