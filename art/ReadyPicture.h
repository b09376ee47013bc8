// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture stored as the game paints it, exactly as a QImage holds it in memory, after a header
// of five 32-bit words in the machine's order: the mark "SYRK", the width, the height, the bytes
// per line and the number of colours. With no colours the rows are premultiplied ARGB, four bytes
// a pixel; with colours (at most 256) that many ARGB entries follow the header, and each pixel is
// one byte, an entry's number, each row padded to a 32-bit boundary: a picture of few colours
// takes a quarter of the room. Compiled into the program uncompressed, such a picture is painted
// where it lies: nothing is decoded, converted or copied, and its pages are read in only as far
// as it is painted.

#include <QByteArray>
#include <QImage>

namespace art {

// The stored form of image: with its colour table when it has one, else converted to
// premultiplied ARGB first if it is not already.
QByteArray readyPictureBytes(const QImage& image);

// The picture in size bytes at data, using them where they lie (read only; they must outlive
// it). A null image when they are not such a picture: a wrong mark, a size that does not add
// up, or rows that do not start on a 32-bit boundary. A picture of colours gets a table of all 256
// entries, those past its own fully transparent.
QImage readyPictureAt(const uchar* data, qsizetype size);

}  // namespace art
