// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Sprite.h"

#include <QMouseEvent>
#include <QPainter>

Sprite::Sprite(art::Pictures& pictures, art::Sheet sheet, QWidget* parent)
    : QWidget(parent), sheet_(sheet), frameSource_([&pictures, sheet, this](int frame) -> const QImage& {
          return pictures.keyedFrame(sheet, frame, devicePixelRatioF());  // drawn again for dense screens
      }) {
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);  // moves over a figure never count as moves over the hut
    setPicture(0);
}

void Sprite::setFrame(int frame) {
    setPicture(frame);
    const QString description = frameDescription(frame);
    if (description != accessibleDescription())
        setAccessibleDescription(description);
    // The frame reaches the screen before setFrame returns, with everything else that changed
    // since the last paint (the move of the step before, whose old place Qt has marked as well).
    // Only what changed is painted: a whole-window paint at every frame would add a millisecond
    // or two to each step of a run.
    repaint();
}

void Sprite::setPicture(int frame) {
    shownFrame_ = frame;
    picture_ = nullptr;  // a number the sheet lacks: the figure keeps its place and size, shows nothing
    if (frame >= 0 && frame < art::frameCount(sheet_)) {
        try {
            picture_ = &frameSource_(frame);
            resize(picture_->deviceIndependentSize().toSize());
        } catch (const std::exception&) {
            if (missingPicture_)
                missingPicture_();
        }
    }
}

void Sprite::paintEvent(QPaintEvent*) {
    if (!picture_)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, *picture_);
}

void Sprite::mousePressEvent(QMouseEvent* event) { event->accept(); }
void Sprite::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void Sprite::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void Sprite::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
