// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A figure of the hut (the mouse, the cheese or the cat): it shows one frame of its sheet at a
// time, with the frame's ground transparent as Pictures::keyedFrame hands it out, tells a screen
// reader what the frame shows, and takes every mouse event over its rectangle.

#include <QImage>
#include <QWidget>
#include <functional>

#include "art/Pictures.h"

class Sprite final : public QWidget {
    Q_OBJECT

public:
    // The figure of sheet, at frame 0, named for it (objectName "mouse", "cheese" or "cat").
    Sprite(art::Pictures& pictures, art::Sheet sheet, QWidget* parent);

    // Where the frames come from: the pictures in the game; tests may swap in a failing source.
    using FrameSource = std::function<const QImage&(int frame)>;

    void setFrameSource(FrameSource source) { frameSource_ = std::move(source); }
    // Called when a frame's picture cannot be had; the sprite then shows nothing.
    void setMissingPictureHandler(std::function<void()> handler) { missingPicture_ = std::move(handler); }

    // Shows frame (nothing for a number the sheet lacks) and has it on the screen at once.
    void setFrame(int frame);
    // The frame set last, and whether it had a picture.
    int shownFrame() const { return shownFrame_; }
    bool hasPicture() const { return picture_ != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void setPicture(int frame);

    art::Sheet sheet_;
    FrameSource frameSource_;
    std::function<void()> missingPicture_;
    // Owned by the pictures. The main window owns both and its pictures go first, while the
    // window is being destroyed: from then on the sprite is only deleted, never painted.
    const QImage* picture_ = nullptr;
    int shownFrame_ = 0;
};
