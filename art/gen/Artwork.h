#pragma once
// Every picture of the game, drawn from code. Each function gives the finished picture in the
// size and colour depth the game expects.

#include <QImage>
#include <string>
#include <vector>

namespace artgen {

std::vector<QImage> mouseFrames();   // 5 frames of 159 x 99 on (255, 255, 214)
std::vector<QImage> cheeseFrames();  // 11 frames of 68 x 63 on (255, 255, 132)
std::vector<QImage> catFrames();     // 5 frames of 250 x 130 on (255, 255, 214)

QImage hut();                            // "IZBA": 866 x 661, 256-colour palette
QImage credit(const std::string& name);  // "M1", "M2", "N1", "N2": 150 x 100, 256 colours

QImage iconImage(int size, bool hardEdges);  // the log hut icon; hard edges: alpha 0 or 255 only
std::string iconSvg();                       // the same icon as a scalable drawing

}  // namespace artgen
