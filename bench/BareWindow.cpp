// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor under the game's start-up: the least a Qt program does to put a shaped window of the
// game's size on the screen. A frameless 840 x 652 widget whose native window is cut to an
// ellipse of a few hundred rectangles (about what the hut's outline costs the window system),
// shown centred; it runs until it is killed. run-startup-bench.sh measures the game against it.
// With --caption it also shows one line of text in the word's face, laid out and drawn by Qt (a
// plain-text QLabel): the floor for a window with captions, which loads the text stack and a font
// for its first frame as the game does.

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QRect>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "art/Faces.h"
#include "art/Fonts.h"

namespace {

constexpr int kWidth = 840;
constexpr int kHeight = 652;
constexpr int kBandHeight = 2;  // 326 bands: the order of the hut outline's rectangle count

// An ellipse filling the window, one rectangle per band of rows, given to the region in one call
// as the window system gets it: sorted top to bottom and not overlapping.
QRegion ellipseRegion() {
    std::vector<QRect> bands;
    const double radiusX = kWidth / 2.0;
    const double radiusY = kHeight / 2.0;
    for (int top = 0; top < kHeight; top += kBandHeight) {
        const double dy = (top + kBandHeight / 2.0 - radiusY) / radiusY;
        const int halfWidth = static_cast<int>(std::lround(radiusX * std::sqrt(std::max(0.0, 1.0 - dy * dy))));
        if (halfWidth > 0)
            bands.emplace_back(kWidth / 2 - halfWidth, top, 2 * halfWidth, kBandHeight);
    }
    QRegion region;
    region.setRects(bands.data(), static_cast<int>(bands.size()));
    return region;
}

// One line where the game shows its word, in the word's face.
void addCaption(QWidget& window) {
    art::installWindowFontSubstitutions();
    auto* caption = new QLabel(QStringLiteral("К - - - - А"), &window);
    caption->setTextFormat(Qt::PlainText);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFont(art::fontOf(art::Face::Word));
    caption->setGeometry(kWidth / 4, kHeight / 3, kWidth / 2, kHeight / 10);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(kWidth, kHeight);
    if (argc > 1 && std::strcmp(argv[1], "--caption") == 0)
        addCaption(window);
    window.winId();  // makes the native window, which takes the shape
    window.windowHandle()->setMask(ellipseRegion());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        window.move(desktop.x() + (desktop.width() - kWidth) / 2, desktop.y() + (desktop.height() - kHeight) / 2);
    }
    window.show();
    return QApplication::exec();
}
