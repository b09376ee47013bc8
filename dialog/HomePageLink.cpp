// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/HomePageLink.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

HomePageLink::HomePageLink(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    // Plain text, so a caption is never taken as rich-text markup.
    setTextFormat(Qt::PlainText);
    // StrongFocus lets both Tab and a click give it the focus that keyPressEvent needs.
    setFocusPolicy(Qt::StrongFocus);
}

void HomePageLink::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        follow();
        event->accept();
        return;
    default: QLabel::keyPressEvent(event);
    }
}

void HomePageLink::mouseReleaseEvent(QMouseEvent* event) {
    // Follows only when the left button is released inside the label, so pressing and dragging off
    // it does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        follow();
        event->accept();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void HomePageLink::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // The focus frame is drawn over the label's own painting, and only while it has the focus.
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
