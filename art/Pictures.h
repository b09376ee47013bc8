// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The game's pictures, compiled into the program and found by name or by sheet and frame.
// A Pictures object decodes each picture on first use and keeps it for as long as it lives;
// the references it hands out stay valid for that long.
//
// Every picture comes in two renderings: the game's own size, and a drawing twice as large for
// screens with more than one device pixel to a point. Each call takes the device pixel ratio of
// the screen it draws on; above 1 it gets the large rendering, marked with a device pixel ratio
// of 2, so drawn at a point in logical coordinates it covers the same area as the small one.
// The ratio is per call because one Pictures serves the window and its dialog, which may stand
// on different screens, and a window moved to another screen simply asks with the new ratio.

#include <QIcon>
#include <QImage>
#include <QSize>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/ResourceError.h"

namespace art {

enum class Sheet { Mouse, Cheese, Cat };

int frameCount(Sheet sheet);
QSize frameSize(Sheet sheet);

// The program's icon (48 x 48 and the other desktop sizes).
QIcon appIcon();

// The same up to 64 x 64: the sizes a window manager shows a window by. A window holds its icon
// for as long as it lives, and the X11 window manager is sent every size of it; the large ones
// (a quarter of a megabyte at 256 x 256) come from the installed theme icon. Its pictures are
// compiled in ready to paint: the pixmaps are made without decoding anything.
QIcon windowIcon();

// How many image pixels a rendering has to a logical pixel at this device pixel ratio: 1 or 2.
int renderingScale(qreal devicePixelRatio);

// A single picture decoded anew and not kept, for one that only serves to make another. Throws
// ResourceError as Pictures::picture does.
QImage decodePicture(std::string_view name, qreal devicePixelRatio = 1.0);

// The hut cut out of its ground (cutOut with the window's outline colour and tolerance), as the
// window paints it and takes its outline from. Not kept. At the game's own size it is the ready
// form compiled in, one byte a pixel with the cut-away colours of its table transparent, used
// where it lies: nothing is decoded, converted or copied. Twice as large it is decoded and cut.
// Throws ResourceError when the hut is missing.
QImage cutOutHut(qreal devicePixelRatio = 1.0);

class Pictures {
public:
    // A single picture: "IZBA", "M1", "M2", "N1" or "N2". Throws ResourceError for other names.
    const QImage& picture(std::string_view name, qreal devicePixelRatio = 1.0);
    // Frame n of a sheet, true colour without alpha, as drawn (background colour included); in
    // logical pixels always frameSize(sheet). Throws std::out_of_range for a frame the sheet
    // does not have.
    const QImage& frame(Sheet sheet, int n, qreal devicePixelRatio = 1.0);
    // The same frame ready to draw, as keyOut makes it. At the game's own size it is the ready
    // form compiled in, used where it lies; twice as large it is decoded and keyed at the first
    // request and kept. Throws ResourceError for a frame that is missing.
    const QImage& keyedFrame(Sheet sheet, int n, qreal devicePixelRatio = 1.0);
    // Whether drawing that frame decodes nothing: at the game's own size always, twice as large
    // once it is kept keyed.
    bool hasKeyedFrame(Sheet sheet, int n, qreal devicePixelRatio = 1.0) const;

private:
    // Frames by sheet, each decoded at its first request.
    using FrameTable = std::array<std::vector<std::optional<QImage>>, 3>;
    // Everything decoded of one rendering.
    struct Rendering {
        std::map<std::string, QImage, std::less<>> pictures;
        FrameTable frames;
        FrameTable keyed;
    };

    Rendering& rendering(qreal devicePixelRatio);
    const Rendering& rendering(qreal devicePixelRatio) const;
    static std::optional<QImage>& frameSlot(FrameTable& table, Sheet sheet, int n);

    std::array<Rendering, 2> renderings_;  // the game's own size, and twice that
};

}  // namespace art
