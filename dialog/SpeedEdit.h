// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The mouse-speed field of the settings dialog: an edit with up and down buttons inside its right
// edge. Any text may be typed; the buttons and the Up and Down keys step by 1 within the speed
// bounds, and the field shows the value its text stands for once the focus leaves it.

#include <QLineEdit>

class QToolButton;

class SpeedEdit final : public QLineEdit {
    Q_OBJECT

public:
    explicit SpeedEdit(QWidget* parent);

    // The speed the text stands for: core::speedFromText (clamped into 1..200, no integer gives 1).
    int value() const;
    // Shows value clamped into 1..200.
    void setValue(int value);
    // Shows value() + delta, clamped into 1..200.
    void stepBy(int delta);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeButtons();

    QToolButton* const upButton_;
    QToolButton* const downButton_;
};
