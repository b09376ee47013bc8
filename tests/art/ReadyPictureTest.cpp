// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stored form of a picture ready to paint: what it keeps, and what it refuses to read.

#include "art/ReadyPicture.h"

#include <QtTest>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// A picture with every kind of pixel: opaque, half transparent and fully transparent.
QImage fixture() {
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(qRgba(200, 10, 30, 255));
    image.setPixel(1, 1, qRgba(90, 180, 60, 128));
    image.setPixel(4, 2, qRgba(0, 0, 0, 0));
    image.setPixel(0, 2, qRgba(255, 255, 255, 255));
    return image;
}

// The same picture by a table of its three colours and the transparent one, in rows of 5 bytes
// that a stored row pads to 8.
QImage indexedFixture() {
    return fixture().convertToFormat(QImage::Format_Indexed8, {qRgba(200, 10, 30, 255), qRgba(90, 180, 60, 128),
                                                               qRgba(0, 0, 0, 0), qRgba(255, 255, 255, 255)});
}

// The bytes as a vector of words, so that they start on a 32-bit boundary as compiled data does.
std::vector<std::uint32_t> aligned(const QByteArray& bytes) {
    std::vector<std::uint32_t> words((std::size_t(bytes.size()) + 3) / 4 + 1);
    std::memcpy(words.data(), bytes.constData(), std::size_t(bytes.size()));
    return words;
}

void setWord(QByteArray& bytes, int index, std::uint32_t value) {
    std::memcpy(bytes.data() + index * 4, &value, sizeof value);
}

}  // namespace

class ReadyPictureTest : public QObject {
    Q_OBJECT

private slots:
    void keepsThePictureAsPainted_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("storedBytes");
        QTest::addColumn<int>("rowsAt");
        QTest::newRow("true colour") << fixture() << 20 + 5 * 3 * 4 << 20;
        QTest::newRow("four colours") << indexedFixture() << 20 + 4 * 4 + 8 * 3 << 20 + 4 * 4;
    }

    void keepsThePictureAsPainted() {
        QFETCH(QImage, image);
        QFETCH(int, storedBytes);
        QFETCH(int, rowsAt);
        const QByteArray bytes = art::readyPictureBytes(image);
        QCOMPARE(bytes.size(), storedBytes);
        const std::vector<std::uint32_t> stored = aligned(bytes);
        const auto* data = reinterpret_cast<const uchar*>(stored.data());
        const QImage ready = art::readyPictureAt(data, bytes.size());
        QCOMPARE(ready.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 fixture().convertToFormat(QImage::Format_ARGB32_Premultiplied));
        if (image.format() == QImage::Format_Indexed8) {
            QCOMPARE(ready.format(), QImage::Format_Indexed8);
            QCOMPARE(ready.colorCount(), 256);
            QCOMPARE(ready.color(4), 0u);  // past the picture's own colours: transparent
        } else {
            QCOMPARE(ready.format(), QImage::Format_ARGB32_Premultiplied);
        }
        // Used where it lies, not copied.
        QCOMPARE(ready.constBits(), data + rowsAt);
    }

    void refusesWhatIsNotAReadyPicture_data() {
        QTest::addColumn<std::function<void(QByteArray&)>>("spoil");
        QTest::newRow("wrong mark") << std::function<void(QByteArray&)>([](QByteArray& b) { b[0] = 'P'; });
        QTest::newRow("a byte short") << std::function<void(QByteArray&)>([](QByteArray& b) { b.chop(1); });
        QTest::newRow("a byte over") << std::function<void(QByteArray&)>([](QByteArray& b) { b.append('\0'); });
        QTest::newRow("header only") << std::function<void(QByteArray&)>([](QByteArray& b) { b.truncate(20); });
        QTest::newRow("half a header") << std::function<void(QByteArray&)>([](QByteArray& b) { b.truncate(8); });
        QTest::newRow("no width") << std::function<void(QByteArray&)>([](QByteArray& b) { setWord(b, 1, 0); });
        QTest::newRow("line of other length")
            << std::function<void(QByteArray&)>([](QByteArray& b) { setWord(b, 3, 24); });
        QTest::newRow("more colours than a byte tells")
            << std::function<void(QByteArray&)>([](QByteArray& b) { setWord(b, 4, 257); });
        QTest::newRow("colours for rows of four bytes a pixel")
            << std::function<void(QByteArray&)>([](QByteArray& b) { setWord(b, 4, 3); });
        // Sizes whose product wraps around in 32 bits must not pass as a small picture.
        QTest::newRow("huge sides") << std::function<void(QByteArray&)>([](QByteArray& b) {
            setWord(b, 1, 0x40000000u);
            setWord(b, 2, 0x40000000u);
            setWord(b, 3, 0);
        });
    }

    void refusesWhatIsNotAReadyPicture() {
        QFETCH(std::function<void(QByteArray&)>, spoil);
        QByteArray bytes = art::readyPictureBytes(fixture());
        spoil(bytes);
        const std::vector<std::uint32_t> stored = aligned(bytes);
        QVERIFY(art::readyPictureAt(reinterpret_cast<const uchar*>(stored.data()), bytes.size()).isNull());
    }

    void refusesRowsOffTheirBoundary() {
        const QByteArray bytes = art::readyPictureBytes(fixture());
        std::vector<std::uint32_t> stored(std::size_t(bytes.size()) / 4 + 2);
        auto* offset = reinterpret_cast<uchar*>(stored.data()) + 1;
        std::memcpy(offset, bytes.constData(), std::size_t(bytes.size()));
        QVERIFY(art::readyPictureAt(offset, bytes.size()).isNull());
        QVERIFY(art::readyPictureAt(nullptr, 0).isNull());
    }
};

QTEST_APPLESS_MAIN(ReadyPictureTest)
#include "ReadyPictureTest.moc"
