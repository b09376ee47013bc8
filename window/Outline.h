#pragma once
// The window's outline, cut out of its picture by colour.

#include <QImage>
#include <QRegion>

// Every pixel whose packed colour (r + 256 g + 65536 b) differs from keyColour by more than
// tolerance belongs to the outline; one rectangle per run of such pixels in a row.
QRegion outlineOf(const QImage& picture, int keyColour, int tolerance);
