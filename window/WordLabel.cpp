// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/WordLabel.h"

#include <QPainter>

#include "window/TextLayout.h"

WordLabel::WordLabel(QWidget* parent) : QWidget(parent) { text_.setTextFormat(Qt::PlainText); }

void WordLabel::setText(const QString& text) {
    if (text == text_.text())
        return;
    text_ = plainTextLayout(text, font());
    update();
}

void WordLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawStaticText(centredIn(rect(), text_.size()), text_);
}
