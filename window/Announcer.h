// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader says after each guess. A screen reader speaks what happens to the
// control with the keyboard focus, and Qt tells it of a changed name or description without the
// new text, which Orca then cannot speak; a move of the focus it speaks at once. So the announcer
// is two lines of the window that draw nothing and take no click, and each message takes the
// focus to the line that did not have it, under that message as its name.

#include <QObject>
#include <QString>
#include <array>

class QWidget;

class Announcer final : public QObject {
    Q_OBJECT

public:
    // The lines lie in window, which must be able to take the focus.
    explicit Announcer(QWidget* window);

    void announce(const QString& message);

private:
    std::array<QWidget*, 2> lines_{};
    std::size_t next_ = 0;
};
