// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture stored as the game paints it: premultiplied ARGB, exactly as a QImage holds it in
// memory, after a header of four 32-bit words in the machine's order: the mark "SYRK", the
// width, the height and the bytes per line (four a pixel). Compiled into the program
// uncompressed, such a picture is painted where it lies: nothing is decoded, converted or copied,
// and its pages are read in only as far as it is painted.

#include <QByteArray>
#include <QImage>

namespace art {

// The stored form of image, converted to premultiplied ARGB first if it is not already.
QByteArray readyPictureBytes(const QImage& image);

// The picture in size bytes at data, using them where they lie (read only; they must outlive
// it). A null image when they are not such a picture: a wrong mark, a size that does not add
// up, or rows that do not start on a 32-bit boundary.
QImage readyPictureAt(const uchar* data, qsizetype size);

}  // namespace art
