#pragma once
// The mouse sprite.

#include "Sprite.h"

class TMus final : public window::TSprite {
public:
    explicit TMus(std::uint8_t frame) : TSprite(art::Sheet::ImageList1, frame) {}
    // The mouse's current left and top.
    QPoint GetPos() const { return pos(); }
};
