#pragma once
// The game's pictures, compiled into the program and found by name or by sheet and frame.
// Each picture is decoded once, on first use, and kept for the rest of the run.

#include <QIcon>
#include <QImage>
#include <QSize>
#include <stdexcept>
#include <string>
#include <string_view>

namespace art {

// Thrown for a name that is not among the pictures: "Resource NAME not found".
class ResourceError : public std::runtime_error {
public:
    explicit ResourceError(std::string_view name);
};

enum class Sheet { ImageList1, ImageList2, ImageList3 };  // mouse, cheese, cat

// A single picture: "IZBA", "M1", "M2", "N1" or "N2". Throws ResourceError for other names.
const QImage& LoadPicture(std::string_view name);

int FrameCount(Sheet sheet);
QSize FrameSize(Sheet sheet);
// Frame n of a sheet, true colour without alpha, as drawn (background colour included).
// Throws std::out_of_range for a frame the sheet does not have.
const QImage& Frame(Sheet sheet, int n);
// The same frame ready to draw: ARGB32 premultiplied, every pixel of the frame's bottom-left
// colour fully transparent, every other pixel opaque. Built once per frame and kept.
const QImage& KeyedFrame(Sheet sheet, int n);

// The program's icon (48 x 48 and the other desktop sizes).
QIcon AppIcon();

// Any frame made ready to draw the way KeyedFrame does it: its bottom-left colour, and only
// that exact colour, becomes fully transparent. An empty image stays empty.
QImage KeyOut(const QImage& frame);

}  // namespace art
