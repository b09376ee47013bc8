/*
 * A final sprite taking its pictures from ImageList2, frame passed on.
 */
#pragma once
// The cheese sprite.

#include "Sprite.h"

class TCheeze final : public window::TSprite {
public:
    explicit TCheeze(std::uint8_t frame) : TSprite(art::Sheet::ImageList2, frame) {}
};
