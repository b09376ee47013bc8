/*
 * A line edit that steps a mouse speed with two arrow buttons laid inside its right edge. The
 * right text margin keeps typed text from running under the buttons, and PlaceButtons lays them
 * out again on each resize. Clicks and the Up and Down keys all go through StepBy, which reads the
 * text through Value and writes it back through SetValue, the one place that clamps.
 */
#include "CSpinEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "Settings.h"

namespace {

constexpr int kButtonWidth = 15;

// Auto-repeat keeps stepping while a button is held; NoFocus keeps the caret and focus in the edit
// when a button is clicked.
QToolButton* MakeStepButton(QWidget* parent, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

}  // namespace

TCSpinEdit::TCSpinEdit(QWidget* parent)
    : QLineEdit(parent),
      up_(MakeStepButton(this, Qt::UpArrow)),
      down_(MakeStepButton(this, Qt::DownArrow)) {
    setTextMargins(0, 0, kButtonWidth, 0);
    connect(up_, &QToolButton::clicked, this, [this] { StepBy(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { StepBy(-1); });
    PlaceButtons();
}

int TCSpinEdit::Value() const { return core::speedFromText(text().toStdString()); }

void TCSpinEdit::SetValue(int value) {
    const QString shown = QString::number(std::clamp(value, core::kMinMouseSpeed, core::kMaxMouseSpeed));
    // Comparing first skips setText, and the signals it sends, when the text already reads as the
    // clamped value.
    if (text() != shown)
        setText(shown);
}

// Steps from the value the text stands for, so text above the maximum stepped by +1 shows the
// maximum again.
void TCSpinEdit::StepBy(int delta) { SetValue(Value() + delta); }

void TCSpinEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        StepBy(event->key() == Qt::Key_Up ? +1 : -1);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TCSpinEdit::focusInEvent(QFocusEvent* event) {
    // Tabbing into the field leaves the text as it was, caret at its end, nothing selected.
    QLineEdit::focusInEvent(event);
    deselect();
}

void TCSpinEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Only a move to another control settles the text; the field's own menu or a switch to another
    // program leaves it as typed.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        SetValue(Value());
}

void TCSpinEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    PlaceButtons();
}

void TCSpinEdit::PlaceButtons() {
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int inner = height() - 2 * frame;
    const int left = width() - frame - kButtonWidth;
    // Up takes half the inner height and down the rest: with inner 21, up gets 10 rows and down
    // 11, so no row is lost to rounding.
    up_->setGeometry(left, frame, kButtonWidth, inner / 2);
    down_->setGeometry(left, frame + inner / 2, kButtonWidth, inner - inner / 2);
}
