// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// syrokot-letterer: renders the glyphs of the main window's faces and writes them as the C++
// tables that art/Lettering.h declares.
//   syrokot-letterer OUTPUT_CPP
// Runs on any Qt platform (the build uses "offscreen"), and needs the fonts the faces resolve
// to: rendering with a stand-in font would give the game captions unlike its text elsewhere.

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/Faces.h"
#include "art/Fonts.h"
#include "art/Lettering.h"
#include "core/Text.h"

namespace {

// The printable characters of the word list's code page: all a word can be made of.
std::vector<QChar> codePageCharacters() {
    std::vector<QChar> characters;
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        const QString decoded = QString::fromStdString(core::cp1251ToUtf8(std::string(1, static_cast<char>(byte))));
        // Only bytes that decode to exactly one printable character are kept, so bytes the code
        // page leaves unmapped drop out.
        if (decoded.size() == 1 && decoded[0].isPrint() && decoded[0] != QChar::ReplacementCharacter)
            characters.push_back(decoded[0]);
    }
    // Sorted by code unit, so the glyph table is in character order; every ASCII letter comes
    // before every Cyrillic one.
    std::sort(characters.begin(), characters.end());
    return characters;
}

// Fixed point in 64ths of a pixel, rounded: 10.5 pixels gives 672.
std::int32_t in64ths(qreal pixels) { return static_cast<std::int32_t>(std::lround(pixels * 64)); }

// Coverage is one flat byte array for all glyphs; each glyph finds its width × height bytes, row
// by row, from its coverageAt offset.
struct RenderedFace {
    std::vector<art::Glyph> glyphs;
    std::vector<art::Kerning> kerning;
    std::vector<std::uint8_t> coverage;
    std::int32_t lineHeight = 0;
};

// The glyph of character as the font engine draws it with its pen at the line's top left,
// cropped to its ink; its coverage is appended to face.
void renderGlyph(const QFont& font, QChar character, RenderedFace& face) {
    const QFontMetricsF metrics(font);
    // A margin of one pixel size on every side leaves room for ink that reaches past the advance
    // or the line box.
    const int margin = font.pixelSize();
    QImage canvas(static_cast<int>(std::ceil(metrics.horizontalAdvance(character))) + 2 * margin,
                  static_cast<int>(std::ceil(metrics.height())) + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        // A white pen on a transparent canvas puts all the coverage in the alpha channel, which is
        // the only part read back.
        painter.setPen(Qt::white);
        // The baseline sits at the ascent below the margin, so the pen's line top-left is at
        // (margin, margin).
        painter.drawText(QPointF(margin, margin + metrics.ascent()), QString(character));
    }
    // Grows to the bounding box of every pixel with non-zero alpha; it stays empty for a blank
    // character such as the space.
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(row[x]) != 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    // Position and size stay 0 unless there is ink. The overhang is how far the ink passes the
    // advance, never negative, and coverageAt is the offset where this glyph's bytes start.
    art::Glyph glyph{character.unicode(),
                     0,
                     0,
                     0,
                     0,
                     static_cast<std::int16_t>(in64ths(std::max(0.0, -metrics.rightBearing(character)))),
                     in64ths(metrics.horizontalAdvance(character)),
                     static_cast<std::uint32_t>(face.coverage.size())};
    if (!ink.isEmpty()) {
        // Relative to the pen at the line's top left; negative when the ink reaches left of it or
        // above it.
        glyph.left = static_cast<std::int16_t>(ink.left() - margin);
        glyph.top = static_cast<std::int16_t>(ink.top() - margin);
        glyph.width = static_cast<std::uint16_t>(ink.width());
        glyph.height = static_cast<std::uint16_t>(ink.height());
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
            for (int x = ink.left(); x <= ink.right(); ++x)
                face.coverage.push_back(static_cast<std::uint8_t>(qAlpha(row[x])));
        }
    }
    // Blank characters still get an entry, with no size but with their advance.
    face.glyphs.push_back(glyph);
}

RenderedFace renderFace(art::Face which) {
    const QFont font = art::fontOf(which);
    const QString wanted = QFont::substitute(font.family());
    const QString found = QFontInfo(font).family();
    // A mismatch between the family the face resolves to and the family the system matched ends
    // the run, so no table is made from another font.
    if (found.compare(wanted, Qt::CaseInsensitive) != 0) {
        throw std::runtime_error("the face \"" + std::string(art::nameOf(which)) + "\" is drawn in " +
                                 wanted.toStdString() + ", which this system does not have (it offered " +
                                 found.toStdString() + "); install fonts-liberation");
    }
    const QFontMetricsF metrics(font);
    RenderedFace face;
    // The height of a line as Qt's text layout gives it, which is what the window centres by.
    QStaticText line(QStringLiteral("Ж"));
    // The line height is taken from Qt's layout of one character rather than from the metrics.
    line.prepare(QTransform(), font);
    face.lineHeight = in64ths(line.size().height());
    std::vector<QChar> characters;
    for (QChar character : codePageCharacters()) {
        // Characters the font lacks are left out of both the glyph table and the kerning pairs.
        if (metrics.inFont(character)) {
            characters.push_back(character);
            renderGlyph(font, character, face);
        }
    }
    for (QChar left : characters) {
        for (QChar right : characters) {
            // For every ordered pair, the pair's advance minus the two single advances, each
            // rounded to 64ths: 1280 − 640 − 672 gives −32. Only pairs that differ from 0 are
            // stored.
            const std::int32_t apart = in64ths(metrics.horizontalAdvance(QString(left) + right)) -
                                       in64ths(metrics.horizontalAdvance(left)) -
                                       in64ths(metrics.horizontalAdvance(right));
            if (apart != 0)
                face.kerning.push_back({left.unicode(), right.unicode(), apart});
        }
    }
    return face;
}

// The name of one of the face's tables: "kWordGlyphs" for the glyphs of the word's face.
QString tableName(art::Face which, const char* table) {
    // The capital at index 0 needs a non-empty name.
    QString name = QString::fromLatin1(art::nameOf(which));
    name[0] = name[0].toUpper();
    return QLatin1String("k") + name + QLatin1String(table);
}

void writeFace(QTextStream& out, art::Face which, const RenderedFace& face) {
    // The array's declared size is the count of entries written, so the generated std::array
    // initialiser matches it.
    out << "constexpr std::array<Glyph, " << face.glyphs.size() << "> " << tableName(which, "Glyphs") << "{{\n";
    for (const art::Glyph& g : face.glyphs) {
        // The character is written in hex, and Qt::dec is restored before the decimal fields.
        out << "    {0x" << Qt::hex << static_cast<int>(g.character) << Qt::dec << ", " << g.left << ", " << g.top
            << ", " << g.width << ", " << g.height << ", " << g.overhang << ", " << g.advance << ", " << g.coverageAt
            << "},\n";
    }
    out << "}};\n\n";
    out << "constexpr std::array<Kerning, " << face.kerning.size() << "> " << tableName(which, "Kerning") << "{{\n";
    for (const art::Kerning& k : face.kerning) {
        out << "    {0x" << Qt::hex << static_cast<int>(k.left) << ", 0x" << static_cast<int>(k.right) << Qt::dec
            << ", " << k.adjustment << "},\n";
    }
    out << "}};\n\n";
    out << "constexpr std::array<std::uint8_t, " << face.coverage.size() << "> " << tableName(which, "Coverage")
        << "{{";
    // 24 values to a line, each followed by a comma.
    for (std::size_t i = 0; i < face.coverage.size(); ++i)
        out << (i % 24 == 0 ? "\n    " : " ") << static_cast<int>(face.coverage[i]) << ',';
    out << "\n}};\n\n";
}

void writeTables(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw std::runtime_error("cannot write " + path.toStdString());
    QTextStream out(&file);
    out << "// Written by syrokot-letterer when the game is built: the glyphs of the window's faces.\n\n"
           "#include <array>\n#include <cstddef>\n#include <cstdint>\n\n#include \"art/Lettering.h\"\n\n"
           "namespace art {\n\nnamespace {\n\n";
    // The faces are kept for the closing table, which needs each face's line height after all
    // faces are written.
    std::vector<RenderedFace> faces;
    for (art::Face which : art::kFaces) {
        faces.push_back(renderFace(which));
        writeFace(out, which, faces.back());
    }
    // Entry i belongs to kFaces[i], but glyphsOf indexes by the Face's numeric value. The two
    // agree only while kFaces lists the faces in that order.
    out << "constexpr std::array<FaceGlyphs, " << art::kFaces.size() << "> kFaceGlyphs{{\n";
    for (std::size_t i = 0; i < art::kFaces.size(); ++i) {
        const art::Face which = art::kFaces[i];
        out << "    {" << faces[i].lineHeight << ", " << tableName(which, "Glyphs") << ", "
            << tableName(which, "Kerning") << ", " << tableName(which, "Coverage") << "},\n";
    }
    out << "}};\n\n}  // namespace\n\n"
           "const FaceGlyphs& glyphsOf(Face face) { return kFaceGlyphs[static_cast<std::size_t>(face)]; }\n\n"
           "}  // namespace art\n";
    out.flush();
    // The stream is flushed and both the stream and the file are checked, so a failed write is
    // reported and not lost.
    if (out.status() != QTextStream::Ok || !file.flush())
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

int main(int argc, char** argv) {
    // The application object is made first, because fonts and painting need it.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: syrokot-letterer OUTPUT_CPP\n";
        return 2;
    }
    // The substitutions are installed before rendering, so QFont::substitute in renderFace sees
    // them.
    art::installWindowFontSubstitutions();
    try {
        writeTables(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& error) {
        std::cerr << "syrokot-letterer: " << error.what() << '\n';
        // Exit codes: 2 for wrong usage, 1 for a failed render or write, 0 for success.
        return 1;
    }
    return 0;
}
