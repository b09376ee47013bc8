// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/ReadyPicture.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace art {

namespace {

constexpr std::uint32_t kMark = 0x4B525953;  // "SYRK" in a little-endian machine's order
constexpr qsizetype kHeaderBytes = 4 * sizeof(std::uint32_t);
constexpr int kLargestSide = 1 << 15;  // far above any picture of the game, and no overflow below

}  // namespace

QByteArray readyPictureBytes(const QImage& image) {
    const QImage ready = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto width = static_cast<std::uint32_t>(ready.width());
    const std::array<std::uint32_t, 4> header = {kMark, width, static_cast<std::uint32_t>(ready.height()), width * 4};
    QByteArray bytes(reinterpret_cast<const char*>(header.data()), kHeaderBytes);
    for (int y = 0; y < ready.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(ready.constScanLine(y)), qsizetype(width) * 4);
    return bytes;
}

QImage readyPictureAt(const uchar* data, qsizetype size) {
    if (!data || size < kHeaderBytes || reinterpret_cast<std::uintptr_t>(data) % alignof(std::uint32_t) != 0)
        return {};
    std::array<std::uint32_t, 4> header{};
    std::memcpy(header.data(), data, kHeaderBytes);
    const auto [mark, width, height, bytesPerLine] = header;
    if (mark != kMark || width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
        bytesPerLine != width * 4 || size != kHeaderBytes + qsizetype(bytesPerLine) * qsizetype(height))
        return {};
    return QImage(data + kHeaderBytes, int(width), int(height), qsizetype(bytesPerLine),
                  QImage::Format_ARGB32_Premultiplied);
}

}  // namespace art
