// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/WindowShape.h"

#include <QImage>
#include <QRegion>
#include <QWindow>
#include <array>
#include <cstdlib>
#include <cstring>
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

void declareNoFrameExtents(QWindow* window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    static constexpr char kName[] = "_GTK_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* name = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(kName)), kName), nullptr);
    if (!name)
        return;
    const std::array<std::uint32_t, 4> none{0, 0, 0, 0};  // left, right, top, bottom
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), name->atom,
                        XCB_ATOM_CARDINAL, 32, static_cast<std::uint32_t>(none.size()), none.data());
    std::free(name);
    xcb_flush(connection);
}
