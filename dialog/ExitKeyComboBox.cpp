// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/ExitKeyComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSize>
#include <QStyledItemDelegate>

#include "core/Settings.h"

namespace {
constexpr int kItemHeight = 13;
}  // namespace

ExitKeyComboBox::ExitKeyComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);                           // typing must never pick an item
    setItemDelegate(new QStyledItemDelegate(this));  // honours the items' 13-pixel height
    for (const core::ExitKeyChoice& choice : core::kExitKeys) {
        addItem(QString::fromLatin1(choice.name));
        // Only the height of this size hint matters to the styled delegate; the width of 0 leaves
        // the width as the delegate finds it.
        setItemData(count() - 1, QSize(0, kItemHeight), Qt::SizeHintRole);
    }
    setCurrentIndex(-1);  // an empty field, no item chosen

    // activated also fires when QComboBox settles typed text on Enter or on focus loss;
    // finishingEdit_ keeps those from counting as a choice.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!finishingEdit_)
            chosenIndex_ = index;
    });
    // textEdited fires only for the player's typing, not for setText, so any keystroke forgets the
    // list choice.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { chosenIndex_ = -1; });
}

void ExitKeyComboBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Holds for the base handler's call only: Return or Enter marks the edit as finishing, any
    // other key clears the flag, and the rollback restores it afterwards.
    const QScopedValueRollback guard(finishingEdit_, enter);
    QComboBox::keyPressEvent(event);
}

void ExitKeyComboBox::focusOutEvent(QFocusEvent* event) {
    // Losing focus also makes QComboBox match the typed text to an item, so the flag is held for
    // this call too.
    const QScopedValueRollback guard(finishingEdit_, true);
    QComboBox::focusOutEvent(event);
}
