// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/Outline.h"

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

namespace art {

bool isInOutline(QRgb colour, int keyColour, int tolerance) {
    const int packed = qRed(colour) + 256 * qGreen(colour) + 65536 * qBlue(colour);
    return std::abs(packed - keyColour) > tolerance;
}

}  // namespace art

namespace {

// A picture of at most 256 colours is decided once a colour instead of once a pixel: each entry
// of its colour table as cutOut paints it, opaque when kept and zero when cut away. An index
// beyond the table is cut away.
using CutColours = std::array<QRgb, 256>;

CutColours cutColoursOf(const QImage& indexed, int keyColour, int tolerance) {
    CutColours colours{};
    const QList<QRgb> table = indexed.colorTable();
    for (qsizetype i = 0; i < table.size() && i < qsizetype(colours.size()); ++i) {
        const QRgb c = table[i] | 0xFF000000u;
        colours[std::size_t(i)] = art::isInOutline(c, keyColour, tolerance) ? c : 0u;
    }
    return colours;
}

// Appends one rectangle for each run of kept pixels in row y.
template <typename IsKeptAt>
void appendRuns(int y, int width, IsKeptAt isKeptAt, std::vector<QRect>& runs) {
    int start = -1;
    for (int x = 0; x < width; ++x) {
        const bool kept = isKeptAt(x);
        if (kept && start < 0) {
            start = x;
        } else if (!kept && start >= 0) {
            runs.emplace_back(start, y, x - start, 1);
            start = -1;
        }
    }
    if (start >= 0)
        runs.emplace_back(start, y, width - start, 1);
}

// Uniting run by run is quadratic; the runs are collected and handed over in one call.
QRegion regionOf(const std::vector<QRect>& runs) {
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

}  // namespace

namespace art {

QRegion outlineOf(const QImage& picture, int keyColour, int tolerance) {
    std::vector<QRect> runs;
    runs.reserve(static_cast<std::size_t>(picture.height()) * 4);
    const int width = picture.width();  // QImage's accessors are calls into Qt: not once a pixel
    if (picture.format() == QImage::Format_Indexed8) {
        const CutColours colours = cutColoursOf(picture, keyColour, tolerance);
        for (int y = 0; y < picture.height(); ++y) {
            const uchar* line = picture.constScanLine(y);
            appendRuns(
                y, width, [&](int x) { return colours[line[x]] != 0u; }, runs);
        }
    } else {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            appendRuns(
                y, width, [&](int x) { return isInOutline(line[x], keyColour, tolerance); }, runs);
        }
    }
    return regionOf(runs);
}

QImage cutOut(const QImage& picture, int keyColour, int tolerance) {
    QImage cut;
    if (picture.format() == QImage::Format_Indexed8) {
        // The pixels stay as they are; their table says which are cut away.
        const CutColours colours = cutColoursOf(picture, keyColour, tolerance);
        cut = picture;
        cut.setColorTable(QList<QRgb>(colours.begin(), colours.end()));
    } else {
        cut = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const int width = picture.width();
        for (int y = 0; y < cut.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(cut.scanLine(y));
            for (int x = 0; x < width; ++x)
                line[x] = isInOutline(line[x], keyColour, tolerance) ? (line[x] | 0xFF000000u) : 0u;
        }
    }
    cut.setDevicePixelRatio(picture.devicePixelRatio());
    return cut;
}

QRegion outlineOfCutOut(const QImage& cut) {
    std::vector<QRect> runs;
    runs.reserve(static_cast<std::size_t>(cut.height()) * 4);
    const int width = cut.width();
    if (cut.format() == QImage::Format_Indexed8) {
        // By the table, without a copy of the picture in four bytes a pixel.
        std::array<bool, 256> shown{};
        const QList<QRgb> table = cut.colorTable();
        for (qsizetype i = 0; i < table.size() && i < qsizetype(shown.size()); ++i)
            shown[std::size_t(i)] = qAlpha(table[i]) != 0;
        for (int y = 0; y < cut.height(); ++y) {
            const uchar* line = cut.constScanLine(y);
            appendRuns(
                y, width, [&](int x) { return shown[line[x]]; }, runs);
        }
        return regionOf(runs);
    }
    const QImage argb = cut.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        appendRuns(
            y, width, [&](int x) { return qAlpha(line[x]) != 0; }, runs);
    }
    return regionOf(runs);
}

QImage keyOut(QImage frame) {
    if (frame.isNull())
        return {};
    // The frame's bottom-left colour is its transparent colour, wherever it appears. A frame of
    // its own is converted where it lies, a shared one is copied once.
    const qreal ratio = frame.devicePixelRatio();
    QImage keyed = std::move(frame).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    keyed.setDevicePixelRatio(ratio);  // a large frame stays large
    const QRgb key = keyed.pixel(0, keyed.height() - 1) | 0xff000000u;
    const int width = keyed.width();
    for (int y = 0; y < keyed.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = (row[x] | 0xff000000u) == key ? 0u : (row[x] | 0xff000000u);
    }
    return keyed;
}

}  // namespace art
