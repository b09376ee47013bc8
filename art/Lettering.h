// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The glyphs of the window's faces, rendered when the game is built and compiled in as tables.
// Drawing a caption from them needs no font: at the game's own size the window shows its first
// frame, and runs for as long as no dialog opens, without loading the text stack (fontconfig,
// FreeType, HarfBuzz and the font files), which would take more memory than the rest of the
// window together.
//
// Every face holds the characters of the word list's code page that its font has. Distances
// are in 64ths of a pixel, as the font engine gives them.

#include <cstdint>
#include <span>

#include "art/Faces.h"

namespace art {

struct Glyph {
    char16_t character;
    std::int16_t left;  // of its ink, from the pen position
    std::int16_t top;   // of its ink, from the top of the line
    std::uint16_t width;
    std::uint16_t height;
    std::int16_t overhang;  // how far its outline reaches past its advance, when it does
    std::int32_t advance;
    std::uint32_t coverageAt;  // where its rows of coverage (width bytes each) start
};

// What the pair's advance differs from the sum of its two characters'.
struct Kerning {
    char16_t left;
    char16_t right;
    std::int32_t adjustment;
};

struct FaceGlyphs {
    std::int32_t lineHeight;
    std::span<const Glyph> glyphs;     // by character
    std::span<const Kerning> kerning;  // by left, then right character
    std::span<const std::uint8_t> coverage;
};

// Written by the build.
const FaceGlyphs& glyphsOf(Face face);

}  // namespace art
