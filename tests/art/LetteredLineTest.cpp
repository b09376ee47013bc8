// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Captions put together from the glyphs rendered at build time look as Qt draws the same text.

#include "art/LetteredLine.h"

#include <QStaticText>
#include <QtTest>
#include <cstdlib>

#include "art/Faces.h"
#include "art/Fonts.h"

namespace {

constexpr QSize kCanvas(420, 60);
constexpr QPointF kTopLeft(10, 8);

QImage blankCanvas() {
    QImage canvas(kCanvas, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

QImage drawnByQt(art::Face face, const QString& text, const QColor& colour) {
    QImage canvas = blankCanvas();
    QPainter painter(&canvas);
    QStaticText layout(text);
    layout.setTextFormat(Qt::PlainText);
    painter.setFont(art::fontOf(face));
    painter.setPen(colour);
    painter.drawStaticText(kTopLeft, layout);
    return canvas;
}

QImage lettered(const art::LetteredLine& line) {
    QImage canvas = blankCanvas();
    QPainter painter(&canvas);
    line.paint(painter, kTopLeft);
    return canvas;
}

struct Difference {
    int largest = 0;   // of one pixel's alpha
    double share = 0;  // of all the ink Qt drew
};

Difference differenceOf(const QImage& a, const QImage& b) {
    Difference d;
    long apart = 0, ink = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int delta = std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y)));
            d.largest = std::max(d.largest, delta);
            apart += delta;
            ink += qAlpha(a.pixel(x, y));
        }
    }
    d.share = ink > 0 ? double(apart) / double(ink) : 0;
    return d;
}

}  // namespace

class LetteredLineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { art::installWindowFontSubstitutions(); }

    void looksAsQtDrawsIt_data() {
        QTest::addColumn<art::Face>("face");
        QTest::addColumn<QString>("text");
        QTest::newRow("word") << art::Face::Word << QStringLiteral("КОТ");
        QTest::newRow("word with gaps") << art::Face::Word << QStringLiteral(" - О - ");
        QTest::newRow("word with kerned pairs") << art::Face::Word << QStringLiteral("ГАТЬ ТАЯЛА");
        QTest::newRow("word, every letter") << art::Face::Word << QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
        QTest::newRow("word, small letters and signs") << art::Face::Word << QStringLiteral("ёжик-хитрец, 2€!");
        QTest::newRow("caption") << art::Face::NewWordCaption << QStringLiteral("ЗАГАДАТЬ НОВОЕ СЛОВО");
        QTest::newRow("help") << art::Face::Help << QStringLiteral("?");
        QTest::newRow("key") << art::Face::Key << QStringLiteral("Ж");
        QTest::newRow("keys ending in an overhang") << art::Face::Key << QStringLiteral("ЯЖ");
        QTest::newRow("keys") << art::Face::Key << QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    }

    // Glyphs stand on whole pixels where Qt may place them between, so the pixels differ a
    // little; a glyph out of place by a pixel, a lost kerning or a wrong glyph differs far more.
    void looksAsQtDrawsIt() {
        QFETCH(art::Face, face);
        QFETCH(QString, text);
        const QColor navy(0, 0, 128);
        const std::optional<art::LetteredLine> line = art::LetteredLine::of(face, text, navy);
        QVERIFY(line);
        QStaticText layout(text);
        layout.prepare(QTransform(), art::fontOf(face));
        QCOMPARE(line->size(), layout.size());

        const QImage byQt = drawnByQt(face, text, navy);
        const QImage drawn = lettered(*line);
        const Difference d = differenceOf(byQt, drawn);
        QVERIFY2(d.share < 0.3, qPrintable(QStringLiteral("%1 of the ink differs").arg(d.share)));
        // The ink is in the colour asked for, and only there.
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                if (pixel.alpha() == 255)
                    QCOMPARE(pixel, navy);
            }
        }
    }

    void aLineWithoutInkPaintsNothing() {
        const std::optional<art::LetteredLine> line =
            art::LetteredLine::of(art::Face::Word, QStringLiteral("  "), Qt::red);
        QVERIFY(line);
        QVERIFY(line->size().width() > 0);
        QCOMPARE(lettered(*line), blankCanvas());
        QCOMPARE(art::LetteredLine::of(art::Face::Key, QString(), Qt::red)->size().width(), 0.0);
    }

    // Characters outside the word list's code page, and lines far wider than the window, are
    // left to Qt's own text.
    void refusesWhatItCannotLetter_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("wider than any screen") << QString(2000, QChar(0x416));
        QTest::newRow("a letter of another script") << QStringLiteral("КОТ猫");
        QTest::newRow("a character beyond 16 bits") << QStringLiteral("К\U0001F42D");
        QTest::newRow("a control character") << QStringLiteral("К\tТ");
    }

    void refusesWhatItCannotLetter() {
        QFETCH(QString, text);
        for (art::Face face : art::kFaces)
            QVERIFY(!art::LetteredLine::of(face, text, Qt::black));
    }
};

QTEST_MAIN(LetteredLineTest)
#include "LetteredLineTest.moc"
