// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/LabelWidth.h"

#include <algorithm>
#include <array>
#include <map>

namespace tools {
namespace {

// Advances of Liberation Serif Bold at a pixel size of 27, in 1/64 px, for the Windows-1251
// bytes 0x20 to 0xFF, measured once with Qt's font metrics (they add up without kerning for
// letters and " - "). 0 marks a byte the font draws nothing for.
constexpr std::array<int, 224> kAdvance64{
    432,  575,  959,  864,  864,  1728, 1439, 480,  575,  575,  864,  984,  432,  575,  432,  480,   // 0x20
    864,  864,  864,  864,  864,  864,  864,  864,  864,  864,  575,  575,  984,  984,  984,  864,   // 0x30
    1607, 1247, 1152, 1247, 1247, 1152, 1055, 1344, 1344, 672,  864,  1344, 1152, 1630, 1247, 1344,  // 0x40
    1055, 1344, 1247, 961,  1152, 1247, 1247, 1728, 1247, 1247, 1152, 575,  480,  575,  1004, 864,   // 0x50
    575,  864,  961,  766,  961,  766,  575,  864,  961,  480,  575,  961,  480,  1439, 961,  864,   // 0x60
    961,  961,  766,  672,  575,  961,  864,  1247, 864,  864,  766,  680,  380,  680,  898,  0,     // 0x70
    1382, 1099, 575,  784,  864,  1728, 864,  864,  864,  1728, 1733, 575,  1731, 1252, 1382, 1344,  // 0x80
    928,  575,  575,  864,  864,  604,  864,  1728, 0,    1728, 1347, 575,  1377, 995,  961,  995,   // 0x90
    432,  1268, 864,  864,  864,  898,  380,  864,  1152, 1290, 1171, 864,  984,  0,    1290, 672,   // 0xA0
    691,  948,  672,  480,  672,  995,  933,  432,  766,  1736, 746,  864,  575,  961,  672,  480,   // 0xB0
    1247, 1142, 1152, 1099, 1188, 1152, 1708, 912,  1344, 1344, 1252, 1287, 1630, 1344, 1344, 1344,  // 0xC0
    1055, 1247, 1152, 1268, 1484, 1247, 1344, 1268, 1897, 1897, 1322, 1696, 1142, 1171, 1945, 1247,  // 0xD0
    864,  864,  933,  784,  874,  766,  1252, 694,  995,  995,  995,  969,  1177, 995,  864,  995,   // 0xE0
    961,  766,  848,  864,  1195, 864,  995,  974,  1458, 1458, 1007, 1349, 913,  746,  1320, 934,   // 0xF0
};

constexpr int kWidest64 = *std::max_element(kAdvance64.begin(), kAdvance64.end());

}  // namespace

double advancePx(char c) {
    const auto b = static_cast<unsigned char>(c);
    const int advance = b < 0x20 ? 0 : kAdvance64[b - 0x20];
    return (advance == 0 ? kWidest64 : advance) / 64.0;
}

double widestDisplayPx(std::string_view word) {
    if (word.size() <= 2) {
        double width = 0;
        for (const char c : word)
            width += advancePx(c);
        return width;
    }
    const double gap = advancePx(' ') * 2 + advancePx('-');
    double width = advancePx(word.front()) + advancePx(word.back()) + gap * static_cast<double>(word.size() - 2);
    // A letter reveals all its places at once, so each inner letter either widens the text at
    // every place it stands, or not at all; the widest moment reveals exactly the letters that widen.
    std::map<char, int> inner;
    for (std::size_t i = 1; i + 1 < word.size(); ++i)
        ++inner[word[i]];
    for (const auto& [letter, count] : inner)
        width += std::max(0.0, (advancePx(letter) - gap) * count);
    return width;
}

}  // namespace tools
