// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// syrokot-artgen: draws every picture of the game and writes it as PNG.
//   syrokot-artgen PICTURE_DIR READY_DIR ICON_DIR
// PICTURE_DIR receives the pictures the game compiles in; READY_DIR the hut and the figures' frames
// at the game's own size as the window paints them (cut out and keyed out, in the stored form of
// art/ReadyPicture.h), and the icon in the sizes a window is shown by; ICON_DIR is a hicolor icon
// theme folder that receives the desktop icon in every size and as a scalable drawing.

#include "art/IconSizes.h"
#include "art/Outline.h"
#include "art/ReadyPicture.h"
#include "art/gen/Artwork.h"
#include "core/Layout.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <cstddef>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <utility>

namespace {

void writePicture(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, "png");
    if (!writer.write(image))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
}

void writeBytes(QByteArrayView bytes, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes.data(), bytes.size()) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: syrokot-artgen PICTURE_DIR READY_DIR ICON_DIR\n";
        return 2;
    }
    const QString pictures = QString::fromLocal8Bit(argv[1]);
    const QString ready = QString::fromLocal8Bit(argv[2]);
    const QString icons = QString::fromLocal8Bit(argv[3]);
    try {
        // Each picture the game shows in its own size and, as "<name>@2x", in twice the size.
        for (int scale : {1, 2}) {
            const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
            const QImage hut = artgen::hut(scale);
            writePicture(hut, pictures + "/IZBA" + suffix + ".png");
            if (scale == 1) {
                // Cut out and kept in its colour table, one byte a pixel: the window paints it
                // through the table, with no copy of its own.
                const QImage cut = art::cutOut(hut, core::layout::kOutlineKeyColour, core::layout::kOutlineTolerance);
                writeBytes(art::readyPictureBytes(cut), ready + "/IZBA.ready");
            }
            for (const char* name : {"M1", "M2", "N1", "N2"})
                writePicture(artgen::credit(name, scale), pictures + "/" + name + suffix + ".png");
        }
        const std::pair<const char*, artgen::SheetFrames> sheets[] = {
            {"mouse", artgen::mouseFrames()}, {"cheese", artgen::cheeseFrames()}, {"cat", artgen::catFrames()}};
        // Each frame of a sheet on its own, so that the game decodes only the frames it shows.
        for (const auto& [name, frames] : sheets) {
            for (std::size_t n = 0; n < frames.plain.size(); ++n) {
                const QString frame = QStringLiteral("/%1-%2").arg(QLatin1String(name)).arg(n);
                const QImage plain = frames.plain[n].convertToFormat(QImage::Format_RGB32);
                writePicture(plain, pictures + frame + ".png");
                writeBytes(art::readyPictureBytes(art::keyOut(plain)), ready + frame + ".ready");
                writePicture(frames.sharp[n].convertToFormat(QImage::Format_RGB32), pictures + frame + "@2x.png");
            }
        }
        // The sizes a window is shown by ready to paint, the larger ones as PNG.
        for (int size : art::kIconSizes) {
            const QImage icon = artgen::iconImage(size, size == art::kMainIconSize);
            if (size <= art::kLargestWindowIconSize)
                writeBytes(art::readyPictureBytes(icon), ready + QStringLiteral("/icon-%1.ready").arg(size));
            else
                writePicture(icon, pictures + QStringLiteral("/icon-%1.png").arg(size));
            writePicture(icon, icons + QStringLiteral("/%1x%1/apps/syrokot.png").arg(size));
        }
        writeBytes(QByteArrayView(artgen::iconSvg()), icons + "/scalable/apps/syrokot.svg");
    } catch (const std::exception& e) {
        std::cerr << "syrokot-artgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
