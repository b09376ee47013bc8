#include "Catalogue.h"

#include <QString>
#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace art {

ResourceError::ResourceError(std::string_view name)
    : std::runtime_error("Resource " + std::string(name) + " not found")
{
}

namespace {

struct SheetInfo {
    const char* name;
    int frames;
    QSize size;
};

constexpr std::array<SheetInfo, 3> Sheets = {{
    {"ImageList1", 5, QSize(159, 99)},
    {"ImageList2", 11, QSize(68, 63)},
    {"ImageList3", 5, QSize(250, 130)},
}};

constexpr std::array<std::string_view, 5> PictureNames = {"IZBA", "M1", "M2", "N1", "N2"};

const SheetInfo& Info(Sheet sheet)
{
    return Sheets.at(static_cast<size_t>(sheet));
}

// Everything decoded so far. Pictures are decoded on first use and kept for the whole run;
// references handed out stay valid because nothing is ever removed or moved.
struct Store {
    std::mutex lock;
    std::map<std::string, QImage, std::less<>> pictures;
    std::array<std::vector<QImage>, 3> frames;
    std::array<std::vector<std::optional<QImage>>, 3> keyed;
};

Store& TheStore()
{
    static Store store;
    return store;
}

QImage Decode(std::string_view name)
{
    QImage image(QStringLiteral(":/art/%1.png").arg(QString::fromUtf8(name.data(), qsizetype(name.size()))));
    if (image.isNull())
        throw ResourceError(name);
    return image;
}

// Frames of one sheet, cut out of its strip at the first request. The caller holds the lock.
std::vector<QImage>& SheetFrames(Store& store, Sheet sheet)
{
    auto& frames = store.frames.at(static_cast<size_t>(sheet));
    if (!frames.empty())
        return frames;
    const SheetInfo& info = Info(sheet);
    const QImage strip = Decode(info.name);
    if (strip.size() != QSize(info.size.width() * info.frames, info.size.height()))
        throw ResourceError(info.name);
    std::vector<QImage> cut;
    for (int n = 0; n < info.frames; ++n)
        cut.push_back(strip.copy(QRect(QPoint(n * info.size.width(), 0), info.size))
                          .convertToFormat(QImage::Format_RGB32));
    frames = std::move(cut);
    store.keyed.at(static_cast<size_t>(sheet)).resize(frames.size());
    return frames;
}

void CheckFrame(Sheet sheet, int n)
{
    if (n < 0 || n >= Info(sheet).frames)
        throw std::out_of_range(std::string(Info(sheet).name) + " has no frame " + std::to_string(n));
}

}  // namespace

const QImage& LoadPicture(std::string_view name)
{
    Store& store = TheStore();
    const std::scoped_lock guard(store.lock);
    if (auto it = store.pictures.find(name); it != store.pictures.end())
        return it->second;
    bool known = false;
    for (std::string_view n : PictureNames)
        known = known || n == name;
    if (!known)
        throw ResourceError(name);
    return store.pictures.emplace(std::string(name), Decode(name)).first->second;
}

int FrameCount(Sheet sheet)
{
    return Info(sheet).frames;
}

QSize FrameSize(Sheet sheet)
{
    return Info(sheet).size;
}

const QImage& Frame(Sheet sheet, int n)
{
    CheckFrame(sheet, n);
    Store& store = TheStore();
    const std::scoped_lock guard(store.lock);
    return SheetFrames(store, sheet).at(size_t(n));
}

const QImage& KeyedFrame(Sheet sheet, int n)
{
    CheckFrame(sheet, n);
    Store& store = TheStore();
    const std::scoped_lock guard(store.lock);
    const QImage& frame = SheetFrames(store, sheet).at(size_t(n));
    auto& slot = store.keyed.at(static_cast<size_t>(sheet)).at(size_t(n));
    if (!slot)
        slot = KeyOut(frame);
    return *slot;
}

QImage KeyOut(const QImage& frame)
{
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

QIcon AppIcon()
{
    static const QIcon icon = [] {
        QIcon i;
        i.addFile(QStringLiteral(":/art/MAINICON.png"), QSize(48, 48));
        for (int size : {16, 22, 24, 32, 64, 128, 256})
            i.addFile(QStringLiteral(":/art/icon-%1.png").arg(size), QSize(size, size));
        return i;
    }();
    return icon;
}

}  // namespace art
