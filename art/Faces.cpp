// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/Faces.h"

#include <cstddef>

namespace art {

namespace {

struct FaceFont {
    const char* name;
    const char* family;
    int pixelSize;
};

// In the order of Face; every face is bold.
constexpr std::array<FaceFont, kFaces.size()> kFaceFonts{{
    {"word", "Times New Roman", 27},
    {"newWordCaption", "Times New Roman", 19},
    {"help", "MS Sans Serif", 32},
    {"key", "MS Sans Serif", 19},
}};

const FaceFont& faceFont(Face face) { return kFaceFonts[static_cast<std::size_t>(face)]; }

}  // namespace

QFont fontOf(Face face) {
    QFont font(QString::fromLatin1(faceFont(face).family));
    font.setPixelSize(faceFont(face).pixelSize);
    font.setBold(true);
    return font;
}

const char* nameOf(Face face) { return faceFont(face).name; }

}  // namespace art
