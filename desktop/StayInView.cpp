// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/StayInView.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include "desktop/WindowSystem.h"

namespace {

// How long a compositor may take to make the window active when asked.
constexpr int kActivationWaitMs = 300;

// True when window is one that owner opened over itself: its list or a tooltip.
bool openedOver(const QWindow* window, const QWindow* owner) {
    for (const QWindow* w = window; w; w = w->transientParent())
        if (w == owner)
            return true;
    return false;
}

}  // namespace

void StayInView::apply(QWidget* window) {
    auto* keeper = new StayInView(window);
    window->installEventFilter(keeper);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, keeper, &StayInView::focusMoved);
}

bool StayInView::blocksTheGame() const {
    return window_->isVisible() && QGuiApplication::modalWindow() == window_->windowHandle();
}

void StayInView::bringBack() {
    if (onWayland()) {
        // A Wayland client cannot bring back a window it has let be minimised: a new window takes
        // its place, with all it holds.
        window_->hide();
        window_->show();
        window_->activateWindow();
        return;
    }
    if (QWidget* owner = window_->parentWidget() ? window_->parentWidget()->window() : nullptr)
        owner->showNormal();
    window_->showNormal();
    window_->raise();
    window_->activateWindow();
}

void StayInView::focusMoved(QWindow* focused) {
    // A compositor may minimise a window without a word to its client (GNOME and KWin on Wayland,
    // from a title bar of Qt's or their own) and hand the focus to a window this one blocks, as it
    // also does when the player clicks the hut. Asked to be active, the window comes back to the
    // front; a compositor that refuses (GNOME does, for a window it has minimised) gets a new one.
    if (!focused || !blocksTheGame() || openedOver(focused, window_->windowHandle()))
        return;
    window_->raise();
    window_->activateWindow();
    if (onWayland())
        QTimer::singleShot(kActivationWaitMs, this, [this] {
            if (blocksTheGame() && !window_->isActiveWindow())
                bringBack();
        });
}

void StayInView::statesChanged(Qt::WindowState state) {
    // After the window system has finished iconifying: the main window first, then this one over
    // it. The native window's state, not the widget's: Qt's own title bar on Wayland minimises the
    // native window alone, and Weston then keeps it hidden until the hut is clicked, a click that
    // would go to waking it.
    if (state == Qt::WindowMinimized)
        QTimer::singleShot(0, this, &StayInView::bringBack);
}

bool StayInView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show && !watchingStates_) {
        if (QWindow* window = window_->windowHandle()) {
            watchingStates_ = true;
            connect(window, &QWindow::windowStateChanged, this, &StayInView::statesChanged);
        }
    }
    return QObject::eventFilter(watched, event);
}
