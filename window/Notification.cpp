// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Notification.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Once a reader has read a notification's message, the notification hides: the reader's flat
// review, which goes over what shows, would otherwise find every message told so far in the
// window's corner. It keeps its message, for a reader that comes to it late.
class NotificationInterface final : public QAccessibleWidget {
public:
    explicit NotificationInterface(QWidget* notification)
        : QAccessibleWidget(notification, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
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

}  // namespace

Notification::Notification(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("announcement"));
    setGeometry(0, 0, 1, 1);  // where the hut is cut away
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void Notification::installAccessibility() { QAccessible::installFactory(notificationInterface); }
