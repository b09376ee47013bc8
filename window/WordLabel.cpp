// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/WordLabel.h"

#include <QPainter>

#include "window/TextLayout.h"

WordLabel::WordLabel(QWidget* parent) : QWidget(parent) {}

void WordLabel::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    update();
}

void WordLabel::paintEvent(QPaintEvent*) {
    // Laid out here rather than when the text is set: the first word is set before the window
    // shows, and loading its font need not hold the window back.
    if (layout_.text() != text_)
        layout_ = plainTextLayout(text_, font());
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawStaticText(centredIn(rect(), layout_.size()), layout_);
}
