// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/WordLabel.h"

#include <QPainter>

// The widget's font is the caption's own font.
WordLabel::WordLabel(QWidget* parent) : QWidget(parent), caption_(art::Face::Word) { setFont(caption_.font()); }

void WordLabel::setText(const QString& text) {
    // Setting the same text again does not trigger a repaint.
    if (text == text_)
        return;
    text_ = text;
    update();
}

void WordLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The text is drawn in the palette's WindowText colour.
    caption_.paint(painter, rect(), text_, palette().color(QPalette::WindowText));
}
