// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/gen/Indexed.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <unordered_map>

namespace artgen {

namespace {

// 256 entries, as many as a byte index of Format_Indexed8 can address.
constexpr std::size_t kTableSize = 256;

int colourDistance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    // A difference of 10 in green alone costs 400, in red 300, in blue 200; the largest possible
    // value, 9 × 255², stays far below the 1 << 30 the search starts from.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;  // green counts most to the eye
}

// The 5-bit bucket of a colour: 5 bits each of red, green and blue.
std::size_t bucketOf(QRgb c) {
    // 15 bits give 0 to 32767, the size of the bucket array; (255, 0, 8) lands in 31 << 10 | 1 =
    // 31745.
    return static_cast<std::size_t>((qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3);
}

}  // namespace

// The outline cuts colours whose packed value r + 256 g + 65536 b lies within its tolerance of
// white (core/Layout.h): blue and green 255 and red 155 or more.
bool cutByOutline(QRgb c) { return qBlue(c) == 255 && qGreen(c) == 255 && qRed(c) >= 155; }

// exclusive must not exceed fixed.size().
QImage toPalette(const QImage& picture, const std::vector<QRgb>& fixed, std::size_t exclusive) {
    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> table;
    table.reserve(kTableSize);
    // Fixed entries are made opaque so that they compare equal to the pixels, which get the same
    // alpha bits.
    for (QRgb c : fixed)
        table.push_back(c | 0xff000000u);
    const std::vector<QRgb> exclusiveColours(table.cbegin(), table.cbegin() + static_cast<std::ptrdiff_t>(exclusive));

    // Popularity over 5-bit buckets; each bucket contributes its mean colour.
    struct Bucket {
        long long r = 0, g = 0, b = 0, n = 0;
    };
    std::vector<Bucket> buckets(32768);
    for (int y = 0; y < src.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = row[x] | 0xff000000u;
            // Exclusive colours are not counted, so they do not take a second entry by popularity.
            if (std::find(exclusiveColours.cbegin(), exclusiveColours.cend(), c) != exclusiveColours.cend())
                continue;
            Bucket& k = buckets[bucketOf(c)];
            k.r += qRed(c);
            k.g += qGreen(c);
            k.b += qBlue(c);
            ++k.n;
        }
    }
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < buckets.size(); ++i)
        if (buckets[i].n > 0)
            order.push_back(i);
    // Most used first; the stable sort keeps ties in bucket order, so the same picture always
    // gives the same table.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return buckets[a].n > buckets[b].n; });
    for (std::size_t i : order) {
        if (table.size() >= kTableSize)
            break;
        const Bucket& k = buckets[i];
        // The bucket's mean colour; n is above 0 for every bucket in order.
        QRgb c = qRgb(static_cast<int>(k.r / k.n), static_cast<int>(k.g / k.n), static_cast<int>(k.b / k.n));
        if (cutByOutline(c))
            c = qRgb(qRed(c), qGreen(c), 254);
        // Means that are already in the table are skipped, so some buckets add nothing.
        if (std::find(table.begin(), table.end(), c) == table.end())
            table.push_back(c);
    }
    while (table.size() < kTableSize)
        table.push_back(table.back());  // unused entries repeat the last colour

    QImage out(src.size(), QImage::Format_Indexed8);
    out.setColorTable(QList<QRgb>(table.begin(), table.end()));
    // The nearest entry is searched once per distinct colour and then reused.
    std::unordered_map<QRgb, uchar> chosen;
    for (int y = 0; y < src.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* o = out.scanLine(y);
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = row[x] | 0xff000000u;
            auto it = chosen.find(c);
            if (it == chosen.end()) {
                std::optional<std::size_t> best;
                for (std::size_t i = 0; i < exclusive; ++i)
                    if (table[i] == c)
                        best = i;
                if (!best) {
                    int bestDist = 1 << 30;
                    // The strict < keeps the first of equal distances, so the padding copies never
                    // win over the entry they repeat.
                    for (std::size_t i = exclusive; i < kTableSize; ++i) {
                        const int d = colourDistance(table[i], c);
                        if (d < bestDist) {
                            bestDist = d;
                            best = i;
                        }
                    }
                }
                // If exclusive is below 256, the first distance checked is below 1 << 30, so best
                // is always set.
                it = chosen.emplace(c, static_cast<uchar>(best.value())).first;
            }
            o[x] = it->second;
        }
    }
    return out;
}

}  // namespace artgen
