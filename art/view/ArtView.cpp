// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// syrokot-artview: looks at the game's pictures through art::Pictures, as the game finds them.
//   syrokot-artview export DIR    every picture, every frame and the icon as PNG files
//   syrokot-artview preview DIR   the scene as the window shows it, and strips of every frame

#include "art/Faces.h"
#include "art/Fonts.h"
#include "art/Outline.h"
#include "art/Pictures.h"
#include "core/Choreography.h"
#include "core/Layout.h"
#include "core/Text.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <array>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string_view>

namespace {

namespace layout = core::layout;

struct SheetName {
    art::Sheet sheet;
    const char* name;
};
constexpr std::array<SheetName, 3> kSheets{{
    {art::Sheet::Mouse, "mouse"},
    {art::Sheet::Cheese, "cheese"},
    {art::Sheet::Cat, "cat"},
}};
constexpr std::array<const char*, 5> kPictureNames{"IZBA", "M1", "M2", "N1", "N2"};

// What lies beyond the window's outline in the preview: a dark desktop.
const QColor kDesktop(46, 58, 80);
// The letter keyboard's face.
const QColor kKeyboardFace(255, 255, 215);
// A patch of the hut's logs that the keyed frames are shown over.
constexpr QPoint kLogSample(330, 380);

QRect toQRect(const layout::Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

QPoint toQPoint(const layout::Point& p) { return QPoint(p.x, p.y); }

// Whether the window's outline cuts the colour away.
bool cutByOutline(QRgb c) { return !art::isInOutline(c, layout::kOutlineKeyColour, layout::kOutlineTolerance); }

// The 33 letters of the keyboard, in its order.
QString keyboardLetters() {
    const std::string_view cp1251(reinterpret_cast<const char*>(layout::kLetters.data()), layout::kLetters.size());
    return QString::fromStdString(core::cp1251ToUtf8(cp1251));
}

// Where the mouse stands at the end of its run towards the cheese.
int mouseRunEnd() { return core::mouseRunOut(layout::kMouseHome.x, 0).back().left; }

void saveImage(const QImage& image, const QDir& dir, const QString& file) {
    if (!image.save(dir.filePath(file), "PNG"))
        throw std::runtime_error("cannot write " + dir.filePath(file).toStdString());
}

void exportPictures(art::Pictures& pictures, const QDir& dir) {
    for (const char* name : kPictureNames)
        saveImage(pictures.picture(name), dir, QStringLiteral("%1.png").arg(QLatin1String(name)));
    for (const SheetName& s : kSheets)
        for (int n = 0; n < art::frameCount(s.sheet); ++n)
            saveImage(pictures.frame(s.sheet, n), dir, QStringLiteral("%1-%2.png").arg(QLatin1String(s.name)).arg(n));
    const QIcon icon = art::appIcon();
    for (const QSize& size : icon.availableSizes())
        saveImage(icon.pixmap(size).toImage(), dir, QStringLiteral("MAINICON-%1.png").arg(size.width()));
}

// The frames the figures show in one scene.
struct Figures {
    int cat, mouse, cheese;
    int mouseLeft;
    bool secondMouse;  // the mouse also at the far end of its run
};

// What the window shows: the hut where the outline keeps it, the desktop where it cuts.
QImage scene(art::Pictures& pictures, const Figures& f) {
    const QImage& hut = pictures.picture("IZBA");
    QImage window(layout::kWindowWidth, layout::kWindowHeight, QImage::Format_RGB32);
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x) {
            const QRgb c = hut.pixel(x, y);
            window.setPixel(x, y, cutByOutline(c) ? kDesktop.rgb() : c);
        }
    QPainter p(&window);
    p.setRenderHint(QPainter::TextAntialiasing);
    auto text = [&](QRect r, const QString& s, art::Face face, QColor c) {
        p.setFont(art::fontOf(face));
        p.setPen(c);
        p.drawText(r, Qt::AlignCenter, s);
    };
    text(toQRect(layout::kWordLabel), QStringLiteral("К _ _ _ _ _ А"), art::Face::Word, Qt::yellow);
    text(toQRect(layout::kHelpButton), QStringLiteral("?"), art::Face::Help, Qt::red);
    text(toQRect(layout::kNewWordButton), QStringLiteral("ЗАГАДАТЬ НОВОЕ СЛОВО"), art::Face::NewWordCaption,
         Qt::yellow);
    p.drawImage(toQPoint(layout::kCatHome), pictures.keyedFrame(art::Sheet::Cat, f.cat));
    p.drawImage(f.mouseLeft, layout::kMouseHome.y, pictures.keyedFrame(art::Sheet::Mouse, f.mouse));
    if (f.secondMouse)
        p.drawImage(mouseRunEnd(), layout::kMouseHome.y, pictures.keyedFrame(art::Sheet::Mouse, 1));
    p.drawImage(toQPoint(layout::kCheeseHome), pictures.keyedFrame(art::Sheet::Cheese, f.cheese));
    // The letter keyboard, a panel over the sprites.
    const QRect keyboard = toQRect(layout::kKeyboard);
    p.fillRect(keyboard, kKeyboardFace);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(keyboard.adjusted(0, 0, -1, -1));
    const QString letters = keyboardLetters();
    for (int i = 0; i < static_cast<int>(letters.size()); ++i)
        text(toQRect(layout::letterKey(i)).translated(keyboard.topLeft()), letters.mid(i, 1), art::Face::Key,
             QColor(0, 0, 128));
    return window;
}

// Every frame of every sheet: as drawn on its key colour, and keyed over the hut's logs.
QImage sheetStrips(art::Pictures& pictures) {
    const QImage& hut = pictures.picture("IZBA");
    int width = 0, height = 0;
    for (const SheetName& s : kSheets) {
        const QSize f = art::frameSize(s.sheet);
        width = std::max(width, (f.width() + 6) * art::frameCount(s.sheet));
        height += 2 * (f.height() + 6);
    }
    QImage out(width + 6, height + 6, QImage::Format_RGB32);
    out.fill(kDesktop);
    QPainter p(&out);
    int y = 6;
    for (const SheetName& s : kSheets) {
        const QSize f = art::frameSize(s.sheet);
        for (int n = 0; n < art::frameCount(s.sheet); ++n) {
            const int x = 6 + n * (f.width() + 6);
            p.drawImage(x, y, pictures.frame(s.sheet, n));
            p.drawImage(QPoint(x, y + f.height() + 6), hut, QRect(kLogSample, f));
            p.drawImage(x, y + f.height() + 6, pictures.keyedFrame(s.sheet, n));
        }
        y += 2 * (f.height() + 6);
    }
    return out;
}

// The credit pictures, normal and hover, and the icon in its common sizes.
QImage creditsStrip(art::Pictures& pictures) {
    QImage out(4 * 156 + 6 + 300, 112, QImage::Format_RGB32);
    out.fill(QColor(240, 240, 240));
    QPainter p(&out);
    int x = 6;
    for (const char* name : {"M1", "M2", "N1", "N2"}) {
        p.drawImage(x, 6, pictures.picture(name));
        x += 156;
    }
    const QIcon icon = art::appIcon();
    for (int size : {16, 24, 32, 48, 64}) {
        p.drawPixmap(x, 6, icon.pixmap(size, size));
        x += size + 8;
    }
    return out;
}

void writePreview(art::Pictures& pictures, const QDir& dir) {
    const int home = layout::kMouseHome.x;
    saveImage(scene(pictures, {0, 0, 0, home, true}), dir, QStringLiteral("scene.png"));
    saveImage(scene(pictures, {4, core::kMouseCaughtFrame, 5, home, false}), dir, QStringLiteral("scene-caught.png"));
    saveImage(scene(pictures, {3, core::kMouseWinFrame, core::kCheeseCrumbsFrame, mouseRunEnd(), false}), dir,
              QStringLiteral("scene-won.png"));
    saveImage(sheetStrips(pictures), dir, QStringLiteral("sheets.png"));
    saveImage(creditsStrip(pictures), dir, QStringLiteral("credits.png"));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || (args[1] != "export" && args[1] != "preview")) {
        std::cerr << "usage: syrokot-artview export|preview DIR\n";
        return 2;
    }
    art::installFontSubstitutions();
    try {
        art::Pictures pictures;
        QDir dir(args[2]);
        if (!dir.mkpath(QStringLiteral(".")))
            throw std::runtime_error("cannot create " + args[2].toStdString());
        if (args[1] == "export")
            exportPictures(pictures, dir);
        else
            writePreview(pictures, dir);
        std::cout << "wrote " << dir.absolutePath().toStdString() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "syrokot-artview: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
