// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the hut as the main window shows it, as bash assignments for wayland.sh to eval, in window
// coordinates:
//   OUTLINE_BOUNDS=(left top width height)  the outline's bounding rectangle inside the window
//   CUT_PER_MILLE=N                         cut-away pixels inside those bounds, per thousand
//   HUT_SAMPLES=(x y r g b ...)             kept pixels that no control or figure ever covers
//   CUT_SAMPLES=(x y ...)                   cut-away pixels inside the bounds
// Every sample is the middle of a 5 x 5 patch that is all kept or all cut away: away from the edge
// of the outline, where the two would meet.

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include "art/Outline.h"
#include "art/Pictures.h"
#include "core/Layout.h"

namespace {

namespace layout = core::layout;

constexpr int kPatchRadius = 2;
// A hut sample keeps this far from every control and figure, so neither their frames nor the
// text in them nor a figure's outline can reach it.
constexpr int kClearance = 4;
// The hut samples: one per cell of a kGrid x kGrid grid over the bounds, where the cell has one.
constexpr int kGrid = 8;
// How far from a corner of the bounds its cut-away sample may lie.
constexpr int kCornerReach = 24;

QRect toQRect(const layout::Rect& r) { return {r.left, r.top, r.width, r.height}; }

// What the window shows: its pixels of the hut and which of them the outline keeps.
class Hut {
public:
    Hut(const QImage& picture, QRect window)
        : window_(window), shown_(art::cutOut(picture, layout::kOutlineKeyColour, layout::kOutlineTolerance)) {
        const QRegion outline =
            art::outlineOf(picture, layout::kOutlineKeyColour, layout::kOutlineTolerance).intersected(window);
        bounds_ = outline.boundingRect();
        kept_.assign(static_cast<std::size_t>(window.width() * window.height()), false);
        for (const QRect& run : outline)
            for (int y = run.top(); y <= run.bottom(); ++y)
                for (int x = run.left(); x <= run.right(); ++x)
                    kept_[index(x, y)] = true;
    }

    QRect bounds() const { return bounds_; }
    bool kept(int x, int y) const { return kept_[index(x, y)]; }
    QRgb colour(int x, int y) const { return shown_.pixel(x, y); }

    // The window paints the picture that cutOut makes and takes its input shape from outlineOf;
    // the samples mean something only while both cut the same pixels.
    bool shapeMatchesPicture() const {
        for (int y = 0; y < window_.height(); ++y)
            for (int x = 0; x < window_.width(); ++x)
                if (kept(x, y) != (qAlpha(colour(x, y)) == 255))
                    return false;
        return true;
    }

    // True when the patch around (x, y) lies in the bounds and is all kept or all cut away.
    bool uniformPatch(int x, int y, bool wantKept) const {
        const QRect patch(x - kPatchRadius, y - kPatchRadius, 2 * kPatchRadius + 1, 2 * kPatchRadius + 1);
        if (!bounds_.contains(patch))
            return false;
        for (int py = patch.top(); py <= patch.bottom(); ++py)
            for (int px = patch.left(); px <= patch.right(); ++px)
                if (kept(px, py) != wantKept)
                    return false;
        return true;
    }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * window_.width() + x); }

    QRect window_;
    QImage shown_;
    QRect bounds_;
    std::vector<bool> kept_;
};

// Everything drawn over the hut at any time of a round at rest: the controls and the figures at
// home, each grown by the clearance.
std::vector<QRect> coveredAreas() {
    const auto figure = [](layout::Point home, art::Sheet sheet) {
        return QRect({home.x, home.y}, art::frameSize(sheet));
    };
    std::vector<QRect> areas{toQRect(layout::kWordLabel),
                             toQRect(layout::kNewWordButton),
                             toQRect(layout::kHelpButton),
                             toQRect(layout::kKeyboard),
                             figure(layout::kCatHome, art::Sheet::Cat),
                             figure(layout::kMouseHome, art::Sheet::Mouse),
                             figure(layout::kCheeseHome, art::Sheet::Cheese)};
    for (QRect& area : areas)
        area.adjust(-kClearance, -kClearance, kClearance, kClearance);
    return areas;
}

long long squaredDistance(int x, int y, QPoint to) {
    const long long dx = x - to.x(), dy = y - to.y();
    return dx * dx + dy * dy;
}

// In each cell of the grid, the point nearest the cell's middle that is a good hut sample.
std::vector<QPoint> hutSamples(const Hut& hut) {
    const std::vector<QRect> covered = coveredAreas();
    const QRect b = hut.bounds();
    std::vector<QPoint> samples;
    for (int row = 0; row < kGrid; ++row)
        for (int column = 0; column < kGrid; ++column) {
            const QRect cell(
                QPoint(b.left() + b.width() * column / kGrid, b.top() + b.height() * row / kGrid),
                QPoint(b.left() + b.width() * (column + 1) / kGrid - 1, b.top() + b.height() * (row + 1) / kGrid - 1));
            std::optional<QPoint> best;
            long long bestDistance = std::numeric_limits<long long>::max();
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    const long long d = squaredDistance(x, y, cell.center());
                    if (d >= bestDistance || !hut.uniformPatch(x, y, true))
                        continue;
                    bool free = true;
                    for (const QRect& area : covered)
                        free = free && !area.contains(x, y);
                    if (free) {
                        best = QPoint(x, y);
                        bestDistance = d;
                    }
                }
            if (best)
                samples.push_back(*best);
        }
    return samples;
}

// The notch that opens at the top of the hut, between the roof boards above their crossing: the
// topmost row of the bounds with a run of cut-away pixels between kept ones wide enough for a
// patch; the middle of that run, and of the cut-away run of its column there.
std::optional<QPoint> notchSample(const Hut& hut) {
    const QRect b = hut.bounds();
    for (int y = b.top(); y <= b.bottom(); ++y) {
        int widestFrom = 0, widestTo = 0;  // the widest gap of the row, [from, to)
        int lastKept = -1;
        for (int x = b.left(); x <= b.right(); ++x) {
            if (!hut.kept(x, y))
                continue;
            if (lastKept >= 0 && x - lastKept - 1 > widestTo - widestFrom) {
                widestFrom = lastKept + 1;
                widestTo = x;
            }
            lastKept = x;
        }
        if (widestTo - widestFrom < 2 * kPatchRadius + 1)
            continue;
        const int x = (widestFrom + widestTo) / 2;
        int top = y, bottom = y;
        while (top > b.top() && !hut.kept(x, top - 1))
            --top;
        while (bottom < b.bottom() && !hut.kept(x, bottom + 1))
            ++bottom;
        const QPoint middle(x, (top + bottom) / 2);
        if (hut.uniformPatch(middle.x(), middle.y(), false))
            return middle;
        return std::nullopt;
    }
    return std::nullopt;
}

// The cut-away point nearest a corner of the bounds, within reach of it.
std::optional<QPoint> cornerSample(const Hut& hut, QPoint corner) {
    std::optional<QPoint> best;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (int y = corner.y() - kCornerReach; y <= corner.y() + kCornerReach; ++y)
        for (int x = corner.x() - kCornerReach; x <= corner.x() + kCornerReach; ++x) {
            const long long d = squaredDistance(x, y, corner);
            if (d < bestDistance && hut.uniformPatch(x, y, false)) {
                best = QPoint(x, y);
                bestDistance = d;
            }
        }
    return best;
}

int fail(const char* why) {
    std::fprintf(stderr, "syrokot-outline-probe: %s\n", why);
    return 1;
}

}  // namespace

int main() {
    art::Pictures pictures;
    const QImage& picture = pictures.picture("IZBA");
    const QRect window(0, 0, layout::kWindowWidth, layout::kWindowHeight);
    if (!QRect(QPoint(0, 0), picture.size()).contains(window))
        return fail("the hut picture does not cover the window");
    const Hut hut(picture, window);
    if (!hut.shapeMatchesPicture())
        return fail("the window's shape and its transparent pixels cut different parts of the hut");
    const QRect b = hut.bounds();
    if (b.isEmpty())
        return fail("the outline keeps nothing of the window");

    long long cut = 0;
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x)
            cut += hut.kept(x, y) ? 0 : 1;
    const long long area = static_cast<long long>(b.width()) * b.height();

    const std::vector<QPoint> kept = hutSamples(hut);
    std::vector<QPoint> cutAway;
    if (const std::optional<QPoint> notch = notchSample(hut))
        cutAway.push_back(*notch);
    else
        return fail("no notch between the roof boards");
    for (const QPoint corner : {b.topLeft(), b.topRight()}) {
        if (const std::optional<QPoint> p = cornerSample(hut, corner))
            cutAway.push_back(*p);
        else
            return fail("a top corner of the bounds is not cut away");
    }

    std::printf("OUTLINE_BOUNDS=(%d %d %d %d)\n", b.left(), b.top(), b.width(), b.height());
    std::printf("CUT_PER_MILLE=%lld\n", (cut * 1000 + area / 2) / area);
    std::printf("HUT_SAMPLES=(");
    const char* gap = "";
    for (const QPoint p : kept) {
        const QRgb c = hut.colour(p.x(), p.y());
        std::printf("%s%d %d %d %d %d", gap, p.x(), p.y(), qRed(c), qGreen(c), qBlue(c));
        gap = "  ";
    }
    std::printf(")\nCUT_SAMPLES=(");
    gap = "";
    for (const QPoint p : cutAway) {
        std::printf("%s%d %d", gap, p.x(), p.y());
        gap = "  ";
    }
    std::printf(")\n");
    return std::fflush(stdout) == 0 ? 0 : 1;
}
