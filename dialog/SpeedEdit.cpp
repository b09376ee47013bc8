// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/SpeedEdit.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "core/Settings.h"

namespace {

constexpr int kButtonWidth = 15;

QToolButton* makeStepButton(QWidget* parent, Qt::ArrowType arrow, const QString& name, const QString& spoken) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAccessibleName(spoken);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

}  // namespace

SpeedEdit::SpeedEdit(QWidget* parent)
    : QLineEdit(parent),
      upButton_(makeStepButton(this, Qt::UpArrow, QStringLiteral("upButton"), QStringLiteral("На единицу больше"))),
      downButton_(
          makeStepButton(this, Qt::DownArrow, QStringLiteral("downButton"), QStringLiteral("На единицу меньше"))) {
    setTextMargins(0, 0, kButtonWidth, 0);
    connect(upButton_, &QToolButton::clicked, this, [this] { stepBy(+1); });
    connect(downButton_, &QToolButton::clicked, this, [this] { stepBy(-1); });
    // A screen reader hears the value change, whether typed or stepped.
    connect(this, &QLineEdit::textChanged, this, [this] {
        QAccessibleValueChangeEvent event(this, value());
        QAccessible::updateAccessibility(&event);
    });
    placeButtons();
}

int SpeedEdit::value() const { return core::speedFromText(text().toStdString()); }

void SpeedEdit::setValue(int value) {
    const QString shown = QString::number(std::clamp(value, core::kMinMouseSpeed, core::kMaxMouseSpeed));
    if (text() != shown)
        setText(shown);
}

void SpeedEdit::stepBy(int delta) { setValue(value() + delta); }

void SpeedEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        stepBy(event->key() == Qt::Key_Up ? +1 : -1);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SpeedEdit::focusInEvent(QFocusEvent* event) {
    // Tabbing into the field leaves the text as it was, caret at its end, nothing selected.
    QLineEdit::focusInEvent(event);
    deselect();
}

void SpeedEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Only a move to another control settles the text; the field's own menu or a switch to another
    // program leaves it as typed.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        setValue(value());
}

void SpeedEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    placeButtons();
}

void SpeedEdit::placeButtons() {
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int inner = height() - 2 * frame;
    const int left = width() - frame - kButtonWidth;
    upButton_->setGeometry(left, frame, kButtonWidth, inner / 2);
    downButton_->setGeometry(left, frame + inner / 2, kButtonWidth, inner - inner / 2);
}
