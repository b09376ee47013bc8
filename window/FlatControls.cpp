/*
 * Paints the window's flat buttons and word label from cached QStaticText layouts, each prepared
 * in plain-text format with the widget's font. A button lays its caption out again only when its
 * text differs from the cached one at paint time. The label lays out in setText and schedules a
 * repaint. Both centre their layout in the widget's rectangle.
 */
#include "FlatControls.h"

#include <QPainter>
#include <QStyleOptionToolButton>

namespace window {
namespace {

QStaticText PlainLayout(const QString& text, const QFont& font) {
    QStaticText layout(text);
    layout.setTextFormat(Qt::PlainText);  // a word from the file is never markup
    layout.prepare(QTransform(), font);
    return layout;
}

// Where a line of this size sits when centred in rect (negative when it is wider).
QPointF Centred(const QRect& rect, QSizeF size) {
    // For example, text 40 wide in a rect 100 wide starts at 30. Text 120 wide starts at -10 and
    // is cut evenly at both ends.
    return {(rect.width() - size.width()) / 2.0, (rect.height() - size.height()) / 2.0};
}

}  // namespace

TFlatButton::TFlatButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
}

void TFlatButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (isEnabled() && (underMouse() || isDown())) {
        QStyleOptionToolButton option;
        initStyleOption(&option);
        style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
    }
    if (caption_.text() != text()) caption_ = PlainLayout(text(), font());
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QPoint pressed = isDown() ? QPoint(1, 1) : QPoint();
    // A pressed caption sits one pixel right and one down.
    painter.drawStaticText(Centred(rect(), caption_.size()) + pressed, caption_);
}

TWordLabel::TWordLabel(QWidget* parent) : QWidget(parent) { text_.setTextFormat(Qt::PlainText); }

void TWordLabel::setText(const QString& text) {
    // The same text again makes no new layout and no repaint.
    if (text == text_.text()) return;
    text_ = PlainLayout(text, font());
    update();
}

void TWordLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawStaticText(Centred(rect(), text_.size()), text_);
}

}  // namespace window
