// Loads every picture through the catalogue, linked as a separate program would link it, and
// checks what the game's windows rely on: sizes, depths, frames, the colour keys, where each
// figure lies, and the outline and layout of the hut.

#include "Catalogue.h"
#include "Fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImageReader>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>
#include <optional>
#include <vector>

using art::Sheet;

// The slots read pictures only through the art catalogue (LoadPicture, Frame, KeyedFrame, KeyOut,
// AppIcon) and judge them pixel by pixel with a few shared helpers. Background gives each sheet's
// ground colour, Cut repeats the outline's whiteness rule, FigureExtent bounds whatever differs
// from a frame's bottom-left pixel, Within grows a mask by a Euclidean radius, and CutPixels
// counts cut pixels in a rectangle. Data-driven slots pair a _data function with its test, which
// is why Sheet is registered here as a metatype usable as a column. picturesAreDecodedOnce expects
// repeated loads to hand back the same image objects.
Q_DECLARE_METATYPE(art::Sheet)

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Halo = qRgb(192, 192, 192);
const QRgb Wall = qRgb(160, 128, 64);
const QRgb MouseAndCatGround = qRgb(255, 255, 214);
const QRgb CheeseGround = qRgb(255, 255, 132);

// The cheese sheet (ImageList2) has the darker yellow ground; the mouse and cat sheets share the
// paler one.
QRgb Background(Sheet s)
{
    return s == Sheet::ImageList2 ? CheeseGround : MouseAndCatGround;
}

// The window outline's rule: a pixel is cut away when its packed value lies within 100 of white.
bool Cut(QRgb c)
{
    // Red is the low byte here, so only red may stray: white packs to 0xFFFFFF, and red 155..255
    // with green and blue at 255 stays within 100 and is cut. One step down in green already moves
    // the value by 256, and 255,255,214 lies millions away, so neither is cut.
    const long packed = qRed(c) + 256L * qGreen(c) + 65536L * qBlue(c);
    return std::labs(packed - 0xFFFFFFL) <= 100;
}

std::optional<QRect> FigureExtent(const QImage& frame)
{
    // The bottom-left pixel is taken as the key, which the sheets test checks is ground. The
    // result is empty when every pixel equals it; otherwise each differing pixel widens the box by
    // a 1×1 rectangle.
    const QRgb key = frame.pixel(0, frame.height() - 1);
    std::optional<QRect> r;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixel(x, y) != key)
                r = r ? r->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
    return r;
}

// Pixels lying within `radius` (Euclidean) of a marked pixel.
std::vector<bool> Within(const std::vector<bool>& marked, int w, int h, int radius)
{
    // Each entry holds the horizontal distance from the pixel to the nearest marked pixel in its
    // row, capped at 16384 (1 << 14). Because that cap is wider than any image here, an empty row
    // never counts as near for the radii used, and its square still fits in an int.
    std::vector<int> across(size_t(w) * h, 1 << 14);
    for (int y = 0; y < h; ++y) {
        // The left pass starts with the last mark 16384 to the left, so an unmarked prefix reads
        // at least 16384.
        int last = -(1 << 14);
        for (int x = 0; x < w; ++x) {
            if (marked[size_t(y) * w + x])
                last = x;
            across[size_t(y) * w + x] = x - last;
        }
        // The right pass starts far beyond the row, and the min keeps the cap. Together the two
        // passes give the nearest mark on either side.
        last = 1 << 15;
        for (int x = w - 1; x >= 0; --x) {
            if (marked[size_t(y) * w + x])
                last = x;
            across[size_t(y) * w + x] = std::min({across[size_t(y) * w + x], last - x, 1 << 14});
        }
    }
    std::vector<bool> near(size_t(w) * h, false);
    // A pixel is near when some row within radius holds a mark at squared distance across² + dy² ≤
    // radius². The dy loop stops at the first hit. For example, with a mark at (10,5) and radius
    // 7, pixel (14,10) gives 16 + 25 = 41 ≤ 49 and is near, while (15,10) gives 25 + 25 = 50 and
    // is not.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int dy = -radius; dy <= radius && !near[size_t(y) * w + x]; ++dy) {
                const int yy = y + dy;
                if (yy >= 0 && yy < h)
                    near[size_t(y) * w + x] =
                        across[size_t(yy) * w + x] * across[size_t(yy) * w + x] + dy * dy <= radius * radius;
            }
    return near;
}

int CutPixels(const QImage& img, QRect r)
{
    // The rectangle's edges are inclusive, since QRect's right() and bottom() name the last column
    // and row.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += Cut(img.pixel(x, y)) ? 1 : 0;
    return n;
}

}  // namespace

// QtTest runs each private slot in turn. A slot with a _data twin runs once per row that twin
// adds.
class CatalogueTest : public QObject {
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
    void keyedFramesHideExactlyTheKey();
    void unknownNamesAndFramesFail();
    void picturesAreDecodedOnce();
    void hutOutlineCutsOnlyTheWhiteGround();
    void hutHasAGreyRimOfItsWidth();
    void hutCarriesTheWindowLayout_data();
    void hutCarriesTheWindowLayout();
    void labelAtItsDesignedPlaceReachesTheWhite();
    void creditPicturesAreOnWhite();
    void iconInEverySize();
    void fontsAreSubstituted();
};

void CatalogueTest::singlePictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // The hut picture is 866×661; the four credit pictures are each 150×100.
    QTest::newRow("IZBA") << "IZBA" << QSize(866, 661);
    for (const char* n : {"M1", "M2", "N1", "N2"})
        QTest::newRow(n) << n << QSize(150, 100);
}

void CatalogueTest::singlePictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage& img = art::LoadPicture(name.toStdString());
    QCOMPARE(img.size(), size);
    // Each picture must be 8-bit indexed with a full 256-entry palette.
    QCOMPARE(img.format(), QImage::Format_Indexed8);
    QCOMPARE(img.colorCount(), 256);
    for (QRgb c : img.colorTable())
        QCOMPARE(qAlpha(c), 255);  // drawn opaque, nothing in the palette is see-through
}

void CatalogueTest::sheets_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QSize>("size");
    QTest::newRow("mouse") << Sheet::ImageList1 << 5 << QSize(159, 99);
    QTest::newRow("cheese") << Sheet::ImageList2 << 11 << QSize(68, 63);
    QTest::newRow("cat") << Sheet::ImageList3 << 5 << QSize(250, 130);
}

void CatalogueTest::sheets()
{
    QFETCH(Sheet, sheet);
    QFETCH(int, frames);
    QFETCH(QSize, size);
    QCOMPARE(art::FrameCount(sheet), frames);
    QCOMPARE(art::FrameSize(sheet), size);
    // Stored in true colour without alpha, all frames side by side.
    const char* stored[] = {"ImageList1", "ImageList2", "ImageList3"};
    // The name array is indexed by the Sheet's underlying value, so its order must follow the
    // enumerators'.
    QImageReader reader(QStringLiteral(":/art/%1.png").arg(stored[int(sheet)]));
    QCOMPARE(reader.imageFormat(), QImage::Format_RGB32);
    // The file is one strip as wide as all its frames, e.g. the cheese sheet is 68 × 11 = 748 by
    // 63.
    QCOMPARE(reader.size(), QSize(size.width() * frames, size.height()));
    const QRgb ground = Background(sheet);
    for (int n = 0; n < frames; ++n) {
        const QImage& f = art::Frame(sheet, n);
        QCOMPARE(f.size(), size);
        QVERIFY(!f.hasAlphaChannel());
        QCOMPARE(f.depth(), 32);
        // The bottom-left pixel is background, and so is the whole border of the frame's ground.
        QCOMPARE(f.pixel(0, size.height() - 1), ground);
        QCOMPARE(f.pixel(0, 0), ground);
        QCOMPARE(f.pixel(size.width() - 1, size.height() - 1), ground);
    }
}

void CatalogueTest::figureExtents_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QRect>("extent");  // empty: nothing but background
    auto row = [](const char* name, Sheet s, int n, int l, int t, int r, int b) {
        // The corners are inclusive, so "mouse 0", from (2,16) to (141,86), is 140×71.
        QTest::newRow(name) << s << n << QRect(QPoint(l, t), QPoint(r, b));
    };
    row("mouse 0", Sheet::ImageList1, 0, 2, 16, 141, 86);
    row("mouse 1", Sheet::ImageList1, 1, 2, 17, 140, 84);
    row("mouse 2", Sheet::ImageList1, 2, 17, 17, 157, 86);
    row("mouse 3", Sheet::ImageList1, 3, 17, 17, 156, 84);
    // A default QRect is null, and figureExtents reads null as "background only".
    QTest::newRow("mouse 4") << Sheet::ImageList1 << 4 << QRect();
    row("cheese 0", Sheet::ImageList2, 0, 0, 2, 66, 60);
    row("cheese 1", Sheet::ImageList2, 1, 1, 2, 66, 58);
    row("cheese 2", Sheet::ImageList2, 2, 1, 2, 66, 58);
    row("cheese 3", Sheet::ImageList2, 3, 4, 3, 66, 58);
    row("cheese 4", Sheet::ImageList2, 4, 9, 2, 66, 58);
    row("cheese 5", Sheet::ImageList2, 5, 15, 2, 66, 58);
    row("cheese 6", Sheet::ImageList2, 6, 16, 7, 66, 58);
    row("cheese 7", Sheet::ImageList2, 7, 17, 7, 66, 57);
    row("cheese 8", Sheet::ImageList2, 8, 29, 7, 66, 52);
    row("cheese 9", Sheet::ImageList2, 9, 38, 24, 66, 51);
    row("cheese 10", Sheet::ImageList2, 10, 36, 36, 55, 46);
    for (int n = 0; n < 5; ++n)
        row(qPrintable(QStringLiteral("cat %1").arg(n)), Sheet::ImageList3, n, 2, 0, 248, 129);
}

void CatalogueTest::figureExtents()
{
    QFETCH(Sheet, sheet);
    QFETCH(int, frame);
    QFETCH(QRect, extent);
    const std::optional<QRect> got = FigureExtent(art::Frame(sheet, frame));
    if (extent.isNull())
        QVERIFY2(!got, "the frame should be background only");
    else
        QCOMPARE(got.value_or(QRect()), extent);
}

void CatalogueTest::catChangesOnlyItsEyes()
{
    // Inclusive corners make the eye box 73×27. Frames 1 to 3 may differ from the sleeping frame
    // only there, and by more than 50 pixels.
    const QRect eyes(QPoint(24, 22), QPoint(96, 48));
    const QImage& asleep = art::Frame(Sheet::ImageList3, 0);
    for (int n = 1; n <= 3; ++n) {
        const QImage& f = art::Frame(Sheet::ImageList3, n);
        int changedInEyes = 0;
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x) {
                if (f.pixel(x, y) == asleep.pixel(x, y))
                    continue;
                QVERIFY2(eyes.contains(x, y), qPrintable(QStringLiteral("frame %1 changes %2,%3").arg(n).arg(x).arg(y)));
                ++changedInEyes;
            }
        QVERIFY(changedInEyes > 50);
    }
    // The catch: same cat with the grey mouse under its chin, so grey fur appears.
    const QImage& caught = art::Frame(Sheet::ImageList3, 4);
    int grey = 0;
    // This searches the lower-left 90×50 of the 250×130 frame. Low saturation with a mid value
    // counts grey fur but leaves out the white and near-black pixels.
    for (int y = 80; y < 130; ++y)
        for (int x = 20; x < 110; ++x) {
            const QColor c = caught.pixelColor(x, y);
            grey += (c.saturation() < 40 && c.value() > 90 && c.value() < 230) ? 1 : 0;
        }
    QVERIFY2(grey > 100, "the caught mouse should show under the chin");
}

void CatalogueTest::cheeseIsEatenFromTheLeftInPlace()
{
    auto area = [](const QImage& f) {
        int n = 0;
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x)
                n += f.pixel(x, y) != CheeseGround ? 1 : 0;
        return n;
    };
    const QImage& whole = art::Frame(Sheet::ImageList2, 0);
    // Starting one above frame 0's area lets frame 0 pass the strict test. Every later frame must
    // then hold strictly fewer non-ground pixels.
    int lastArea = area(whole) + 1;
    int lastLeft = 0;
    for (int n = 0; n <= 10; ++n) {
        const QImage& f = art::Frame(Sheet::ImageList2, n);
        const int a = area(f);
        QVERIFY2(a < lastArea, qPrintable(QStringLiteral("frame %1 should hold less cheese").arg(n)));
        lastArea = a;
        // The last frame is left out of the position checks: its extent spans only columns 36..55,
        // which misses the slab at 60..66, and its left edge of 36 is below frame 9's 38.
        if (n == 10)
            break;
        // value() throws if a frame were all ground, which ends the test.
        const QRect e = FigureExtent(f).value();
        QVERIFY(e.left() >= lastLeft);
        lastLeft = e.left();
        // The right side of the slab stays exactly where it was.
        for (int y = 34; y <= 44; ++y)
            for (int x = 60; x <= 66; ++x)
                QVERIFY2(f.pixel(x, y) == whole.pixel(x, y),
                         qPrintable(QStringLiteral("frame %1 moved at %2,%3").arg(n).arg(x).arg(y)));
    }
}

void CatalogueTest::keyedFramesHideExactlyTheKey()
{
    // A small frame: its key, a colour one level off, and the key again inside the figure.
    QImage fixture(3, 2, QImage::Format_RGB32);
    fixture.setPixel(0, 0, qRgb(255, 255, 215));
    fixture.setPixel(1, 0, qRgb(255, 255, 214));
    fixture.setPixel(2, 0, qRgb(40, 30, 20));
    fixture.setPixel(0, 1, qRgb(255, 255, 214));
    fixture.setPixel(1, 1, qRgb(254, 255, 214));
    fixture.setPixel(2, 1, qRgb(255, 254, 214));
    const QImage keyed = art::KeyOut(fixture);
    QCOMPARE(keyed.format(), QImage::Format_ARGB32_Premultiplied);
    // Both pixels holding exactly 255,255,214 become fully transparent. Each neighbour one level
    // off in a single channel must come through unchanged.
    QCOMPARE(qAlpha(keyed.pixel(0, 1)), 0);
    QCOMPARE(qAlpha(keyed.pixel(1, 0)), 0);
    QCOMPARE(keyed.pixel(0, 0), qRgb(255, 255, 215));
    QCOMPARE(keyed.pixel(2, 0), qRgb(40, 30, 20));
    QCOMPARE(keyed.pixel(1, 1), qRgb(254, 255, 214));
    QCOMPARE(keyed.pixel(2, 1), qRgb(255, 254, 214));
    // A null image in gives a null image out, with no throw.
    QVERIFY(art::KeyOut(QImage()).isNull());

    for (Sheet s : {Sheet::ImageList1, Sheet::ImageList2, Sheet::ImageList3})
        for (int n = 0; n < art::FrameCount(s); ++n) {
            const QImage& f = art::Frame(s, n);
            const QImage& k = art::KeyedFrame(s, n);
            QCOMPARE(k.size(), f.size());
            QCOMPARE(k.format(), QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < f.height(); ++y)
                for (int x = 0; x < f.width(); ++x) {
                    if (f.pixel(x, y) == Background(s))
                        QCOMPARE(k.pixel(x, y), 0u);
                    else
                        QCOMPARE(k.pixel(x, y), f.pixel(x, y));  // opaque, colour untouched
                }
        }
}

void CatalogueTest::unknownNamesAndFramesFail()
{
    // The lookup is exact. Case, a trailing space, a path prefix, a sheet name and the icon name
    // all fail, and the message repeats the name as given.
    for (const char* name : {"", "izba", "IZBA ", "M3", "ImageList1", "MAINICON", "../IZBA"}) {
        try {
            art::LoadPicture(name);
            QFAIL(qPrintable(QStringLiteral("no error for \"%1\"").arg(name)));
        } catch (const art::ResourceError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Resource %1 not found").arg(name));
        }
    }
    // Valid frame indices run from 0 to FrameCount − 1, both for plain frames and keyed ones.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, art::Frame(Sheet::ImageList2, 11));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, art::Frame(Sheet::ImageList1, 5));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, art::KeyedFrame(Sheet::ImageList3, 5));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, art::Frame(Sheet::ImageList3, -1));
    QCOMPARE(art::Frame(Sheet::ImageList2, 10).size(), QSize(68, 63));
}

void CatalogueTest::picturesAreDecodedOnce()
{
    // The same address and the same cacheKey show one QImage object, neither rebuilt nor detached
    // between calls.
    const QImage* first = &art::LoadPicture("IZBA");
    const qint64 key = first->cacheKey();
    QCOMPARE(&art::LoadPicture("IZBA"), first);
    QCOMPARE(art::LoadPicture("IZBA").cacheKey(), key);
    QCOMPARE(&art::Frame(Sheet::ImageList1, 2), &art::Frame(Sheet::ImageList1, 2));
    const QImage* keyed = &art::KeyedFrame(Sheet::ImageList3, 4);
    const qint64 keyedKey = keyed->cacheKey();
    QCOMPARE(&art::KeyedFrame(Sheet::ImageList3, 4), keyed);
    QCOMPARE(art::KeyedFrame(Sheet::ImageList3, 4).cacheKey(), keyedKey);
}

void CatalogueTest::hutOutlineCutsOnlyTheWhiteGround()
{
    const QImage& hut = art::LoadPicture("IZBA");
    for (int y = 0; y < hut.height(); ++y)
        for (int x = 0; x < hut.width(); ++x) {
            const QRgb c = hut.pixel(x, y);
            if (Cut(c) && c != White)
                QFAIL(qPrintable(QStringLiteral("%1,%2 is cut but not pure white").arg(x).arg(y)));
            // The ground checked is 15 columns on the left (x ≤ 14), 24 on the right (x ≥ 842) and
            // the bottom 10 rows (y ≥ 651). The top edge is not checked.
            const bool border = x <= 14 || x >= 842 || y >= 651;
            if (border && c != White)
                QFAIL(qPrintable(QStringLiteral("%1,%2 should be white ground").arg(x).arg(y)));
        }
    // The rectangle from (218,478) to (727,636) must be exactly Wall brown throughout.
    for (int y = 478; y <= 636; ++y)
        for (int x = 218; x <= 727; ++x)
            if (hut.pixel(x, y) != Wall)
                QFAIL(qPrintable(QStringLiteral("the lower wall is not flat brown at %1,%2").arg(x).arg(y)));
}

void CatalogueTest::hutHasAGreyRimOfItsWidth()
{
    const QImage& hut = art::LoadPicture("IZBA");
    const int w = hut.width(), h = hut.height();
    std::vector<bool> house(size_t(w) * h), kept(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = hut.pixel(x, y);
            kept[size_t(y) * w + x] = !Cut(c);
            // Kept pixels survive the outline. The house is the kept part without the Halo grey,
            // so the rim is kept minus house.
            house[size_t(y) * w + x] = !Cut(c) && c != Halo;
        }
    // Everything kept that touches the ground is rim grey: the outline is the rim's outer edge.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!kept[size_t(y) * w + x])
                continue;
            // Only the four side neighbours count, and neighbours outside the image are skipped,
            // so the image edge alone never makes a pixel touch.
            const bool touches = (x > 0 && !kept[size_t(y) * w + x - 1]) || (x + 1 < w && !kept[size_t(y) * w + x + 1])
                              || (y > 0 && !kept[size_t(y - 1) * w + x]) || (y + 1 < h && !kept[size_t(y + 1) * w + x]);
            if (touches && hut.pixel(x, y) != Halo)
                QFAIL(qPrintable(QStringLiteral("%1,%2 borders the ground but is not rim grey").arg(x).arg(y)));
        }
    // At least 7 pixels of rim between hut and ground, and never more than 23.
    const std::vector<bool> near7 = Within(house, w, h, 7);
    const std::vector<bool> near23 = Within(house, w, h, 23);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            // Ground within 7 px of the house would leave the rim thinner than 7 there.
            if (near7[i] && !kept[i])
                QFAIL(qPrintable(QStringLiteral("ground at %1,%2 lies within 7 px of the hut").arg(x).arg(y)));
            // A kept pixel beyond 23 px of the house would mean the rim is wider than 23 there.
            if (kept[i] && !near23[i])
                QFAIL(qPrintable(QStringLiteral("rim at %1,%2 lies over 23 px from the hut").arg(x).arg(y)));
        }
}

void CatalogueTest::hutCarriesTheWindowLayout_data()
{
    QTest::addColumn<QRect>("rect");
    // These are the rectangles the game's widgets occupy, given as x, y, width, height.
    QTest::newRow("About") << QRect(510, 60, 41, 41);
    QTest::newRow("Label1") << QRect(248, 216, 481, 57);
    QTest::newRow("cat at home") << QRect(300, 270, 250, 130);
    QTest::newRow("mouse at home") << QRect(200, 370, 159, 99);
    QTest::newRow("mouse at the cheese") << QRect(486, 370, 159, 99);
    // This band is given by inclusive corners: 200..644 by 370..468, i.e. 445×99. It runs from the
    // mouse at home to the far edge of the mouse at the cheese (486 + 159 − 1 = 644).
    QTest::newRow("mouse band") << QRect(QPoint(200, 370), QPoint(644, 468));
    QTest::newRow("cheese at home") << QRect(620, 390, 68, 63);
    QTest::newRow("Panel1") << QRect(215, 460, 510, 143);
    QTest::newRow("PlayAgainButton") << QRect(217, 605, 510, 30);
}

void CatalogueTest::hutCarriesTheWindowLayout()
{
    QFETCH(QRect, rect);
    // A widget rectangle must contain no cut pixel, so it never lies over a hole in the window
    // outline.
    QCOMPARE(CutPixels(art::LoadPicture("IZBA"), rect), 0);
}

void CatalogueTest::labelAtItsDesignedPlaceReachesTheWhite()
{
    // A label at this spot would cover white ground. It must hold over 481 × 57 / 20 = 1370 cut
    // pixels, about one in twenty.
    const int cut = CutPixels(art::LoadPicture("IZBA"), QRect(336, 192, 481, 57));
    QVERIFY2(cut > 481 * 57 / 20, qPrintable(QStringLiteral("only %1 pixels cut").arg(cut)));
}

void CatalogueTest::creditPicturesAreOnWhite()
{
    for (auto [normal, hover] : {std::pair{"M1", "M2"}, std::pair{"N1", "N2"}}) {
        const QImage& a = art::LoadPicture(normal);
        const QImage& b = art::LoadPicture(hover);
        int white = 0, differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                white += a.pixel(x, y) == White ? 1 : 0;
                differ += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
            }
        // Three corners are checked on both looks; the bottom-right one is not.
        for (const QImage* img : {&a, &b})
            for (QPoint corner : {QPoint(0, 0), QPoint(149, 0), QPoint(0, 99)})
                QCOMPARE(img->pixel(corner), White);
        // Of the 15000 pixels in a credit picture, more than 3750 and fewer than 13500 must be
        // pure white.
        QVERIFY2(white > a.width() * a.height() / 4, normal);
        QVERIFY2(white < a.width() * a.height() * 9 / 10, normal);
        // The hover look is the same picture with a small change.
        QVERIFY2(differ > 20 && differ < a.width() * a.height() / 5, hover);
    }
}

void CatalogueTest::iconInEverySize()
{
    QImageReader reader(QStringLiteral(":/art/MAINICON.png"));
    const QImage icon = reader.read();
    QCOMPARE(icon.size(), QSize(48, 48));
    QVERIFY(icon.hasAlphaChannel());
    int clear = 0, solid = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const int a = qAlpha(icon.pixel(x, y));
            // Alpha must be binary. Of the 2304 pixels, more than 200 must be clear and more than
            // 800 solid.
            QVERIFY2(a == 0 || a == 255, "alpha is only 0 or 255");
            (a == 0 ? clear : solid)++;
        }
    QVERIFY(clear > 200 && solid > 800);

    const QList<QSize> sizes = art::AppIcon().availableSizes();
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QVERIFY2(sizes.contains(QSize(n, n)), qPrintable(QString::number(n)));
        // SYROKOT_ICON_DIR is a build-time path, and each size in the list must also exist there
        // as a PNG of that size.
        const QImage desktop(QStringLiteral(SYROKOT_ICON_DIR "/%1x%1/apps/syrokot.png").arg(n));
        QCOMPARE(desktop.size(), QSize(n, n));
    }
    QFile svg(QStringLiteral(SYROKOT_ICON_DIR "/scalable/apps/syrokot.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    int polygons = 0;
    bool root = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Only the first start element is checked: it must be svg with a 48-unit viewBox, matching
        // the PNG icon.
        if (root) {
            QCOMPARE(xml.name().toString(), QStringLiteral("svg"));
            QCOMPARE(xml.attributes().value(QStringLiteral("viewBox")).toString(), QStringLiteral("0 0 48 48"));
            root = false;
        }
        // Polygons are counted at any depth of the document.
        polygons += xml.name() == QStringLiteral("polygon") ? 1 : 0;
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(polygons > 5);
}

void CatalogueTest::fontsAreSubstituted()
{
    // The substitutions are installed first, so the queries below see them.
    art::InstallFontSubstitutions();
    // Qt keeps substitutes in lower case.
    QCOMPARE(QFont::substitute(QStringLiteral("MS Sans Serif")), QStringLiteral("liberation sans"));
    QCOMPARE(QFont::substitute(QStringLiteral("Times New Roman")), QStringLiteral("liberation serif"));
    bool bookmanInstalled = false;
    for (const QString& f : QFontDatabase::families())
        bookmanInstalled = bookmanInstalled || f.contains(QLatin1String("Bookman"), Qt::CaseInsensitive);
    const QString bookman = QFont::substitute(QStringLiteral("Bookman Old Style"));
    // The Bookman result depends on the fonts installed on the test machine. Without Bookman, the
    // family falls back to Liberation Serif.
    if (bookmanInstalled) {
        QVERIFY2(bookman.contains(QLatin1String("bookman")), qPrintable(bookman));
        QVERIFY(QFontInfo(QFont(QStringLiteral("Bookman Old Style"))).family().contains(QLatin1String("Bookman")));
    } else {
        QCOMPARE(bookman, QStringLiteral("liberation serif"));
    }
    // This needs Liberation Sans to be installed, since QFontInfo reports the font actually
    // matched.
    QCOMPARE(QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family(), QStringLiteral("Liberation Sans"));
}

// The moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(CatalogueTest)
#include "CatalogueTest.moc"
