// syrokot-artgen: draws every picture of the game and writes it as PNG.
//   syrokot-artgen PICTURE_DIR ICON_DIR
// PICTURE_DIR receives the pictures the game compiles in; ICON_DIR is a hicolor icon theme
// folder that receives the desktop icon in every size and as a scalable drawing.

#include "Pictures.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <exception>
#include <iostream>

namespace {

void Write(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, "png");
    if (!writer.write(image))
        throw std::runtime_error("cannot write " + path.toStdString() + ": "
                                 + writer.errorString().toStdString());
}

void WriteText(const std::string& text, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(text.data(), qint64(text.size())) != qint64(text.size()))
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: syrokot-artgen PICTURE_DIR ICON_DIR\n";
        return 2;
    }
    const QString pictures = QString::fromLocal8Bit(argv[1]);
    const QString icons = QString::fromLocal8Bit(argv[2]);
    try {
        Write(artgen::Hut(), pictures + "/IZBA.png");
        for (const char* name : {"M1", "M2", "N1", "N2"})
            Write(artgen::Credit(name), pictures + "/" + name + ".png");
        Write(artgen::Strip(artgen::MouseFrames()), pictures + "/ImageList1.png");
        Write(artgen::Strip(artgen::CheeseFrames()), pictures + "/ImageList2.png");
        Write(artgen::Strip(artgen::CatFrames()), pictures + "/ImageList3.png");
        Write(artgen::IconImage(48, true), pictures + "/MAINICON.png");
        for (int size : {16, 22, 24, 32, 64, 128, 256}) {
            const QImage icon = artgen::IconImage(size, false);
            Write(icon, pictures + QStringLiteral("/icon-%1.png").arg(size));
            Write(icon, icons + QStringLiteral("/%1x%1/apps/syrokot.png").arg(size));
        }
        Write(artgen::IconImage(48, true), icons + "/48x48/apps/syrokot.png");
        WriteText(artgen::IconSvg(), icons + "/scalable/apps/syrokot.svg");
    } catch (const std::exception& e) {
        std::cerr << "syrokot-artgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
