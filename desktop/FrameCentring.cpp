// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/FrameCentring.h"

#include "desktop/ScreenPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

void FrameCentring::apply(QWidget* window, std::function<QPoint()> centre) {
    auto* centring = new FrameCentring(window, std::move(centre));
    centring->place();
    window->installEventFilter(centring);
}

FrameCentring::FrameCentring(QWidget* window, std::function<QPoint()> centre)
    : QObject(window), window_(window), centre_(std::move(centre)) {}

void FrameCentring::place() {
    const QSize frame = window_->frameGeometry().size();
    placedBy_ = frame;
    const QPoint centre = centre_();
    const QPoint topLeft = centre - QPoint(frame.width() / 2, frame.height() / 2);
    QScreen* screen = QGuiApplication::screenAt(centre);
    if (!screen)
        screen = window_->screen();
    // A top-level window's place is its frame's.
    window_->move(screen ? keptOnScreen(topLeft, frame, screen->availableGeometry()) : topLeft);
}

bool FrameCentring::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        place();  // most window managers have framed the window by now
    } else if (painted_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
               window_->frameGeometry().size() != placedBy_) {
        // Some (KWin) frame it only after its first paint, and keep the frame's corner where the
        // window's was: once more by the frame as it is now.
        place();
    }
    return QObject::eventFilter(watched, event);
}
