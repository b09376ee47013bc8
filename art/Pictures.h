#pragma once
// The game's pictures, compiled into the program and found by name or by sheet and frame.
// A Pictures object decodes each picture on first use and keeps it for as long as it lives;
// the references it hands out stay valid for that long.

#include <QIcon>
#include <QImage>
#include <QSize>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/ResourceError.h"

namespace art {

enum class Sheet { Mouse, Cheese, Cat };

int frameCount(Sheet sheet);
QSize frameSize(Sheet sheet);

// Any frame made ready to draw: its bottom-left colour, and only that exact colour, becomes
// fully transparent; every other pixel is opaque. An empty image stays empty.
QImage keyOut(const QImage& frame);

// The program's icon (48 x 48 and the other desktop sizes).
QIcon appIcon();

class Pictures {
public:
    // A single picture: "IZBA", "M1", "M2", "N1" or "N2". Throws ResourceError for other names.
    const QImage& picture(std::string_view name);
    // Frame n of a sheet, true colour without alpha, as drawn (background colour included).
    // Throws std::out_of_range for a frame the sheet does not have.
    const QImage& frame(Sheet sheet, int n);
    // The same frame ready to draw, made by keyOut once and kept.
    const QImage& keyedFrame(Sheet sheet, int n);

private:
    std::vector<QImage>& sheetFrames(Sheet sheet);

    std::map<std::string, QImage, std::less<>> pictures_;
    std::array<std::vector<QImage>, 3> frames_;
    std::array<std::vector<std::optional<QImage>>, 3> keyed_;
};

}  // namespace art
