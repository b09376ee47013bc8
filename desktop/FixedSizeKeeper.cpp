// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/FixedSizeKeeper.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <optional>

#include "desktop/ScreenPlacement.h"

namespace {

constexpr Qt::WindowStates kFilling = Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

void FixedSizeKeeper::apply(QWidget* window) { window->installEventFilter(new FixedSizeKeeper(window)); }

void FixedSizeKeeper::statesAsked(Qt::WindowState state) {
    // Asked before the compositor answers: the size it will give is let in.
    if (!(kFilling & state) || ownSize_.isValid() || window_->minimumSize() != window_->maximumSize())
        return;
    ownSize_ = window_->size();
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void FixedSizeKeeper::screenChanged() {
    // Qt leaves the native window at its old size in pixels, and the widget takes the size that
    // makes at the new scale, its fixed size notwithstanding: the top-left quarter of the hut on
    // a denser screen, the hut at twice its size on the other. Asked again for its own size, the
    // window gets it at the new scale, and its size hints to match, which a window manager holds
    // it to. A window moving itself goes through Qt's own resize and needs none of this.
    QWindow* window = window_->windowHandle();
    if (!window || window_->minimumSize() != window_->maximumSize())
        return;
    // Qt may have counted the window's place from where it stood before the window manager moved
    // it, at the new scale: asked from there, the window would jump back, or twice as far from
    // the screen's corner as it is. The place is the X server's.
    if (const std::optional<QPoint> place = serverPosition(window_, window_->minimumSize()))
        window->setGeometry(QRect(*place, window_->minimumSize()));
    else
        window->resize(window_->minimumSize());
}

void FixedSizeKeeper::exposedAgain() {
    // Qt on Wayland takes a window for hidden while the compositor has not answered its last frame
    // within a tenth of a second, as a busy machine's Weston often does after the maximised frame.
    // A size the window takes meanwhile is not told to the compositor, which goes on showing the
    // maximised window, and when the window shows again Qt hands it the last picture, the one
    // drawn at the whole screen. Asked for its size once more, the window tells the compositor;
    // drawn anew, it gives it a picture of that size.
    ownSizeUntold_ = false;
    window_->windowHandle()->resize(window_->size());
    window_->update();
}

bool FixedSizeKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (ownSizeUntold_ && event->type() == QEvent::Expose && watched == window_->windowHandle() &&
        window_->windowHandle()->isExposed()) {
        exposedAgain();
        return QObject::eventFilter(watched, event);
    }
    QWindow* window = watched == window_ ? window_->windowHandle() : nullptr;
    if (!window)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Show && !watching_) {
        watching_ = true;
        window->installEventFilter(this);
        connect(window, &QWindow::windowStateChanged, this, &FixedSizeKeeper::statesAsked);
        connect(window, &QWindow::screenChanged, this, &FixedSizeKeeper::screenChanged);
    } else if (event->type() == QEvent::Resize && ownSize_.isValid()) {
        // The window's own states, not the widget's: a title bar of Qt's sets them on the window.
        const bool filling = (window->windowStates() & kFilling) != 0;
        if (filling && window_->size() != ownSize_) {
            // The compositor has had its size: back to the window's own, once this resize is done.
            QTimer::singleShot(0, this, [this] {
                if (QWindow* handle = window_->windowHandle())
                    handle->setWindowStates(Qt::WindowNoState);
            });
        } else if (!filling && window_->size() == ownSize_) {
            window_->setFixedSize(ownSize_);
            ownSize_ = QSize();
            ownSizeUntold_ = !window->isExposed();
        }
    }
    return QObject::eventFilter(watched, event);
}
