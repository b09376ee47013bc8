// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The exit-key field of the settings dialog: an editable list of the five exit keys that knows
// whether the player chose an item from the list or typed the text.

#include <QComboBox>

class ExitKeyComboBox final : public QComboBox {
    Q_OBJECT

public:
    explicit ExitKeyComboBox(QWidget* parent);

    // The item last chosen from the list (mouse, arrow keys or wheel); -1 when none was chosen or
    // the text has been typed into since.
    int chosenIndex() const { return chosenIndex_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int chosenIndex_ = -1;
    // True while the text field finishes an edit: QComboBox then picks the item that matches the
    // typed text on its own, which is no choice of the player's.
    bool finishingEdit_ = false;
};
