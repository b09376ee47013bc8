// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keeps an X11 compositing manager from drawing a shadow under the hut, which would darken its
// cut-away parts and ring it with the shadow of its rectangle. picom, with its own settings or
// none, spares a window whose _COMPTON_SHADOW is 0, and reads it from the outermost window: the
// window itself without a window manager, else the frame the window manager puts it in. Managers
// that spare a window drawing its own frame and shadow go by its _GTK_FRAME_EXTENTS of 0.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>

class QWindow;

class ShadowlessFrame final : public QObject, public QAbstractNativeEventFilter {
public:
    // Declares window free of shadow, and each frame it is put in from now on; nothing but on X11.
    // The window must exist natively; it owns the object.
    static void apply(QWindow* window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    ShadowlessFrame(QWindow* window, std::uint32_t shadowAtom);
    ~ShadowlessFrame() override;
    void declareOuterWindow(std::uint32_t parent);

    std::uint32_t window_;  // the X window
    std::uint32_t shadowAtom_;
};
