// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/WindowShape.h"

#include <QImage>
#include <QRegion>
#include <QWindow>
#include <cstdlib>
#include <vector>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "art/Outline.h"
#include "art/Pictures.h"
#include "desktop/WindowSystem.h"

void shapeWindowToHut(QWindow* window, const QImage& hut) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) {
        const qreal ratio = hut.devicePixelRatio();
        window->setMask(art::outlineOfCutOut(ratio == 1 ? hut : art::cutOutHut()));
        return;
    }
    // The outline of the picture as painted, pixel by pixel: at twice the density the outline
    // doubled from the hut's own size would leave pixels of the cut-away ground inside it.
    const QRegion outline = art::outlineOfCutOut(hut);
    std::vector<xcb_rectangle_t> rectangles;
    rectangles.reserve(static_cast<std::size_t>(outline.rectCount()));
    for (const QRect& r : outline)
        rectangles.push_back({static_cast<std::int16_t>(r.x()), static_cast<std::int16_t>(r.y()),
                              static_cast<std::uint16_t>(r.width()), static_cast<std::uint16_t>(r.height())});
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
                         static_cast<xcb_window_t>(window->winId()), 0, 0,
                         static_cast<std::uint32_t>(rectangles.size()), rectangles.data());
    xcb_flush(connection);
}
