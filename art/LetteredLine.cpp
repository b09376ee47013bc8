// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/LetteredLine.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art/Lettering.h"

namespace art {

namespace {

// Binary search, so face.glyphs must be sorted by character. A character the face lacks gives
// null, and place then refuses the whole line.
const Glyph* glyphOf(const FaceGlyphs& face, char16_t character) {
    const auto found = std::lower_bound(face.glyphs.begin(), face.glyphs.end(), character,
                                        [](const Glyph& glyph, char16_t c) { return glyph.character < c; });
    return found != face.glyphs.end() && found->character == character ? &*found : nullptr;
}

// The same search over pairs ordered by left, then right character. A pair with no entry adjusts
// by 0.
std::int32_t kerningOf(const FaceGlyphs& face, char16_t left, char16_t right) {
    const auto before = [](const Kerning& pair, std::pair<char16_t, char16_t> key) {
        return std::pair(pair.left, pair.right) < key;
    };
    const auto found = std::lower_bound(face.kerning.begin(), face.kerning.end(), std::pair(left, right), before);
    return found != face.kerning.end() && found->left == left && found->right == right ? found->adjustment : 0;
}

struct PlacedGlyph {
    const Glyph* glyph;
    QPoint inkAt;  // from the line box's top left
};

struct Placement {
    std::vector<PlacedGlyph> glyphs;  // those with ink
    QRect ink;                        // around all of them
    std::int32_t width = 0;           // of the line's box
};

// Where each glyph of text goes, each on a whole pixel as the font engine puts them; nothing
// when the face lacks one.
std::optional<Placement> place(const FaceGlyphs& face, const QString& text) {
    Placement placement;
    placement.glyphs.reserve(static_cast<std::size_t>(text.size()));
    std::int32_t pen = 0;
    std::int32_t overhang = 0;
    // The pen runs in 64ths of a pixel, and only the ink positions are rounded, so rounding errors
    // do not add up along the line.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Glyph* glyph = glyphOf(face, text[i].unicode());
        if (!glyph)
            return std::nullopt;
        // The kerning between the previous character and this one moves the pen before this glyph
        // is placed; the first glyph has no left neighbour.
        if (i > 0)
            pen += kerningOf(face, text[i - 1].unicode(), text[i].unicode());
        // For example, a pen of 200 is 3.125 pixels and rounds to 3, so with left 1 the ink starts
        // at x 4.
        const QPoint inkAt(static_cast<int>(std::lround(pen / 64.0)) + glyph->left, glyph->top);
        // A glyph without ink, such as a space, still advances the pen but adds nothing to the ink
        // rectangle or to the glyphs to draw.
        if (glyph->width > 0 && glyph->height > 0) {
            placement.ink |= QRect(inkAt, QSize(glyph->width, glyph->height));
            placement.glyphs.push_back({glyph, inkAt});
        }
        pen += glyph->advance;
        // Each glyph overwrites the last one's value, so only the final glyph's overhang reaches
        // the width.
        overhang = glyph->overhang;
    }
    // Qt's layout counts the last glyph's overhang into the width, and centring follows it.
    placement.width = pen + overhang;
    return placement;
}

// Coverage laid over coverage, as glyphs drawn one after another would blend.
std::uint8_t over(std::uint8_t top, std::uint8_t bottom) {
    // Rounded a + b − ab/255, which never exceeds 255: 128 over 128 gives 256 − 64 = 192.
    return static_cast<std::uint8_t>(top + bottom - (top * bottom + 127) / 255);
}

std::size_t at(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

// The glyphs' coverage within ink, in the colour.
QImage inkOf(const FaceGlyphs& face, const std::vector<PlacedGlyph>& placed, const QRect& ink, const QColor& colour) {
    // Zeroed and sized to the ink rectangle. Positions are taken relative to ink's top left, so an
    // ink that starts left of the box still gives indices of 0 or more.
    std::vector<std::uint8_t> coverage(at(0, ink.height(), ink.width()));
    for (const PlacedGlyph& p : placed) {
        const Glyph& g = *p.glyph;
        for (int y = 0; y < g.height; ++y) {
            const std::uint8_t* from = face.coverage.data() + g.coverageAt + at(0, y, g.width);
            std::uint8_t* to = coverage.data() + at(p.inkAt.x() - ink.left(), p.inkAt.y() - ink.top() + y, ink.width());
            for (int x = 0; x < g.width; ++x)
                to[x] = over(from[x], to[x]);
        }
    }
    QImage image(ink.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb rgb = colour.rgba();
    for (int y = 0; y < ink.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint8_t* from = coverage.data() + at(0, y, ink.width());
        for (int x = 0; x < ink.width(); ++x)
            row[x] = qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), (qAlpha(rgb) * from[x] + 127) / 255));
    }
    return image;
}

}  // namespace

std::optional<LetteredLine> LetteredLine::of(Face face, const QString& text, const QColor& colour) {
    const FaceGlyphs& glyphs = glyphsOf(face);
    const std::optional<Placement> placement = place(glyphs, text);
    // The limit applies to the ink's width, not to the advance in size_.
    if (!placement || placement->ink.width() > kWidestInk)
        return std::nullopt;
    LetteredLine line;
    // 64ths are turned into pixels: an advance of 1000 gives a width of 15.625.
    line.size_ = QSizeF(placement->width / 64.0, glyphs.lineHeight / 64.0);
    // Text with no ink, such as an empty string or spaces only, keeps a box but leaves ink_ null,
    // and paint then draws nothing.
    if (!placement->ink.isEmpty()) {
        line.ink_ = inkOf(glyphs, placement->glyphs, placement->ink, colour);
        line.inkOffset_ = placement->ink.topLeft();
    }
    return line;
}

void LetteredLine::paint(QPainter& painter, QPointF topLeft) const {
    if (!ink_.isNull())
        painter.drawImage(topLeft.toPoint() + inkOffset_, ink_);
}

}  // namespace art
