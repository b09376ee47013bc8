#pragma once
// The one palette of the game's pictures: the hut, the three figures, the credits and the icon
// all take their colours from here, so they sit together as one set.

#include <QColor>

namespace artgen::pal {

// Ink of every outline.
inline const QColor Ink{58, 34, 22};

// Wood of the logs and boards.
inline const QColor LogHigh{204, 146, 84};
inline const QColor LogMid{166, 106, 56};
inline const QColor LogLow{118, 70, 36};
inline const QColor LogGap{72, 42, 24};
inline const QColor EndFace{232, 190, 126};
inline const QColor EndRing{188, 134, 74};
inline const QColor EndCore{150, 96, 50};
inline const QColor Board{214, 160, 92};
inline const QColor BoardHigh{236, 190, 120};
inline const QColor BoardLow{168, 112, 58};
inline const QColor Peg{70, 40, 26};
inline const QColor Brick{180, 78, 50};
inline const QColor BrickHigh{206, 110, 72};
inline const QColor Mortar{128, 96, 82};
inline const QColor Grass{84, 150, 46};
inline const QColor GrassLight{150, 204, 76};
inline const QColor Wall{160, 128, 64};      // the flat lower wall under the keyboard
inline const QColor Halo{192, 192, 192};     // the grey rim between hut and ground
inline const QColor Ground{255, 255, 255};

// The mouse.
inline const QColor MouseFur{148, 148, 162};
inline const QColor MouseLight{198, 198, 210};
inline const QColor MouseShade{112, 112, 128};
inline const QColor MouseEar{242, 162, 176};
inline const QColor MouseFoot{228, 142, 160};
inline const QColor MouseEye{236, 92, 150};
inline const QColor MouseTail{196, 150, 160};
inline const QColor Nose{214, 38, 40};
inline const QColor Glint{255, 250, 245};

// The cheese.
inline const QColor Cheese{252, 206, 66};
inline const QColor CheeseLight{255, 230, 126};
inline const QColor CheeseInner{255, 238, 160};
inline const QColor CheeseRind{230, 150, 38};
inline const QColor CheeseHole{218, 164, 44};

// The tabby cat.
inline const QColor CatFur{238, 142, 58};
inline const QColor CatLight{250, 178, 96};
inline const QColor CatStripe{190, 72, 30};
inline const QColor CatCream{252, 228, 182};
inline const QColor CatEar{242, 150, 150};
inline const QColor CatEye{132, 204, 64};
inline const QColor Pupil{26, 20, 18};
inline const QColor Tongue{234, 104, 126};
inline const QColor Whisker{252, 244, 226};

// The second author's cat on the credits page.
inline const QColor GreyCat{84, 84, 94};
inline const QColor GreyCatLight{122, 122, 134};
inline const QColor GreyCatDark{50, 50, 58};
inline const QColor YellowEye{250, 208, 40};
inline const QColor BlueEye{40, 90, 210};
inline const QColor Bow{255, 255, 255};
inline const QColor Shadow{150, 150, 156};

// Frame backgrounds of the sprite sheets: the bottom-left pixel of each frame.
inline const QColor MouseKey{255, 255, 214};
inline const QColor CheeseKey{255, 255, 132};
inline const QColor CatKey{255, 255, 214};

// The icon's window glow and door.
inline const QColor Glow{255, 214, 90};
inline const QColor Door{110, 62, 32};

}  // namespace artgen::pal
