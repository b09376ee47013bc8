// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QWidget>
#include <QtGlobal>

namespace {

// One notification. A class of its own, so that a screen reader meets it as a notification from
// its very first look: Qt keeps the interface it made first for an object.
class Notification final : public QWidget {
    Q_OBJECT

public:
    explicit Notification(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("announcement"));
        setGeometry(0, 0, 1, 1);  // where the hut is cut away
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

// Once a reader has read a notification's message, the notification hides: the reader's flat
// review, which goes over what shows, would otherwise find every message told so far in the
// window's corner. It keeps its message, for a reader that comes to it late.
class NotificationInterface final : public QAccessibleWidget {
public:
    explicit NotificationInterface(QWidget* notification)
        : QAccessibleWidget(notification, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        const QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && widget()->isVisible()) {
            // Not while the reader waits for its answer: the hiding tells it of a change too. A
            // notification given a new message by then stays for that one.
            QWidget* notification = widget();
            QMetaObject::invokeMethod(
                notification,
                [notification, text] {
                    if (notification->accessibleName() == text)
                        notification->hide();
                },
                Qt::QueuedConnection);
        }
        return text;
    }
};

QAccessibleInterface* notificationInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("Notification") && object->isWidgetType())
        return new NotificationInterface(static_cast<QWidget*>(object));
    return nullptr;
}

#endif

}  // namespace

Announcer::Announcer(QWidget* window) : QObject(window), window_(window) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QAccessible::installFactory(notificationInterface);
    for (QWidget*& notification : notifications_) {
        notification = new Notification(window);
        notification->hide();
    }
#endif
    window->installEventFilter(this);
}

void Announcer::announce(const QString& message, const QString& roundNow) {
    waiting_ << message;
    roundNow_ = roundNow;
    if (flushQueued_)
        return;
    flushQueued_ = true;
    // Whatever else this pass of the event loop says joins it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            flushQueued_ = false;
            flush();
        },
        Qt::QueuedConnection);
}

void Announcer::flush() {
    if (waiting_.isEmpty() || !window_->isActiveWindow())
        return;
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
    next_ = (next_ + 1) % notifications_.size();
    notification->hide();
    notification->setAccessibleName(message);
    notification->show();
#endif
}

#include "Announcer.moc"
