// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Announcer.h"

#include <QWidget>

Announcer::Announcer(QWidget* window) : QObject(window) {
    for (QWidget*& line : lines_) {
        line = new QWidget(window);
        line->setObjectName(QStringLiteral("announcement"));
        line->setGeometry(0, 0, 1, 1);  // where the hut is cut away
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->setAttribute(Qt::WA_NoSystemBackground);
        line->setFocusPolicy(Qt::ClickFocus);  // out of the Tab order; no click reaches it
    }
}

void Announcer::announce(const QString& message) {
    QWidget* line = lines_[next_];
    next_ = 1 - next_;
    line->setAccessibleName(message);
    line->setFocus(Qt::OtherFocusReason);
}
