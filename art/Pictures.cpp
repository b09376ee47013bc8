// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/Pictures.h"

#include <QString>
#include <algorithm>

namespace art {
namespace {

struct SheetInfo {
    const char* name;  // of the strip among the compiled pictures
    int frames;
    QSize size;
};

constexpr std::array<SheetInfo, 3> kSheets = {{
    {"mouse", 5, QSize(159, 99)},
    {"cheese", 11, QSize(68, 63)},
    {"cat", 5, QSize(250, 130)},
}};

constexpr std::array<std::string_view, 5> kPictureNames = {"IZBA", "M1", "M2", "N1", "N2"};

std::size_t indexOf(Sheet sheet) { return static_cast<std::size_t>(sheet); }

const SheetInfo& info(Sheet sheet) { return kSheets.at(indexOf(sheet)); }

// A compiled picture in one rendering; the large one is stored as "<name>@2x".
QImage decode(std::string_view name, int scale) {
    const QString base = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    QImage image(QStringLiteral(":/art/%1%2.png").arg(base, suffix));
    if (image.isNull())
        throw ResourceError(name);
    // Qt reads the ratio from the file name too, unless QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING is set.
    image.setDevicePixelRatio(scale);
    return image;
}

void checkFrame(Sheet sheet, int n) {
    if (n < 0 || n >= info(sheet).frames)
        throw std::out_of_range(std::string(info(sheet).name) + " has no frame " + std::to_string(n));
}

}  // namespace

int frameCount(Sheet sheet) { return info(sheet).frames; }

QSize frameSize(Sheet sheet) { return info(sheet).size; }

// A screen at 1.25 or 1.5 also gets the large rendering: Qt scales it down there, which keeps
// it sharper than the small one scaled up.
int renderingScale(qreal devicePixelRatio) { return devicePixelRatio > 1.0 ? 2 : 1; }

Pictures::Rendering& Pictures::rendering(qreal devicePixelRatio) {
    return renderings_.at(renderingScale(devicePixelRatio) == 1 ? 0 : 1);
}

const QImage& Pictures::picture(std::string_view name, qreal devicePixelRatio) {
    auto& pictures = rendering(devicePixelRatio).pictures;
    if (auto it = pictures.find(name); it != pictures.end())
        return it->second;
    if (std::find(kPictureNames.begin(), kPictureNames.end(), name) == kPictureNames.end())
        throw ResourceError(name);
    return pictures.emplace(std::string(name), decode(name, renderingScale(devicePixelRatio))).first->second;
}

// Frames of one sheet, cut out of its strip at the first request.
std::vector<QImage>& Pictures::sheetFrames(Sheet sheet, qreal devicePixelRatio) {
    Rendering& r = rendering(devicePixelRatio);
    std::vector<QImage>& frames = r.frames.at(indexOf(sheet));
    if (!frames.empty())
        return frames;
    const int scale = renderingScale(devicePixelRatio);
    const SheetInfo& sheetInfo = info(sheet);
    const QSize size = sheetInfo.size * scale;
    const QImage strip = decode(sheetInfo.name, scale);
    if (strip.size() != QSize(size.width() * sheetInfo.frames, size.height()))
        throw ResourceError(sheetInfo.name);
    std::vector<QImage> cut;
    for (int n = 0; n < sheetInfo.frames; ++n) {
        QImage f = strip.copy(QRect(QPoint(n * size.width(), 0), size)).convertToFormat(QImage::Format_RGB32);
        f.setDevicePixelRatio(scale);
        cut.push_back(std::move(f));
    }
    frames = std::move(cut);
    r.keyed.at(indexOf(sheet)).resize(frames.size());
    return frames;
}

const QImage& Pictures::frame(Sheet sheet, int n, qreal devicePixelRatio) {
    checkFrame(sheet, n);
    return sheetFrames(sheet, devicePixelRatio).at(static_cast<std::size_t>(n));
}

const QImage& Pictures::keyedFrame(Sheet sheet, int n, qreal devicePixelRatio) {
    const QImage& drawn = frame(sheet, n, devicePixelRatio);
    std::optional<QImage>& slot = rendering(devicePixelRatio).keyed.at(indexOf(sheet)).at(static_cast<std::size_t>(n));
    if (!slot)
        slot = keyOut(drawn);
    return *slot;
}

QImage keyOut(const QImage& frame) {
    if (frame.isNull())
        return {};
    // The frame's bottom-left colour is its transparent colour, wherever it appears.
    QImage keyed = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    keyed.setDevicePixelRatio(frame.devicePixelRatio());  // a large frame stays large
    const QRgb key = keyed.pixel(0, keyed.height() - 1) | 0xff000000u;
    for (int y = 0; y < keyed.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            row[x] = (row[x] | 0xff000000u) == key ? 0u : (row[x] | 0xff000000u);
    }
    return keyed;
}

QIcon appIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/art/MAINICON.png"), QSize(48, 48));
    for (int size : {16, 22, 24, 32, 64, 128, 256})
        icon.addFile(QStringLiteral(":/art/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace art
