// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one palette of the game's pictures: the hut, the three figures, the credits and the icon
// all take their colours from here, so they sit together as one set.

#include <QColor>

namespace artgen::pal {

// Ink of every outline.
inline const QColor kInk{58, 34, 22};

// Wood of the logs and boards.
inline const QColor kLogHigh{204, 146, 84};
inline const QColor kLogMid{166, 106, 56};
inline const QColor kLogLow{118, 70, 36};
inline const QColor kLogGap{72, 42, 24};
inline const QColor kEndFace{232, 190, 126};
inline const QColor kEndRing{188, 134, 74};
inline const QColor kEndCore{150, 96, 50};
inline const QColor kBoard{214, 160, 92};
inline const QColor kBoardHigh{236, 190, 120};
inline const QColor kBoardLow{168, 112, 58};
inline const QColor kPeg{70, 40, 26};
inline const QColor kBrick{180, 78, 50};
inline const QColor kBrickHigh{206, 110, 72};
inline const QColor kMortar{128, 96, 82};
inline const QColor kGrass{84, 150, 46};
inline const QColor kGrassLight{150, 204, 76};
inline const QColor kWall{160, 128, 64};   // the flat lower wall under the keyboard
inline const QColor kHalo{192, 192, 192};  // the grey rim between hut and ground
inline const QColor kGround{255, 255, 255};

// The mouse.
inline const QColor kMouseFur{148, 148, 162};
inline const QColor kMouseLight{198, 198, 210};
inline const QColor kMouseShade{112, 112, 128};
inline const QColor kMouseEar{242, 162, 176};
inline const QColor kMouseFoot{228, 142, 160};
inline const QColor kMouseEye{236, 92, 150};
inline const QColor kMouseTail{196, 150, 160};
inline const QColor kNose{214, 38, 40};
inline const QColor kGlint{255, 250, 245};

// The cheese.
inline const QColor kCheese{252, 206, 66};
inline const QColor kCheeseLight{255, 230, 126};
inline const QColor kCheeseInner{255, 238, 160};
inline const QColor kCheeseRind{230, 150, 38};
inline const QColor kCheeseHole{218, 164, 44};

// The tabby cat.
inline const QColor kCatFur{238, 142, 58};
inline const QColor kCatLight{250, 178, 96};
inline const QColor kCatStripe{190, 72, 30};
inline const QColor kCatCream{252, 228, 182};
inline const QColor kCatEar{242, 150, 150};
inline const QColor kCatEye{132, 204, 64};
inline const QColor kPupil{26, 20, 18};
inline const QColor kTongue{234, 104, 126};
inline const QColor kWhisker{252, 244, 226};

// The second author's cat on the credits page.
inline const QColor kGreyCat{84, 84, 94};
inline const QColor kGreyCatLight{122, 122, 134};
inline const QColor kGreyCatDark{50, 50, 58};
inline const QColor kYellowEye{250, 208, 40};
inline const QColor kBlueEye{40, 90, 210};
inline const QColor kBow{255, 255, 255};
inline const QColor kShadow{150, 150, 156};

// Frame backgrounds of the sprite sheets: the bottom-left pixel of each frame.
inline const QColor kMouseKey{255, 255, 214};
inline const QColor kCheeseKey{255, 255, 132};
inline const QColor kCatKey{255, 255, 214};

// The icon's window glow and door.
inline const QColor kGlow{255, 214, 90};
inline const QColor kDoor{110, 62, 32};

}  // namespace artgen::pal
