// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The word label shows its text as Qt draws it in the word's face, over the label's whole width:
// every letter, Е and Ё apart, and both ends of a word wider than the label.

#include "window/WordLabel.h"

#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

#include "art/Faces.h"
#include "art/Fonts.h"
#include "core/Layout.h"

namespace {

constexpr QSize kLabelSize(core::layout::kWordLabel.width, core::layout::kWordLabel.height);
const QColor kInk(Qt::yellow);

QImage blankLabel(qreal ratio) {
    QImage image(kLabelSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// The text as Qt's painter draws it in the word's face, centred in a canvas of the label's size.
QImage drawnByQt(const QString& text, qreal ratio) {
    QImage image = blankLabel(ratio);
    QPainter painter(&image);
    painter.setFont(art::fontOf(art::Face::Word));
    painter.setPen(kInk);
    painter.drawText(QRectF(QPointF(0, 0), kLabelSize), Qt::AlignCenter, text);
    return image;
}

QImage shownByLabel(WordLabel& label, const QString& text) {
    label.setText(text);
    QImage image = blankLabel(label.devicePixelRatioF());
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);  // the text alone, on no ground
    return image;
}

// How many pixels differ by most of their ink, with b moved down by dy whole pixels. A line placed
// a fraction of a pixel apart differs by less than that at its edges; a glyph that is not the one
// asked for, or one a pixel out of place along the line, differs by that much at many pixels.
int farApart(const QImage& a, const QImage& b, int dy) {
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const int inB = y - dy >= 0 && y - dy < b.height() ? qAlpha(b.pixel(x, y - dy)) : 0;
            apart += std::abs(qAlpha(a.pixel(x, y)) - inB) > 160 ? 1 : 0;
        }
    return apart;
}

// The same at the best height within a logical pixel: the label centres the line by its box,
// whose height Qt rounds up to whole pixels, and the painter's centring by the font's height may
// stand a pixel higher or lower. Along the line both centre alike.
int farApart(const QImage& a, const QImage& b) {
    const int most = qRound(a.devicePixelRatio());
    int fewest = farApart(a, b, 0);
    for (int dy = -most; dy <= most; ++dy)
        fewest = std::min(fewest, farApart(a, b, dy));
    return fewest;
}

// Fewer far-apart pixels than the two dots of Ё over Е.
constexpr int kPassMark = 6;

}  // namespace

class WordLabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        art::installWindowFontSubstitutions();
        label_.resize(kLabelSize);
        QPalette palette = label_.palette();
        palette.setColor(QPalette::WindowText, kInk);
        label_.setPalette(palette);
    }

    // Otherwise the pass mark would let a wrong glyph through.
    void thePassMarkTellsTheDotsOfYo() {
        const qreal ratio = label_.devicePixelRatioF();
        QVERIFY(farApart(drawnByQt(QStringLiteral("Ё"), ratio), drawnByQt(QStringLiteral("Е"), ratio)) >= kPassMark);
        QVERIFY(farApart(drawnByQt(QStringLiteral("ёж"), ratio), drawnByQt(QStringLiteral("еж"), ratio)) >= kPassMark);
    }

    void showsTheTextAsQtDrawsIt_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("a word with gaps") << QStringLiteral("Ё - - - А");
        QTest::newRow("Е and Ё") << QStringLiteral("ЕЁЕЁ ёеёе");
        QTest::newRow("every capital") << QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
        QTest::newRow("every small letter") << QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
        QTest::newRow("signs and a character of no Russian font") << QStringLiteral("ёжик-хитрец, 2€! \uFFFD");
        // Wider than the label: cut at both ends, and both ends are compared, each with a Ё near it.
        QTest::newRow("wider than the label")
            << QString(8, QChar(u'Ш')) + u'Ё' + QString(13, QChar(u'Ш')) + u'Ё' + QString(8, QChar(u'Ш'));
    }

    void showsTheTextAsQtDrawsIt() {
        QFETCH(QString, text);
        const QImage shown = shownByLabel(label_, text);
        const QImage byQt = drawnByQt(text, label_.devicePixelRatioF());
        QVERIFY2(farApart(shown, byQt) < kPassMark, qPrintable(QString::number(farApart(shown, byQt))));
        // Ё shown as Е would differ.
        QString misread = text;
        misread.replace(u'Ё', u'Е').replace(u'ё', u'е');
        if (misread != text)
            QVERIFY(farApart(shown, drawnByQt(misread, label_.devicePixelRatioF())) >= kPassMark);
    }

    void anEmptyWordShowsNothing() {
        QCOMPARE(shownByLabel(label_, QString()), blankLabel(label_.devicePixelRatioF()));
    }

private:
    WordLabel label_{nullptr};
};

QTEST_MAIN(WordLabelTest)
#include "WordLabelTest.moc"
