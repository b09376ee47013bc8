// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Outline.h"

#include <cstdlib>
#include <vector>

namespace {

// One packed integer is compared, so the channels weigh unequally: with key 0 and tolerance 10,
// red 5 packs to 5 and is cut away, while blue 1 packs to 65536 and is kept. Alpha plays no part.
bool isKept(QRgb c, int keyColour, int tolerance) {
    const int packed = qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c);
    return std::abs(packed - keyColour) > tolerance;
}

}  // namespace

QRegion outlineOf(const QImage& picture, int keyColour, int tolerance) {
    // Uniting run by run is quadratic; collect the runs and hand them over in one call.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<QRect> runs;
    // Four runs a row is only a first guess; more runs just grow the vector.
    runs.reserve(static_cast<std::size_t>(rgb.height()) * 4);
    const int width = rgb.width();  // QImage's accessors are calls into Qt: not once a pixel
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // A negative start means no run is open in this row.
        int start = -1;
        for (int x = 0; x < width; ++x) {
            const bool kept = isKept(line[x], keyColour, tolerance);
            if (kept && start < 0) {
                start = x;
            } else if (!kept && start >= 0) {
                runs.emplace_back(start, y, x - start, 1);
                start = -1;
            }
        }
        // A run that reaches the right edge is closed here, because no cut-away pixel ends it.
        if (start >= 0)
            runs.emplace_back(start, y, width - start, 1);
    }
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

QImage cutOut(const QImage& picture, int keyColour, int tolerance) {
    QImage cut = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = cut.width();
    for (int y = 0; y < cut.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(cut.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = isKept(line[x], keyColour, tolerance) ? (line[x] | 0xFF000000u) : 0u;
    }
    // With the source's ratio, the cut picture paints at the same logical size as the picture it
    // came from.
    cut.setDevicePixelRatio(picture.devicePixelRatio());
    return cut;
}
