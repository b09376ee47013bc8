// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The caption of a main-window control: one line of plain text, centred in the control, in one
// of the window's faces. At the game's own size it is put together from the glyphs rendered when
// the game was built, so the window loads no font; on a denser screen, or for a character those
// glyphs lack, Qt lays it out in the face's font. Either form is made once and kept until the
// text or its colour changes, so that an animation frame only paints it.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <optional>

#include "art/Faces.h"
#include "art/LetteredLine.h"

class Caption {
public:
    explicit Caption(art::Face face);

    // The face's font, which the fallback lays the text out in.
    QFont font() const { return font_; }

    // Paints text centred in rect and moved by shift.
    void paint(QPainter& painter, const QRect& rect, const QString& text, const QColor& colour, QPoint shift = {});

private:
    bool paintLettered(QPainter& painter, const QRect& rect, const QString& text, const QColor& colour, QPoint shift);
    void paintLaidOut(QPainter& painter, const QRect& rect, const QString& text, const QColor& colour, QPoint shift);

    art::Face face_;
    QFont font_;
    // The lettered form, and what it is of: none when the glyphs lack a character of its text.
    // The colour is invalid until the first is made, so that any text and colour make one.
    std::optional<art::LetteredLine> lettered_;
    QString letteredText_;
    QColor letteredColour_;
    QStaticText layout_;
};
