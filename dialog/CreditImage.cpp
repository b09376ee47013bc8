// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/CreditImage.h"

#include <QPainter>

CreditImage::CreditImage(QWidget* parent) : QWidget(parent) {}

void CreditImage::setPicture(const QImage& picture) {
    // Compares addresses, not pixels: the same image object skips the repaint, but an equal copy
    // elsewhere repaints.
    if (picture_ == &picture)
        return;
    picture_ = &picture;
    update();
}

void CreditImage::paintEvent(QPaintEvent*) {
    if (picture_ == nullptr)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, *picture_);
}
