#pragma once
// Every picture of the game, drawn from code. Each function gives the finished picture in the
// size and colour depth the game expects.

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

namespace artgen {

// How the mouse stands in one picture.
struct MousePose {
    bool facingLeft = false;
    bool feetTogether = false;  // second step of the run: feet close, tail in another curve
    bool carriesCheese = false;
    bool yellowEyes = false;    // the hover look of the first author's picture
    bool swungTail = false;
};

// Draws the mouse in the coordinates of its 159 x 99 frame.
void DrawMouse(QPainter& p, const MousePose& pose);

std::vector<QImage> MouseFrames();   // 5 frames of 159 x 99 on (255, 255, 214)
std::vector<QImage> CheeseFrames();  // 11 frames of 68 x 63 on (255, 255, 132)
std::vector<QImage> CatFrames();     // 5 frames of 250 x 130 on (255, 255, 214)

QImage Hut();                              // "IZBA": 866 x 661, 256-colour palette
QImage Credit(const std::string& name);    // "M1", "M2", "N1", "N2": 150 x 100, 256 colours

QImage IconImage(int size, bool hardEdges);  // the log hut icon; hard edges: alpha 0 or 255 only
std::string IconSvg();                       // the same icon as a scalable drawing

// Side by side in one strip, as the pictures are stored.
QImage Strip(const std::vector<QImage>& frames);

}  // namespace artgen
