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

QImage decode(std::string_view name) {
    QImage image(
        QStringLiteral(":/art/%1.png").arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
    if (image.isNull())
        throw ResourceError(name);
    return image;
}

void checkFrame(Sheet sheet, int n) {
    if (n < 0 || n >= info(sheet).frames)
        throw std::out_of_range(std::string(info(sheet).name) + " has no frame " + std::to_string(n));
}

}  // namespace

int frameCount(Sheet sheet) { return info(sheet).frames; }

QSize frameSize(Sheet sheet) { return info(sheet).size; }

const QImage& Pictures::picture(std::string_view name) {
    if (auto it = pictures_.find(name); it != pictures_.end())
        return it->second;
    if (std::find(kPictureNames.begin(), kPictureNames.end(), name) == kPictureNames.end())
        throw ResourceError(name);
    return pictures_.emplace(std::string(name), decode(name)).first->second;
}

// Frames of one sheet, cut out of its strip at the first request.
std::vector<QImage>& Pictures::sheetFrames(Sheet sheet) {
    std::vector<QImage>& frames = frames_.at(indexOf(sheet));
    if (!frames.empty())
        return frames;
    const SheetInfo& sheetInfo = info(sheet);
    const QImage strip = decode(sheetInfo.name);
    if (strip.size() != QSize(sheetInfo.size.width() * sheetInfo.frames, sheetInfo.size.height()))
        throw ResourceError(sheetInfo.name);
    std::vector<QImage> cut;
    for (int n = 0; n < sheetInfo.frames; ++n)
        cut.push_back(strip.copy(QRect(QPoint(n * sheetInfo.size.width(), 0), sheetInfo.size))
                          .convertToFormat(QImage::Format_RGB32));
    frames = std::move(cut);
    keyed_.at(indexOf(sheet)).resize(frames.size());
    return frames;
}

const QImage& Pictures::frame(Sheet sheet, int n) {
    checkFrame(sheet, n);
    return sheetFrames(sheet).at(static_cast<std::size_t>(n));
}

const QImage& Pictures::keyedFrame(Sheet sheet, int n) {
    const QImage& drawn = frame(sheet, n);
    std::optional<QImage>& slot = keyed_.at(indexOf(sheet)).at(static_cast<std::size_t>(n));
    if (!slot)
        slot = keyOut(drawn);
    return *slot;
}

QImage keyOut(const QImage& frame) {
    if (frame.isNull())
        return {};
    // The frame's bottom-left colour is its transparent colour, wherever it appears.
    QImage keyed = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
