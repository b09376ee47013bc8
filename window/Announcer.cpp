// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Announcer.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>
#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "window/Notification.h"
#endif

Announcer::Announcer(QWidget* window) : QObject(window), window_(window) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    Notification::installAccessibility();
    for (QWidget*& notification : notifications_) {
        notification = new Notification(window);
        notification->hide();
    }
#endif
    window->installEventFilter(this);
}

void Announcer::announce(const QString& message, const QString& roundNow) {
    // Only the last call's roundNow is kept, so a joined message ends with the latest state.
    waiting_ << message;
    roundNow_ = roundNow;
    if (flushQueued_)
        return;
    flushQueued_ = true;
    // Whatever else this pass of the event loop says joins it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before flush, so an announce made during flush queues a pass of its own.
            flushQueued_ = false;
            flush();
        },
        Qt::QueuedConnection);
}

void Announcer::flush() {
    // While the window is not active nothing is said; the messages stay in waiting_ until the
    // WindowActivate seen in eventFilter calls flush again.
    if (waiting_.isEmpty() || !window_->isActiveWindow())
        return;
    // The round's state is added only when messages were joined: messages "A" and "B" with
    // roundNow "R" give "A. B. R", while a lone "A" is said as it is.
    if (waiting_.size() > 1)
        waiting_ << roundNow_;
    const QString message = waiting_.join(QStringLiteral(". "));
    waiting_.clear();
    present(message);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::WindowActivate)
        flush();
    return QObject::eventFilter(watched, event);
}

void Announcer::present(const QString& message) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(window_, message);
    QAccessible::updateAccessibility(&announcement);
#else
    // Shown anew, so that the reader is told of it even where the same one spoke last time.
    QWidget* notification = notifications_[next_];
    // With eight notifications the index runs 0 to 7, then back to 0.
    next_ = (next_ + 1) % notifications_.size();
    notification->hide();
    notification->setAccessibleName(message);
    notification->show();
#endif
}
