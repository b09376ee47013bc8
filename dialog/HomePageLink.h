// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The credits' link to the game's page: a label that a left click, Enter or Space follows. It
// takes the keyboard focus, showing it with the style's focus frame, and a screen reader
// presents it as a link with an action that follows it.

#include <QLabel>

class HomePageLink final : public QLabel {
    Q_OBJECT

public:
    HomePageLink(const QString& caption, QWidget* parent);
    // Follows the link, as a click would.
    void follow() { emit followed(); }

signals:
    void followed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
