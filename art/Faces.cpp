// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/Faces.h"

#include <array>
#include <cstddef>

namespace art {

namespace {

struct FaceFont {
    const char* family;
    int pixelSize;
};

// In the order of Face; every face is bold.
constexpr std::array<FaceFont, 4> kFaceFonts{{
    {"Times New Roman", 27},  // Word
    {"Times New Roman", 19},  // NewWordCaption
    {"MS Sans Serif", 32},    // Help
    {"MS Sans Serif", 19},    // Key
}};

const FaceFont& faceFont(Face face) { return kFaceFonts[static_cast<std::size_t>(face)]; }

}  // namespace

QFont controlsFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

QFont fontOf(Face face) {
    QFont font(QString::fromLatin1(faceFont(face).family));
    font.setPixelSize(faceFont(face).pixelSize);
    font.setBold(true);
    return font;
}

}  // namespace art
