// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The caption of a main-window control: one line of plain text, centred in the control, in one
// of the window's faces. Qt lays it out once and keeps the layout until the text changes, so
// that an animation frame only paints it.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QStaticText>
#include <QString>

#include "art/Faces.h"

class Caption {
public:
    explicit Caption(art::Face face);

    // The face's font, which the caption is laid out in.
    QFont font() const { return font_; }

    // Paints text centred in rect and moved by shift.
    void paint(QPainter& painter, const QRect& rect, const QString& text, const QColor& colour, QPoint shift = {});

private:
    QFont font_;
    QStaticText layout_;
};
