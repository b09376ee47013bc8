#pragma once
// The window's outline, cut out of its picture by colour.

#include <QImage>
#include <QRegion>

namespace window {

// Every pixel whose packed colour (r + 256 g + 65536 b) differs from key by more than tolerance
// belongs to the region; one rectangle per run of such pixels in a row.
QRegion CreateRegionFromBitmap(const QImage& picture, int keyColour, int tolerance);

}  // namespace window
