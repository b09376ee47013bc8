// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's modal message boxes: plain text, placed where the game asks.

#include <QIcon>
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

// Called with every box just before it shows; tests use it to watch and close boxes.
using BoxObserver = std::function<void(QMessageBox& box)>;

// Opens a modal box with one OK button and returns at once; closed runs once the box has been
// closed, however it was. A negative coordinate of topLeft centres the box in that direction.
// okIcon is the OK button's icon where the style gives the button one: one the caller keeps for
// all its boxes. Qt's pixmap cache keeps what an icon has drawn by the icon, so the style's icon
// made anew for every box would stay there box after box. None: the style's own.
void openBox(QWidget* parent, const BoxRequest& request, const BoxObserver& observer, std::function<void()> closed,
             const QIcon& okIcon = {});

// The same box for the game's start and for an error at its top, where no game runs yet or any
// more: shows it and waits until it is closed.
void showBox(QWidget* parent, const BoxRequest& request, const BoxObserver& observer = {});

// The position a box of the given size takes for a requested top-left corner on a screen's
// available area: where asked, centred in a direction where the corner is negative, and moved
// no further than it must to lie wholly on the screen.
QPoint placeBox(std::optional<QPoint> topLeft, QSize boxSize, const QRect& screen);

// The application's title, the caption of boxes that have none of their own.
QString appTitle();

// The box for an error that reached the top of the program: its text, the title as caption.
void showExceptionBox(const QString& what);
