// syrokot-artview: looks at the game's pictures through the catalogue, as the game finds them.
//   syrokot-artview export DIR    every picture, every frame and the icon as PNG files
//   syrokot-artview preview DIR   the scene as the window shows it, and strips of every frame

#include "Catalogue.h"
#include "Fonts.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <exception>
#include <iostream>

namespace {

struct SheetName {
    art::Sheet sheet;
    const char* name;
};
constexpr SheetName Sheets[] = {{art::Sheet::ImageList1, "ImageList1"},
                                {art::Sheet::ImageList2, "ImageList2"},
                                {art::Sheet::ImageList3, "ImageList3"}};
constexpr const char* Pictures[] = {"IZBA", "M1", "M2", "N1", "N2"};

void Save(const QImage& image, const QDir& dir, const QString& file)
{
    if (!image.save(dir.filePath(file), "PNG"))
        throw std::runtime_error("cannot write " + dir.filePath(file).toStdString());
}

void Export(const QDir& dir)
{
    for (const char* name : Pictures)
        Save(art::LoadPicture(name), dir, QStringLiteral("%1.png").arg(name));
    for (const SheetName& s : Sheets)
        for (int n = 0; n < art::FrameCount(s.sheet); ++n)
            Save(art::Frame(s.sheet, n), dir, QStringLiteral("%1-%2.png").arg(s.name).arg(n));
    const QIcon icon = art::AppIcon();
    for (const QSize& size : icon.availableSizes())
        Save(icon.pixmap(size).toImage(), dir, QStringLiteral("MAINICON-%1.png").arg(size.width()));
}

// What the window shows: the hut where the outline keeps it, the desktop where it cuts.
struct Figures {
    int cat, mouse, cheese;
    int mouseLeft;
    bool secondMouse;  // the mouse also at the far end of its run
};

QImage Scene(const Figures& f)
{
    const QImage& hut = art::LoadPicture("IZBA");
    QImage window(840, 652, QImage::Format_RGB32);
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x) {
            const QRgb c = hut.pixel(x, y);
            const int packed = qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c);
            const bool cut = std::abs(packed - 0xFFFFFF) <= 100;
            window.setPixel(x, y, cut ? qRgb(46, 58, 80) : c);
        }
    QPainter p(&window);
    p.setRenderHint(QPainter::TextAntialiasing);
    auto text = [&](QRect r, const QString& s, const char* family, int px, QColor c) {
        QFont font(QString::fromLatin1(family));
        font.setPixelSize(px);
        font.setBold(true);
        p.setFont(font);
        p.setPen(c);
        p.drawText(r, Qt::AlignCenter, s);
    };
    text(QRect(248, 216, 481, 57), QStringLiteral("К _ _ _ _ _ А"), "Times New Roman", 27, Qt::yellow);
    text(QRect(510, 60, 41, 41), QStringLiteral("?"), "MS Sans Serif", 32, Qt::red);
    text(QRect(217, 605, 510, 30), QStringLiteral("ЗАГАДАТЬ НОВОЕ СЛОВО"), "Times New Roman", 19, Qt::yellow);
    p.drawImage(300, 270, art::KeyedFrame(art::Sheet::ImageList3, f.cat));
    p.drawImage(f.mouseLeft, 370, art::KeyedFrame(art::Sheet::ImageList1, f.mouse));
    if (f.secondMouse)
        p.drawImage(486, 370, art::KeyedFrame(art::Sheet::ImageList1, 1));
    p.drawImage(620, 390, art::KeyedFrame(art::Sheet::ImageList2, f.cheese));
    // The letter keyboard, a panel over the sprites.
    p.fillRect(QRect(215, 460, 510, 143), QColor(255, 255, 215));
    p.setPen(QColor(128, 128, 128));
    p.drawRect(QRect(215, 460, 509, 142));
    const QString letters = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    const int lefts[] = {5, 50, 95, 140, 185, 232, 280, 325, 370, 415, 460};
    const int tops[] = {5, 48, 95};
    for (int i = 0; i < 33; ++i)
        text(QRect(215 + lefts[i % 11], 460 + tops[i / 11], 40, 40), letters.mid(i, 1), "MS Sans Serif",
             19, QColor(0, 0, 128));
    return window;
}

// Every frame of every sheet: as drawn on its key colour, and keyed over the hut's logs.
QImage Sheets_()
{
    const QImage& hut = art::LoadPicture("IZBA");
    int width = 0, height = 0;
    for (const SheetName& s : Sheets) {
        const QSize f = art::FrameSize(s.sheet);
        width = std::max(width, (f.width() + 6) * art::FrameCount(s.sheet));
        height += 2 * (f.height() + 6);
    }
    QImage out(width + 6, height + 6, QImage::Format_RGB32);
    out.fill(QColor(46, 58, 80));
    QPainter p(&out);
    int y = 6;
    for (const SheetName& s : Sheets) {
        const QSize f = art::FrameSize(s.sheet);
        for (int n = 0; n < art::FrameCount(s.sheet); ++n) {
            const int x = 6 + n * (f.width() + 6);
            p.drawImage(x, y, art::Frame(s.sheet, n));
            p.drawImage(QPoint(x, y + f.height() + 6), hut, QRect(QPoint(330, 380), f));
            p.drawImage(x, y + f.height() + 6, art::KeyedFrame(s.sheet, n));
        }
        y += 2 * (f.height() + 6);
    }
    return out;
}

QImage Credits()
{
    QImage out(4 * 156 + 6 + 300, 112, QImage::Format_RGB32);
    out.fill(QColor(240, 240, 240));
    QPainter p(&out);
    int x = 6;
    for (const char* name : {"M1", "M2", "N1", "N2"}) {
        p.drawImage(x, 6, art::LoadPicture(name));
        x += 156;
    }
    const QIcon icon = art::AppIcon();
    for (int size : {16, 24, 32, 48, 64}) {
        p.drawPixmap(x, 6, icon.pixmap(size, size));
        x += size + 8;
    }
    return out;
}

void Preview(const QDir& dir)
{
    Save(Scene({0, 0, 0, 200, true}), dir, QStringLiteral("scene.png"));
    Save(Scene({4, 4, 5, 200, false}), dir, QStringLiteral("scene-caught.png"));
    Save(Scene({3, 2, 10, 486, false}), dir, QStringLiteral("scene-won.png"));
    Save(Sheets_(), dir, QStringLiteral("sheets.png"));
    Save(Credits(), dir, QStringLiteral("credits.png"));
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || (args[1] != "export" && args[1] != "preview")) {
        std::cerr << "usage: syrokot-artview export|preview DIR\n";
        return 2;
    }
    art::InstallFontSubstitutions();
    try {
        QDir dir(args[2]);
        if (!dir.mkpath(QStringLiteral(".")))
            throw std::runtime_error("cannot create " + args[2].toStdString());
        if (args[1] == "export")
            Export(dir);
        else
            Preview(dir);
        std::cout << "wrote " << dir.absolutePath().toStdString() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "syrokot-artview: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
