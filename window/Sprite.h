#pragma once
// A picture control that shows one frame of a sheet at a time, colour-keyed by the frame's
// bottom-left pixel, and takes every mouse event over its rectangle.

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "Catalogue.h"

namespace window {

class TSprite : public QWidget {
public:
    // Where frames come from: the art catalogue in the game; tests may swap in a failing source.
    using FrameSource = std::function<const QImage&(art::Sheet, int)>;
    static void SetFrameSource(FrameSource source);

    // Shows frame (nothing for a number the sheet lacks) and repaints the main window at once.
    void SetFrame(std::uint8_t frame);
    // Moves the sprite; becomes visible with the window's next paint.
    void MoveTo(int left, int top);

    // The frame set last, and whether it had a picture.
    int ShownFrame() const { return shownFrame_; }
    bool HasPicture() const { return picture_ != nullptr; }

protected:
    TSprite(art::Sheet sheet, std::uint8_t frame);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    art::Sheet sheet_;
    const QImage* picture_ = nullptr;  // owned by the catalogue, kept for the whole run
    int shownFrame_ = 0;
};

}  // namespace window
