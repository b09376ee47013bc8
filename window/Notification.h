// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One notification of the announcer: an object of the window that draws nothing and takes no
// click, named by its message. A class of its own, so that a screen reader meets it as a
// notification from its very first look: Qt keeps the interface it made first for an object.

#include <QWidget>

class Notification final : public QWidget {
    Q_OBJECT

public:
    explicit Notification(QWidget* window);

    // Lets screen readers meet every notification as one; once for the application, before the
    // first notification is made.
    static void installAccessibility();
};
