// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's modal message boxes: plain text, placed where the game asks.

#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

struct BoxRequest {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::optional<QPoint> topLeft;  // screen position; none centres the box on the screen
};

// Called with every box just before it runs; tests use it to watch and close boxes.
using BoxObserver = std::function<void(QMessageBox& box)>;

// Shows a modal box with one OK button and waits until it is closed. Its own event loop keeps
// timers and paints going. A negative coordinate of topLeft centres the box in that direction.
void showBox(QWidget* parent, const BoxRequest& request, const BoxObserver& observer = {});

// The position a box of the given size takes for a requested top-left corner on a screen.
QPoint placeBox(std::optional<QPoint> topLeft, QSize boxSize, const QRect& screen);

// The application's title, the caption of boxes that have none of their own.
QString appTitle();

// The box for an error that reached the top of the program: its text, the title as caption.
void showExceptionBox(const QString& what);
