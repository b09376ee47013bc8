// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loads every picture through art::Pictures, linked as a separate program would link it, and
// checks what the game's windows rely on: sizes, depths, frames, the colour keys, where each
// figure lies, and the outline and layout of the hut.

#include "art/Fonts.h"
#include "art/Outline.h"
#include "art/Pictures.h"
#include "core/Choreography.h"
#include "core/Layout.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImageReader>
#include <QResource>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

using art::Sheet;

Q_DECLARE_METATYPE(art::Sheet)

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kHalo = qRgb(192, 192, 192);
const QRgb kWall = qRgb(160, 128, 64);
const QRgb kMouseAndCatGround = qRgb(255, 255, 214);
const QRgb kCheeseGround = qRgb(255, 255, 132);

QRgb background(Sheet s) { return s == Sheet::Cheese ? kCheeseGround : kMouseAndCatGround; }

// Whether the window's outline cuts the colour away.
bool cutByOutline(QRgb c) {
    return !art::isInOutline(c, core::layout::kOutlineKeyColour, core::layout::kOutlineTolerance);
}

QRect toQRect(const core::layout::Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

std::size_t pixelCount(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h); }

// Where pixel (x, y) of a picture `w` pixels wide sits in a row-by-row array of its pixels.
std::size_t pixelIndex(int w, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
}

std::optional<QRect> figureExtent(const QImage& frame) {
    const QRgb key = frame.pixel(0, frame.height() - 1);
    std::optional<QRect> r;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixel(x, y) != key)
                r = r ? r->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
    return r;
}

// Pixels lying within `radius` (Euclidean) of a marked pixel.
std::vector<bool> within(const std::vector<bool>& marked, int w, int h, int radius) {
    const auto at = [w](int x, int y) { return pixelIndex(w, x, y); };
    std::vector<int> across(pixelCount(w, h), 1 << 14);
    for (int y = 0; y < h; ++y) {
        int last = -(1 << 14);
        for (int x = 0; x < w; ++x) {
            if (marked[at(x, y)])
                last = x;
            across[at(x, y)] = x - last;
        }
        last = 1 << 15;
        for (int x = w - 1; x >= 0; --x) {
            if (marked[at(x, y)])
                last = x;
            across[at(x, y)] = std::min({across[at(x, y)], last - x, 1 << 14});
        }
    }
    std::vector<bool> near(pixelCount(w, h), false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int dy = -radius; dy <= radius && !near[at(x, y)]; ++dy) {
                const int yy = y + dy;
                if (yy >= 0 && yy < h)
                    near[at(x, y)] = across[at(x, yy)] * across[at(x, yy)] + dy * dy <= radius * radius;
            }
    return near;
}

// The picture of a row of the sharp-rendering tests: a single picture when `frame` is negative.
const QImage& pictureOf(art::Pictures& pictures, const QString& name, Sheet sheet, int frame, qreal ratio) {
    return frame < 0 ? pictures.picture(name.toStdString(), ratio) : pictures.frame(sheet, frame, ratio);
}

// How many 2 x 2 blocks, on the grid of an image's doubled pixels, hold more than one colour. An
// image enlarged pixel by pixel has none.
int mixedBlocks(const QImage& img) {
    int n = 0;
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            const QRgb c = img.pixel(x, y);
            n += (img.pixel(x + 1, y) != c || img.pixel(x, y + 1) != c || img.pixel(x + 1, y + 1) != c) ? 1 : 0;
        }
    return n;
}

// The sum of squared colour steps between neighbouring pixels, across and down. A drawing in twice
// the size crosses each edge on twice as many rows with steps as steep as before, so it has about
// twice the energy; an image enlarged smoothly spreads every step over two pixels at half the
// height, and keeps about the energy it had.
double stepEnergy(const QImage& img) {
    const auto step = [](QRgb a, QRgb b) {
        const double dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
        return dr * dr + dg * dg + db * db;
    };
    double e = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (x + 1 < img.width())
                e += step(img.pixel(x, y), img.pixel(x + 1, y));
            if (y + 1 < img.height())
                e += step(img.pixel(x, y), img.pixel(x, y + 1));
        }
    return e;
}

int cutPixels(const QImage& img, QRect r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += cutByOutline(img.pixel(x, y)) ? 1 : 0;
    return n;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void singlePictures_data();
    void singlePictures();
    void sheets_data();
    void sheets();
    void figureExtents_data();
    void figureExtents();
    void catChangesOnlyItsEyes();
    void cheeseIsEatenFromTheLeftInPlace();
    void sharpRenderings_data();
    void sharpRenderings();
    void sharpRenderingsAreDrawnAnew_data();
    void sharpRenderingsAreDrawnAnew();
    void keyedFramesHideExactlyTheKey();
    void unknownNamesAndFramesFail();
    void picturesAreDecodedOnce();
    void keyedFramesAreKeptOnceAskedFor();
    void theHutIsReadyToPaintAtItsOwnSize();
    void hutOutlineCutsOnlyTheWhiteGround();
    void hutHasAGreyRimOfItsWidth();
    void hutCarriesTheWindowLayout_data();
    void hutCarriesTheWindowLayout();
    void outlineFollowsTheRightRoofSlope();
    void sharpHutCutsOnlyItsWhiteGround();
    void sharpHutOutlineFollowsTheHutOutline();
    void creditPicturesAreOnWhite();
    void iconInEverySize();
    void fontsAreSubstituted();

private:
    art::Pictures pictures_;
};

void PicturesTest::singlePictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("IZBA") << "IZBA" << QSize(866, 661);
    for (const char* n : {"M1", "M2", "N1", "N2"})
        QTest::newRow(n) << n << QSize(150, 100);
}

void PicturesTest::singlePictures() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage& img = pictures_.picture(name.toStdString());
    QCOMPARE(img.size(), size);
    QCOMPARE(img.format(), QImage::Format_Indexed8);
    QCOMPARE(img.colorCount(), 256);
    for (QRgb c : img.colorTable())
        QCOMPARE(qAlpha(c), 255);  // drawn opaque, nothing in the palette is see-through
}

void PicturesTest::sheets_data() {
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("stored");  // the stem of the frames' names among the compiled pictures
    QTest::newRow("mouse") << Sheet::Mouse << 5 << QSize(159, 99) << "mouse";
    QTest::newRow("cheese") << Sheet::Cheese << 11 << QSize(68, 63) << "cheese";
    QTest::newRow("cat") << Sheet::Cat << 5 << QSize(250, 130) << "cat";
}

void PicturesTest::sheets() {
    QFETCH(Sheet, sheet);
    QFETCH(int, frames);
    QFETCH(QSize, size);
    QFETCH(QString, stored);
    QCOMPARE(art::frameCount(sheet), frames);
    QCOMPARE(art::frameSize(sheet), size);
    // Stored frame by frame in true colour without alpha, in both renderings, and no frame more.
    for (int n = 0; n <= frames; ++n) {
        for (int scale : {1, 2}) {
            const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
            QImageReader reader(QStringLiteral(":/art/%1-%2%3.png").arg(stored).arg(n).arg(suffix));
            if (n == frames) {
                QVERIFY(!reader.canRead());
                continue;
            }
            QCOMPARE(reader.imageFormat(), QImage::Format_RGB32);
            QCOMPARE(reader.size(), size * scale);
        }
    }
    const QRgb ground = background(sheet);
    for (int n = 0; n < frames; ++n) {
        const QImage& f = pictures_.frame(sheet, n);
        QCOMPARE(f.size(), size);
        QVERIFY(!f.hasAlphaChannel());
        QCOMPARE(f.depth(), 32);
        // The bottom-left pixel is background, and so is the whole border of the frame's ground.
        QCOMPARE(f.pixel(0, size.height() - 1), ground);
        QCOMPARE(f.pixel(0, 0), ground);
        QCOMPARE(f.pixel(size.width() - 1, size.height() - 1), ground);
    }
}

void PicturesTest::figureExtents_data() {
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QRect>("extent");  // empty: nothing but background
    auto row = [](const char* name, Sheet s, int n, int l, int t, int r, int b) {
        QTest::newRow(name) << s << n << QRect(QPoint(l, t), QPoint(r, b));
    };
    row("mouse 0", Sheet::Mouse, 0, 2, 16, 141, 86);
    row("mouse 1", Sheet::Mouse, 1, 2, 17, 140, 84);
    row("mouse 2", Sheet::Mouse, 2, 17, 17, 157, 86);
    row("mouse 3", Sheet::Mouse, 3, 17, 17, 156, 84);
    QTest::newRow("mouse 4") << Sheet::Mouse << 4 << QRect();
    row("cheese 0", Sheet::Cheese, 0, 0, 2, 66, 60);
    row("cheese 1", Sheet::Cheese, 1, 1, 2, 66, 58);
    row("cheese 2", Sheet::Cheese, 2, 1, 2, 66, 58);
    row("cheese 3", Sheet::Cheese, 3, 4, 3, 66, 58);
    row("cheese 4", Sheet::Cheese, 4, 9, 2, 66, 58);
    row("cheese 5", Sheet::Cheese, 5, 15, 2, 66, 58);
    row("cheese 6", Sheet::Cheese, 6, 16, 7, 66, 58);
    row("cheese 7", Sheet::Cheese, 7, 17, 7, 66, 57);
    row("cheese 8", Sheet::Cheese, 8, 29, 7, 66, 52);
    row("cheese 9", Sheet::Cheese, 9, 38, 24, 66, 51);
    row("cheese 10", Sheet::Cheese, 10, 36, 36, 55, 46);
    for (int n = 0; n < 5; ++n)
        row(qPrintable(QStringLiteral("cat %1").arg(n)), Sheet::Cat, n, 2, 0, 248, 129);
}

void PicturesTest::figureExtents() {
    QFETCH(Sheet, sheet);
    QFETCH(int, frame);
    QFETCH(QRect, extent);
    const std::optional<QRect> got = figureExtent(pictures_.frame(sheet, frame));
    if (extent.isNull())
        QVERIFY2(!got, "the frame should be background only");
    else
        QCOMPARE(got.value_or(QRect()), extent);
}

void PicturesTest::catChangesOnlyItsEyes() {
    const QRect eyes(QPoint(24, 22), QPoint(96, 48));
    const QImage& asleep = pictures_.frame(Sheet::Cat, 0);
    for (int n = 1; n <= 3; ++n) {
        const QImage& f = pictures_.frame(Sheet::Cat, n);
        int changedInEyes = 0;
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x) {
                if (f.pixel(x, y) == asleep.pixel(x, y))
                    continue;
                QVERIFY2(eyes.contains(x, y),
                         qPrintable(QStringLiteral("frame %1 changes %2,%3").arg(n).arg(x).arg(y)));
                ++changedInEyes;
            }
        QVERIFY(changedInEyes > 50);
    }
    // The catch: same cat with the grey mouse under its chin, so grey fur appears.
    const QImage& caught = pictures_.frame(Sheet::Cat, 4);
    int grey = 0;
    for (int y = 80; y < 130; ++y)
        for (int x = 20; x < 110; ++x) {
            const QColor c = caught.pixelColor(x, y);
            grey += (c.saturation() < 40 && c.value() > 90 && c.value() < 230) ? 1 : 0;
        }
    QVERIFY2(grey > 100, "the caught mouse should show under the chin");
}

void PicturesTest::cheeseIsEatenFromTheLeftInPlace() {
    auto area = [](const QImage& f) {
        int n = 0;
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x)
                n += f.pixel(x, y) != kCheeseGround ? 1 : 0;
        return n;
    };
    const QImage& whole = pictures_.frame(Sheet::Cheese, 0);
    int lastArea = area(whole) + 1;
    int lastLeft = 0;
    for (int n = 0; n <= 10; ++n) {
        const QImage& f = pictures_.frame(Sheet::Cheese, n);
        const int a = area(f);
        QVERIFY2(a < lastArea, qPrintable(QStringLiteral("frame %1 should hold less cheese").arg(n)));
        lastArea = a;
        if (n == 10)
            break;
        const QRect e = figureExtent(f).value();
        QVERIFY(e.left() >= lastLeft);
        lastLeft = e.left();
        // The right side of the slab stays exactly where it was.
        for (int y = 34; y <= 44; ++y)
            for (int x = 60; x <= 66; ++x)
                QVERIFY2(f.pixel(x, y) == whole.pixel(x, y),
                         qPrintable(QStringLiteral("frame %1 moved at %2,%3").arg(n).arg(x).arg(y)));
    }
}

void PicturesTest::keyedFramesHideExactlyTheKey() {
    // A small frame: its key, a colour one level off, and the key again inside the figure.
    QImage fixture(3, 2, QImage::Format_RGB32);
    fixture.setPixel(0, 0, qRgb(255, 255, 215));
    fixture.setPixel(1, 0, qRgb(255, 255, 214));
    fixture.setPixel(2, 0, qRgb(40, 30, 20));
    fixture.setPixel(0, 1, qRgb(255, 255, 214));
    fixture.setPixel(1, 1, qRgb(254, 255, 214));
    fixture.setPixel(2, 1, qRgb(255, 254, 214));
    const QImage keyed = art::keyOut(fixture);
    QCOMPARE(keyed.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(qAlpha(keyed.pixel(0, 1)), 0);
    QCOMPARE(qAlpha(keyed.pixel(1, 0)), 0);
    QCOMPARE(keyed.pixel(0, 0), qRgb(255, 255, 215));
    QCOMPARE(keyed.pixel(2, 0), qRgb(40, 30, 20));
    QCOMPARE(keyed.pixel(1, 1), qRgb(254, 255, 214));
    QCOMPARE(keyed.pixel(2, 1), qRgb(255, 254, 214));
    QVERIFY(art::keyOut(QImage()).isNull());

    QImage large = fixture.scaled(6, 4);
    large.setDevicePixelRatio(2);
    QCOMPARE(art::keyOut(large).devicePixelRatio(), 2.0);

    for (qreal ratio : {1.0, 2.0})
        for (Sheet s : {Sheet::Mouse, Sheet::Cheese, Sheet::Cat})
            for (int n = 0; n < art::frameCount(s); ++n) {
                const QImage& f = pictures_.frame(s, n, ratio);
                const QImage& k = pictures_.keyedFrame(s, n, ratio);
                QCOMPARE(k.size(), f.size());
                QCOMPARE(k.devicePixelRatio(), f.devicePixelRatio());
                QCOMPARE(k.format(), QImage::Format_ARGB32_Premultiplied);
                for (int y = 0; y < f.height(); ++y)
                    for (int x = 0; x < f.width(); ++x) {
                        if (f.pixel(x, y) == background(s))
                            QCOMPARE(k.pixel(x, y), 0u);
                        else
                            QCOMPARE(k.pixel(x, y), f.pixel(x, y));  // opaque, colour untouched
                    }
            }
}

// Every picture and every frame, for the tests of the rendering in twice the size.
void PicturesTest::sharpRenderings_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<int>("frame");  // negative for a single picture
    for (const char* n : {"IZBA", "M1", "M2", "N1", "N2"})
        QTest::newRow(n) << n << Sheet::Mouse << -1;
    for (auto [sheet, name] :
         {std::pair{Sheet::Mouse, "mouse"}, std::pair{Sheet::Cheese, "cheese"}, std::pair{Sheet::Cat, "cat"}})
        for (int n = 0; n < art::frameCount(sheet); ++n)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(n))) << name << sheet << n;
}

void PicturesTest::sharpRenderings() {
    QFETCH(QString, name);
    QFETCH(Sheet, sheet);
    QFETCH(int, frame);
    const QImage& plain = pictureOf(pictures_, name, sheet, frame, 1.0);
    const QImage& sharp = pictureOf(pictures_, name, sheet, frame, 2.0);
    QCOMPARE(plain.devicePixelRatio(), 1.0);
    QCOMPARE(sharp.size(), plain.size() * 2);
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(plain.size()));
    // Every ratio above 1 gets the same large rendering, the others the game's own size.
    for (qreal ratio : {1.25, 1.5, 3.0})
        QCOMPARE(&pictureOf(pictures_, name, sheet, frame, ratio), &sharp);
    for (qreal ratio : {0.5, 1.0})
        QCOMPARE(&pictureOf(pictures_, name, sheet, frame, ratio), &plain);
    if (frame < 0)
        return;

    // A frame as the sprites draw it: logical size as the sheet says, true colour, its key at the
    // bottom left, and the figure where it stands in the small frame, to within a pixel.
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(art::frameSize(sheet)));
    QCOMPARE(sharp.format(), QImage::Format_RGB32);
    QCOMPARE(sharp.pixel(0, sharp.height() - 1), background(sheet));
    const std::optional<QRect> small = figureExtent(plain);
    const std::optional<QRect> large = figureExtent(sharp);
    QCOMPARE(large.has_value(), small.has_value());
    if (!small)
        return;
    const QRect halved(QPoint(large->left() / 2, large->top() / 2), QPoint(large->right() / 2, large->bottom() / 2));
    for (auto [got, want] : {std::pair{halved.left(), small->left()}, std::pair{halved.top(), small->top()},
                             std::pair{halved.right(), small->right()}, std::pair{halved.bottom(), small->bottom()}})
        QVERIFY2(std::abs(got - want) <= 1, qPrintable(QStringLiteral("figure edge at %1, not %2").arg(got).arg(want)));
}

void PicturesTest::sharpRenderingsAreDrawnAnew_data() { sharpRenderings_data(); }

// The large rendering is the drawing done again in twice the size, not the small one enlarged:
// its edges fall between the doubled pixels, and they stay as steep as in the small one.
void PicturesTest::sharpRenderingsAreDrawnAnew() {
    QFETCH(QString, name);
    QFETCH(Sheet, sheet);
    QFETCH(int, frame);
    const QImage plain = pictureOf(pictures_, name, sheet, frame, 1.0).convertToFormat(QImage::Format_RGB32);
    const QImage sharp = pictureOf(pictures_, name, sheet, frame, 2.0);
    if (!figureExtent(plain) && frame >= 0) {
        QVERIFY(!figureExtent(sharp));  // a frame of background only stays so
        return;
    }
    int edges = 0;  // pixels of the small picture whose right or lower neighbour differs
    for (int y = 0; y + 1 < plain.height(); ++y)
        for (int x = 0; x + 1 < plain.width(); ++x)
            edges += (plain.pixel(x, y) != plain.pixel(x + 1, y) || plain.pixel(x, y) != plain.pixel(x, y + 1)) ? 1 : 0;
    const int mixed = mixedBlocks(sharp);
    QVERIFY2(mixed > edges / 4, qPrintable(QStringLiteral("%1 mixed blocks for %2 edge pixels").arg(mixed).arg(edges)));
    QVERIFY2(sharp != plain.scaled(plain.size() * 2), "enlarged pixel by pixel");

    const double base = stepEnergy(plain);
    const double ratio = stepEnergy(sharp) / base;
    QVERIFY2(ratio > 1.5, qPrintable(QStringLiteral("step energy only %1 times the small one's").arg(ratio)));
    // The measure tells an enlargement: the small picture enlarged smoothly falls well short.
    const double smooth = stepEnergy(plain.scaled(plain.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QVERIFY2(smooth / base < 1.5, qPrintable(QStringLiteral("a smooth enlargement reaches %1").arg(smooth / base)));
}

void PicturesTest::unknownNamesAndFramesFail() {
    // Among them the names of a stored frame and of the icon, which are compiled in but are no picture.
    for (const char* name : {"", "izba", "IZBA ", "M3", "mouse", "mouse-0", "MAINICON", "../IZBA"}) {
        try {
            pictures_.picture(name);
            QFAIL(qPrintable(QStringLiteral("no error for \"%1\"").arg(name)));
        } catch (const art::ResourceError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Resource %1 not found").arg(name));
        }
    }
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, pictures_.frame(Sheet::Cheese, 11));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, pictures_.frame(Sheet::Mouse, 5));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, pictures_.keyedFrame(Sheet::Cat, 5));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, pictures_.frame(Sheet::Cat, -1));
    QCOMPARE(pictures_.frame(Sheet::Cheese, 10).size(), QSize(68, 63));
}

void PicturesTest::picturesAreDecodedOnce() {
    const QImage* first = &pictures_.picture("IZBA");
    const qint64 key = first->cacheKey();
    QCOMPARE(&pictures_.picture("IZBA"), first);
    QCOMPARE(pictures_.picture("IZBA").cacheKey(), key);
    QCOMPARE(&pictures_.frame(Sheet::Mouse, 2), &pictures_.frame(Sheet::Mouse, 2));
    const QImage* keyed = &pictures_.keyedFrame(Sheet::Cat, 4);
    const qint64 keyedKey = keyed->cacheKey();
    QCOMPARE(&pictures_.keyedFrame(Sheet::Cat, 4), keyed);
    QCOMPARE(pictures_.keyedFrame(Sheet::Cat, 4).cacheKey(), keyedKey);
    // Keyed straight from the stored frame, it is the frame as drawn put through keyOut.
    QCOMPARE(*keyed, art::keyOut(pictures_.frame(Sheet::Cat, 4)));

    // A picture decoded for a single use is the same picture, but not the one kept.
    const QImage once = art::decodePicture("IZBA");
    QCOMPARE(once, *first);
    QVERIFY(once.cacheKey() != key);
    QCOMPARE(art::decodePicture("IZBA", 2.0), pictures_.picture("IZBA", 2.0));
    QVERIFY_THROWS_EXCEPTION(art::ResourceError, art::decodePicture("mouse-0"));
}

// Twice as large a frame is keyed at its first request and kept, and hasKeyedFrame says so, and
// only then: the window decodes every frame after its first paint by it. At the game's own size
// every frame is ready from the start, where the program holds it.
void PicturesTest::keyedFramesAreKeptOnceAskedFor() {
    namespace layout = core::layout;
    {
        art::Pictures fresh;
        QVERIFY(!fresh.hasKeyedFrame(Sheet::Cat, 4, 2.0));
        const QImage& keyed = fresh.keyedFrame(Sheet::Cat, 4, 2.0);
        QCOMPARE(keyed, art::keyOut(fresh.frame(Sheet::Cat, 4, 2.0)));
        QVERIFY(fresh.hasKeyedFrame(Sheet::Cat, 4, 2.0));
        QVERIFY(!fresh.hasKeyedFrame(Sheet::Cat, 3, 2.0));
        QVERIFY(!fresh.hasKeyedFrame(Sheet::Cat, 5, 2.0));
    }
    art::Pictures fresh;
    for (Sheet s : {Sheet::Mouse, Sheet::Cheese, Sheet::Cat})
        for (int n = 0; n < art::frameCount(s); ++n)
            QVERIFY(fresh.hasKeyedFrame(s, n));
    QVERIFY(!fresh.hasKeyedFrame(Sheet::Cat, 5));
    QVERIFY(!fresh.hasKeyedFrame(Sheet::Cat, -1));
    const QResource resource(QStringLiteral(":/ready/cat-4.ready"));
    QVERIFY(resource.isValid());
    QCOMPARE(fresh.keyedFrame(Sheet::Cat, 4).constBits(), resource.data() + 20);
    // Pixel for pixel in the form the window paints from.
    const auto painted = [](const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); };
    for (const qreal ratio : {1.0, 2.0})
        QCOMPARE(painted(art::cutOutHut(ratio)),
                 painted(art::cutOut(art::decodePicture("IZBA", ratio), layout::kOutlineKeyColour,
                                     layout::kOutlineTolerance)));
}

// The hut the window paints at its own size is compiled in ready to paint, one byte a pixel with
// its colour table: exactly what cutting the stored picture makes, the cut-away entries
// transparent, used where it lies in the program.
void PicturesTest::theHutIsReadyToPaintAtItsOwnSize() {
    namespace layout = core::layout;
    const QImage hut = art::cutOutHut();
    QCOMPARE(hut.format(), QImage::Format_Indexed8);
    const QImage cut = art::cutOut(art::decodePicture("IZBA"), layout::kOutlineKeyColour, layout::kOutlineTolerance);
    QCOMPARE(hut.colorTable(), cut.colorTable());
    QCOMPARE(hut, cut);             // each pixel's colour, through the tables
    QCOMPARE(hut.pixel(0, 0), 0u);  // the ground's corner is cut away
    const QResource resource(QStringLiteral(":/ready/IZBA.ready"));
    QVERIFY(resource.isValid());
    QCOMPARE(hut.constBits(), resource.data() + 20 + 256 * 4);  // after the header and the table
    QCOMPARE(art::cutOutHut().constBits(), hut.constBits());    // asked again, nothing is made anew
}

void PicturesTest::hutOutlineCutsOnlyTheWhiteGround() {
    const QImage& hut = pictures_.picture("IZBA");
    for (int y = 0; y < hut.height(); ++y)
        for (int x = 0; x < hut.width(); ++x) {
            const QRgb c = hut.pixel(x, y);
            if (cutByOutline(c) && c != kWhite)
                QFAIL(qPrintable(QStringLiteral("%1,%2 is cut but not pure white").arg(x).arg(y)));
            const bool border = x <= 14 || x >= 842 || y >= 651;
            if (border && c != kWhite)
                QFAIL(qPrintable(QStringLiteral("%1,%2 should be white ground").arg(x).arg(y)));
        }
    for (int y = 478; y <= 636; ++y)
        for (int x = 218; x <= 727; ++x)
            if (hut.pixel(x, y) != kWall)
                QFAIL(qPrintable(QStringLiteral("the lower wall is not flat brown at %1,%2").arg(x).arg(y)));
}

void PicturesTest::hutHasAGreyRimOfItsWidth() {
    const QImage& hut = pictures_.picture("IZBA");
    const int w = hut.width(), h = hut.height();
    const auto at = [w](int x, int y) { return pixelIndex(w, x, y); };
    std::vector<bool> house(pixelCount(w, h)), kept(pixelCount(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = hut.pixel(x, y);
            kept[at(x, y)] = !cutByOutline(c);
            house[at(x, y)] = !cutByOutline(c) && c != kHalo;
        }
    // Everything kept that touches the ground is rim grey: the outline is the rim's outer edge.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!kept[at(x, y)])
                continue;
            const bool touches = (x > 0 && !kept[at(x - 1, y)]) || (x + 1 < w && !kept[at(x + 1, y)]) ||
                                 (y > 0 && !kept[at(x, y - 1)]) || (y + 1 < h && !kept[at(x, y + 1)]);
            if (touches && hut.pixel(x, y) != kHalo)
                QFAIL(qPrintable(QStringLiteral("%1,%2 borders the ground but is not rim grey").arg(x).arg(y)));
        }
    // At least 7 pixels of rim between hut and ground, and never more than 23.
    const std::vector<bool> near7 = within(house, w, h, 7);
    const std::vector<bool> near23 = within(house, w, h, 23);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = at(x, y);
            if (near7[i] && !kept[i])
                QFAIL(qPrintable(QStringLiteral("ground at %1,%2 lies within 7 px of the hut").arg(x).arg(y)));
            if (kept[i] && !near23[i])
                QFAIL(qPrintable(QStringLiteral("rim at %1,%2 lies over 23 px from the hut").arg(x).arg(y)));
        }
}

void PicturesTest::hutCarriesTheWindowLayout_data() {
    namespace layout = core::layout;
    const auto figureAt = [](int left, int top, Sheet sheet) {
        return QRect(QPoint(left, top), art::frameSize(sheet));
    };
    const QRect mouseHome = figureAt(layout::kMouseHome.x, layout::kMouseHome.y, Sheet::Mouse);
    // Every place the mouse passes on its run to the cheese and back.
    const std::vector<core::MouseStep> runOut = core::mouseRunOut(layout::kMouseHome.x, 0);
    std::vector<core::MouseStep> run = runOut;
    for (const core::MouseStep& step : core::mouseRunBack(runOut.back().left, 0))
        run.push_back(step);
    QRect band = mouseHome;
    for (const core::MouseStep& step : run)
        band = band.united(figureAt(step.left, step.top, Sheet::Mouse));

    QTest::addColumn<QRect>("rect");
    QTest::newRow("help button") << toQRect(layout::kHelpButton);
    QTest::newRow("word label") << toQRect(layout::kWordLabel);
    QTest::newRow("cat at home") << figureAt(layout::kCatHome.x, layout::kCatHome.y, Sheet::Cat);
    QTest::newRow("mouse at home") << mouseHome;
    QTest::newRow("mouse at the cheese") << figureAt(runOut.back().left, runOut.back().top, Sheet::Mouse);
    QTest::newRow("mouse on its run") << band;
    QTest::newRow("cheese at home") << figureAt(layout::kCheeseHome.x, layout::kCheeseHome.y, Sheet::Cheese);
    QTest::newRow("keyboard") << toQRect(layout::kKeyboard);
    QTest::newRow("new word button") << toQRect(layout::kNewWordButton);
}

void PicturesTest::hutCarriesTheWindowLayout() {
    QFETCH(QRect, rect);
    QCOMPARE(cutPixels(pictures_.picture("IZBA"), rect), 0);
    QCOMPARE(cutPixels(pictures_.picture("IZBA", 2.0), QRect(rect.topLeft() * 2, rect.size() * 2)), 0);
}

// The outline follows the roof: above the right roof board the white ground, cut away, reaches
// down to the height of the word label. A strip of the label's size moved up and to the right,
// to (336, 192), runs past the board into it for well over a twentieth of its area; that is why
// the word label stands lower and further left, where it lies wholly on the hut. This catches a
// hut whose outline no longer slopes with its roof there, e.g. one kept as a plain block.
void PicturesTest::outlineFollowsTheRightRoofSlope() {
    const QSize label = toQRect(core::layout::kWordLabel).size();
    const QRect beyondTheRoof(QPoint(336, 192), label);
    const int cut = cutPixels(pictures_.picture("IZBA"), beyondTheRoof);
    QVERIFY2(cut > label.width() * label.height() / 20, qPrintable(QStringLiteral("only %1 pixels cut").arg(cut)));
}

// The large hut keeps the cut rule of the small one, so the window's outline can be made from
// it: what the outline cuts is the pure white ground, the ground is met by the grey rim, and
// the lower wall is flat brown.
void PicturesTest::sharpHutCutsOnlyItsWhiteGround() {
    const QImage& hut = pictures_.picture("IZBA", 2.0);
    const int w = hut.width(), h = hut.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = hut.pixel(x, y);
            if (cutByOutline(c) && c != kWhite)
                QFAIL(qPrintable(QStringLiteral("%1,%2 is cut but not pure white").arg(x).arg(y)));
            const bool border = x <= 29 || x >= 1686 || y >= 1302;
            if (border && c != kWhite)
                QFAIL(qPrintable(QStringLiteral("%1,%2 should be white ground").arg(x).arg(y)));
            const bool touchesGround =
                !cutByOutline(c) &&
                ((x > 0 && cutByOutline(hut.pixel(x - 1, y))) || (x + 1 < w && cutByOutline(hut.pixel(x + 1, y))) ||
                 (y > 0 && cutByOutline(hut.pixel(x, y - 1))) || (y + 1 < h && cutByOutline(hut.pixel(x, y + 1))));
            if (touchesGround && c != kHalo)
                QFAIL(qPrintable(QStringLiteral("%1,%2 borders the ground but is not rim grey").arg(x).arg(y)));
        }
    for (int y = 2 * 478; y <= 2 * 636 + 1; ++y)
        for (int x = 2 * 218; x <= 2 * 727 + 1; ++x)
            if (hut.pixel(x, y) != kWall)
                QFAIL(qPrintable(QStringLiteral("the lower wall is not flat brown at %1,%2").arg(x).arg(y)));
}

// Halved, the large hut's cut region is the small one's: a pixel of the small hut is cut when most
// of its four large pixels are. Where the two disagree it is only along the outline, a pixel
// that has a neighbour on the other side, and never on more than a small share of the outline.
void PicturesTest::sharpHutOutlineFollowsTheHutOutline() {
    const QImage& plain = pictures_.picture("IZBA");
    const QImage& sharp = pictures_.picture("IZBA", 2.0);
    const auto cut = [&](int x, int y) { return cutByOutline(plain.pixel(x, y)); };
    int outline = 0, differ = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            bool onOutline = false;
            for (QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
                const QPoint n = QPoint(x, y) + d;
                onOutline = onOutline || (plain.rect().contains(n) && cut(n.x(), n.y()) != cut(x, y));
            }
            outline += onOutline ? 1 : 0;
            int largeCut = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    largeCut += cutByOutline(sharp.pixel(2 * x + dx, 2 * y + dy)) ? 1 : 0;
            if ((largeCut >= 2) == cut(x, y))
                continue;
            ++differ;
            if (!onOutline)
                QFAIL(qPrintable(QStringLiteral("%1,%2 is cut in one size only, away from the outline").arg(x).arg(y)));
        }
    QVERIFY(outline > 2000);
    QVERIFY2(differ * 10 < outline,
             qPrintable(QStringLiteral("%1 of %2 outline pixels differ").arg(differ).arg(outline)));
}

void PicturesTest::creditPicturesAreOnWhite() {
    for (auto [normal, hover] : {std::pair{"M1", "M2"}, std::pair{"N1", "N2"}}) {
        const QImage& a = pictures_.picture(normal);
        const QImage& b = pictures_.picture(hover);
        int white = 0, differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                white += a.pixel(x, y) == kWhite ? 1 : 0;
                differ += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
            }
        for (const QImage* img : {&a, &b})
            for (QPoint corner : {QPoint(0, 0), QPoint(149, 0), QPoint(0, 99)})
                QCOMPARE(img->pixel(corner), kWhite);
        QVERIFY2(white > a.width() * a.height() / 4, normal);
        QVERIFY2(white < a.width() * a.height() * 9 / 10, normal);
        // The hover look is the same picture with a small change.
        QVERIFY2(differ > 20 && differ < a.width() * a.height() / 5, hover);
    }
}

void PicturesTest::iconInEverySize() {
    const QImage icon = art::windowIcon().pixmap(48).toImage();
    QCOMPARE(icon.size(), QSize(48, 48));
    QVERIFY(icon.hasAlphaChannel());
    int clear = 0, solid = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const int a = qAlpha(icon.pixel(x, y));
            QVERIFY2(a == 0 || a == 255, "alpha is only 0 or 255");
            (a == 0 ? clear : solid)++;
        }
    QVERIFY(clear > 200 && solid > 800);

    // A window is shown by the small sizes only; the large ones are the installed theme's.
    const QList<QSize> windowSizes = art::windowIcon().availableSizes();
    QCOMPARE(windowSizes.size(), 6);
    for (int n : {16, 22, 24, 32, 48, 64})
        QVERIFY2(windowSizes.contains(QSize(n, n)), qPrintable(QString::number(n)));
    QCOMPARE(art::windowIcon().pixmap(48).toImage(), art::appIcon().pixmap(48).toImage());
    const QList<QSize> sizes = art::appIcon().availableSizes();
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QVERIFY2(sizes.contains(QSize(n, n)), qPrintable(QString::number(n)));
        const QImage desktop(QStringLiteral(SYROKOT_ICON_DIR "/%1x%1/apps/syrokot.png").arg(n));
        QCOMPARE(desktop.size(), QSize(n, n));
        // The program's own pictures are the installed ones, the small ones held ready to paint.
        QCOMPARE(art::appIcon().pixmap(n).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 desktop.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    QFile svg(QStringLiteral(SYROKOT_ICON_DIR "/scalable/apps/syrokot.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    int polygons = 0;
    bool root = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (root) {
            QCOMPARE(xml.name().toString(), QStringLiteral("svg"));
            QCOMPARE(xml.attributes().value(QStringLiteral("viewBox")).toString(), QStringLiteral("0 0 48 48"));
            root = false;
        }
        polygons += xml.name() == QStringLiteral("polygon") ? 1 : 0;
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(polygons > 5);
}

void PicturesTest::fontsAreSubstituted() {
    art::installFontSubstitutions();
    // Qt keeps substitutes in lower case.
    QCOMPARE(QFont::substitute(QStringLiteral("MS Sans Serif")), QStringLiteral("liberation sans"));
    QCOMPARE(QFont::substitute(QStringLiteral("Times New Roman")), QStringLiteral("liberation serif"));
    bool bookmanInstalled = false;
    for (const QString& f : QFontDatabase::families())
        bookmanInstalled = bookmanInstalled || f.contains(QLatin1String("Bookman"), Qt::CaseInsensitive);
    const QString bookman = QFont::substitute(QStringLiteral("Bookman Old Style"));
    if (bookmanInstalled) {
        QVERIFY2(bookman.contains(QLatin1String("bookman")), qPrintable(bookman));
        QVERIFY(QFontInfo(QFont(QStringLiteral("Bookman Old Style"))).family().contains(QLatin1String("Bookman")));
    } else {
        QCOMPARE(bookman, QStringLiteral("liberation serif"));
    }
    QCOMPARE(QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family(), QStringLiteral("Liberation Sans"));
}

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
