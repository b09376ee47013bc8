// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement/StayInView.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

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

void StayInView::focusMoved(QWindow* focused) {
    // A compositor may minimise a window without a word to its client (KWin on Wayland, from its
    // own title bar), and then hands the focus to a window this one blocks, as it does when the
    // player clicks the hut. Asked to be active, the window comes back to the front.
    QWindow* own = window_->windowHandle();
    if (!focused || !own || QGuiApplication::modalWindow() != own || openedOver(focused, own))
        return;
    window_->raise();
    window_->activateWindow();
}

bool StayInView::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QWidget*>(watched);
    if (window && event->type() == QEvent::WindowStateChange && window->isMinimized()) {
        // After the window system has finished iconifying: the main window first, then this one
        // over it.
        QTimer::singleShot(0, window, [window = QPointer<QWidget>(window)] {
            if (!window)
                return;
            if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
                // A Wayland client cannot bring back a window it has let be minimised: a new
                // window takes its place, with all it holds.
                window->hide();
                window->show();
                window->activateWindow();
                return;
            }
            if (QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr)
                owner->showNormal();
            window->showNormal();
            window->raise();
            window->activateWindow();
        });
    }
    return QObject::eventFilter(watched, event);
}
