// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/Pictures.h"

#include <QImageReader>
#include <QPixmap>
#include <QResource>
#include <QString>
#include <algorithm>
#include <utility>

#include "art/IconSizes.h"
#include "art/Outline.h"
#include "art/ReadyPicture.h"
#include "core/Layout.h"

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

// A compiled PNG, read as PNG: a reader left to guess would first load every image-format
// plugin installed to ask each of them.
QImage readPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QString qString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A compiled picture in one rendering; the large one is stored as "<name>@2x".
QImage decode(const QString& name, int scale) {
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    QImage image = readPng(QStringLiteral(":/art/%1%2.png").arg(name, suffix));
    if (image.isNull())
        throw ResourceError(name.toStdString());
    image.setDevicePixelRatio(scale);
    return image;
}

// A picture at the game's own size as the build stored it ready to paint (ReadyPicture.h), used
// where it lies in the program; a null image when it is not there.
QImage readyPicture(const QString& name) {
    const QResource resource(QStringLiteral(":/ready/%1.ready").arg(name));
    return resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
               ? readyPictureAt(resource.data(), resource.size())
               : QImage();
}

QImage readyHut() {
    QImage hut = readyPicture(QStringLiteral("IZBA"));
    if (hut.isNull())
        throw ResourceError("IZBA");
    return hut;
}

QString frameName(Sheet sheet, int n) { return QStringLiteral("%1-%2").arg(QLatin1String(info(sheet).name)).arg(n); }

void checkFrame(Sheet sheet, int n) {
    if (n < 0 || n >= info(sheet).frames)
        throw std::out_of_range(std::string(info(sheet).name) + " has no frame " + std::to_string(n));
}

// Frame n of a sheet, stored on its own as "<sheet>-<n>", in true colour.
QImage decodeFrame(Sheet sheet, int n, int scale) {
    const QString name = frameName(sheet, n);
    QImage frame = decode(name, scale).convertToFormat(QImage::Format_RGB32);
    if (frame.size() != info(sheet).size * scale)
        throw ResourceError(name.toStdString());
    return frame;
}

// The same frame keyed out: at the game's own size as the build stored it, twice as large
// decoded and keyed.
QImage keyedFrameOf(Sheet sheet, int n, int scale) {
    if (scale != 1)
        return keyOut(decodeFrame(sheet, n, scale));
    const QString name = frameName(sheet, n);
    QImage frame = readyPicture(name);
    if (frame.size() != info(sheet).size)
        throw ResourceError(name.toStdString());
    return frame;
}

}  // namespace

int frameCount(Sheet sheet) { return info(sheet).frames; }

QSize frameSize(Sheet sheet) { return info(sheet).size; }

// A screen at 1.25 or 1.5 also gets the large rendering: Qt scales it down there, which keeps
// it sharper than the small one scaled up.
int renderingScale(qreal devicePixelRatio) { return devicePixelRatio > 1.0 ? 2 : 1; }

QImage decodePicture(std::string_view name, qreal devicePixelRatio) {
    if (std::find(kPictureNames.begin(), kPictureNames.end(), name) == kPictureNames.end())
        throw ResourceError(name);
    return decode(qString(name), renderingScale(devicePixelRatio));
}

QImage cutOutHut(qreal devicePixelRatio) {
    if (renderingScale(devicePixelRatio) == 1)
        return readyHut();
    return cutOut(decodePicture("IZBA", devicePixelRatio), core::layout::kOutlineKeyColour,
                  core::layout::kOutlineTolerance);
}

const Pictures::Rendering& Pictures::rendering(qreal devicePixelRatio) const {
    return renderings_.at(renderingScale(devicePixelRatio) == 1 ? 0 : 1);
}

Pictures::Rendering& Pictures::rendering(qreal devicePixelRatio) {
    return const_cast<Rendering&>(std::as_const(*this).rendering(devicePixelRatio));
}

const QImage& Pictures::picture(std::string_view name, qreal devicePixelRatio) {
    auto& pictures = rendering(devicePixelRatio).pictures;
    if (auto it = pictures.find(name); it != pictures.end())
        return it->second;
    return pictures.emplace(std::string(name), decodePicture(name, devicePixelRatio)).first->second;
}

// The slot of frame n in one of a rendering's frame tables, made on the first request.
std::optional<QImage>& Pictures::frameSlot(FrameTable& table, Sheet sheet, int n) {
    checkFrame(sheet, n);
    std::vector<std::optional<QImage>>& sheetSlots = table.at(indexOf(sheet));
    sheetSlots.resize(static_cast<std::size_t>(frameCount(sheet)));
    return sheetSlots.at(static_cast<std::size_t>(n));
}

const QImage& Pictures::frame(Sheet sheet, int n, qreal devicePixelRatio) {
    std::optional<QImage>& slot = frameSlot(rendering(devicePixelRatio).frames, sheet, n);
    if (!slot)
        slot = decodeFrame(sheet, n, renderingScale(devicePixelRatio));
    return *slot;
}

const QImage& Pictures::keyedFrame(Sheet sheet, int n, qreal devicePixelRatio) {
    std::optional<QImage>& slot = frameSlot(rendering(devicePixelRatio).keyed, sheet, n);
    if (!slot)
        slot = keyedFrameOf(sheet, n, renderingScale(devicePixelRatio));
    return *slot;
}

bool Pictures::hasKeyedFrame(Sheet sheet, int n, qreal devicePixelRatio) const {
    if (n < 0 || n >= frameCount(sheet))
        return false;
    if (renderingScale(devicePixelRatio) == 1)
        return true;  // compiled in ready: nothing to decode, and its pages are read when it shows
    const std::vector<std::optional<QImage>>& sheetSlots = rendering(devicePixelRatio).keyed.at(indexOf(sheet));
    return static_cast<std::size_t>(n) < sheetSlots.size() && sheetSlots[static_cast<std::size_t>(n)];
}

QIcon windowIcon() {
    QIcon icon;
    for (int size : kIconSizes)
        if (size <= kLargestWindowIconSize)
            icon.addPixmap(QPixmap::fromImage(readyPicture(QStringLiteral("icon-%1").arg(size))));
    return icon;
}

QIcon appIcon() {
    QIcon icon = windowIcon();
    for (int size : kIconSizes)
        if (size > kLargestWindowIconSize)
            icon.addPixmap(QPixmap::fromImage(readPng(QStringLiteral(":/art/icon-%1.png").arg(size))));
    return icon;
}

}  // namespace art
