// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement/StayInView.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

void StayInView::apply(QWidget* window) { window->installEventFilter(new StayInView(window)); }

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
