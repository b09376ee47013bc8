// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/ReadyPicture.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace art {

namespace {

constexpr std::uint32_t kMark = 0x4B525953;  // "SYRK" in a little-endian machine's order
constexpr int kHeaderWords = 5;
constexpr qsizetype kHeaderBytes = kHeaderWords * sizeof(std::uint32_t);
constexpr int kLargestSide = 1 << 15;  // far above any picture of the game, and no overflow below
constexpr std::uint32_t kMostColours = 256;

using Header = std::array<std::uint32_t, kHeaderWords>;  // mark, width, height, bytes per line, colours

// Rows of one byte a pixel start on a 32-bit boundary, as QImage keeps them.
std::uint32_t indexedLineBytes(std::uint32_t width) { return (width + 3) & ~3u; }

void appendRows(QByteArray& bytes, const QImage& image, qsizetype rowBytes, qsizetype lineBytes) {
    for (int y = 0; y < image.height(); ++y) {
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes);
        bytes.append(lineBytes - rowBytes, '\0');
    }
}

}  // namespace

QByteArray readyPictureBytes(const QImage& image) {
    const bool indexed = image.format() == QImage::Format_Indexed8 && image.colorCount() > 0 &&
                         std::uint32_t(image.colorCount()) <= kMostColours;
    const QImage ready = indexed ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto width = static_cast<std::uint32_t>(ready.width());
    const std::uint32_t lineBytes = indexed ? indexedLineBytes(width) : width * 4;
    const QList<QRgb> table = indexed ? ready.colorTable() : QList<QRgb>();
    const Header header = {kMark, width, static_cast<std::uint32_t>(ready.height()), lineBytes,
                           static_cast<std::uint32_t>(table.size())};
    QByteArray bytes(reinterpret_cast<const char*>(header.data()), kHeaderBytes);
    bytes.append(reinterpret_cast<const char*>(table.constData()), table.size() * qsizetype(sizeof(QRgb)));
    appendRows(bytes, ready, indexed ? qsizetype(width) : qsizetype(width) * 4, lineBytes);
    return bytes;
}

QImage readyPictureAt(const uchar* data, qsizetype size) {
    if (!data || size < kHeaderBytes || reinterpret_cast<std::uintptr_t>(data) % alignof(std::uint32_t) != 0)
        return {};
    Header header{};
    std::memcpy(header.data(), data, kHeaderBytes);
    const auto [mark, width, height, lineBytes, colours] = header;
    if (mark != kMark || width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
        colours > kMostColours || lineBytes != (colours == 0 ? width * 4 : indexedLineBytes(width)))
        return {};
    const qsizetype tableBytes = qsizetype(colours) * qsizetype(sizeof(QRgb));
    if (size != kHeaderBytes + tableBytes + qsizetype(lineBytes) * qsizetype(height))
        return {};
    const uchar* rows = data + kHeaderBytes + tableBytes;
    if (colours == 0)
        return QImage(rows, int(width), int(height), qsizetype(lineBytes), QImage::Format_ARGB32_Premultiplied);
    // Every number a byte can hold has an entry: those past the stored ones are transparent.
    QList<QRgb> table(kMostColours, 0u);
    std::memcpy(table.data(), data + kHeaderBytes, std::size_t(tableBytes));
    QImage image(rows, int(width), int(height), qsizetype(lineBytes), QImage::Format_Indexed8);
    image.setColorTable(table);
    return image;
}

}  // namespace art
