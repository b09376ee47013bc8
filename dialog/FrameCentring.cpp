// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/FrameCentring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include <xcb/xcb.h>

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

QPoint keptOnScreen(QPoint topLeft, QSize size, const QRect& area) {
    return {std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width())),
            std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height()))};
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

namespace {

// Where the X server has the window's top-left corner, in the screen's device pixels.
std::optional<QPoint> x11Origin(const QWidget* window) {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection =
        x11 && QGuiApplication::platformName() == QLatin1String("xcb") ? x11->connection() : nullptr;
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

QPoint windowCentre(const QWidget* window) {
    const std::optional<QPoint> onServer = x11Origin(window);
    const QPoint origin =
        onServer ? (QPointF(*onServer) / window->devicePixelRatioF()).toPoint() : window->mapToGlobal(QPoint(0, 0));
    return origin + QPoint(window->width() / 2, window->height() / 2);
}
