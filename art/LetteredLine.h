// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A line of text in one of the window's faces and one colour, put together from the glyphs the
// build rendered (Lettering.h), for painting at the game's own size.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSizeF>
#include <QString>
#include <optional>

#include "art/Faces.h"

namespace art {

class LetteredLine {
public:
    static constexpr int kWidestInk = 4096;

    // The line, or nothing when the face lacks one of the text's characters, or when its ink
    // would be wider than kWidestInk pixels (a word list may hold a word of two thousand
    // letters; Qt's layout draws such a line without an image of it).
    static std::optional<LetteredLine> of(Face face, const QString& text, const QColor& colour);

    // Its box as Qt's text layout measures it: the text's advance by the face's line height.
    QSizeF size() const { return size_; }

    // Paints the line with its box's top left at topLeft, rounded to a whole pixel as the font
    // engine puts glyphs.
    void paint(QPainter& painter, QPointF topLeft) const;

private:
    QImage ink_;        // premultiplied, in the line's colour; null when the text has no ink
    QPoint inkOffset_;  // of ink_ from the box's top left
    QSizeF size_;
};

}  // namespace art
