/*
 * A final sprite taking its pictures from ImageList3, frame passed on.
 */
#pragma once
// The cat sprite.

#include "Sprite.h"

class TCat final : public window::TSprite {
public:
    explicit TCat(std::uint8_t frame) : TSprite(art::Sheet::ImageList3, frame) {}
};
