// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on a screen of twice the density (the test runs with QT_SCALE_FACTOR=2): the
// hut and the figures are their second, sharper renderings, not their 1x pictures scaled up.

#include <QtTest>

#include "art/Fonts.h"
#include "art/Outline.h"
#include "art/Pictures.h"
#include "core/Layout.h"
#include "tests/window/WindowFixture.h"

namespace layout = core::layout;

class HighDensityTest : public QObject {
    Q_OBJECT

    art::Pictures pictures_;

private slots:
    void initTestCase() {
        art::installFontSubstitutions();
        QVERIFY2(qFuzzyCompare(qApp->devicePixelRatio(), 2.0), "run with QT_SCALE_FACTOR=2");
    }

    void theHutIsItsSharpRendering() {
        WindowFixture game("КОТ");
        const QImage shown = game.window->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.size(), QSize(2 * layout::kWindowWidth, 2 * layout::kWindowHeight));
        const QImage hut =
            art::cutOut(pictures_.picture("IZBA", 2.0), layout::kOutlineKeyColour, layout::kOutlineTolerance);
        QCOMPARE(hut.devicePixelRatio(), 2.0);
        // Every device pixel of the left wall below the roof, where no control or figure stands.
        const QRect wall(2 * 150, 2 * 470, 2 * 40, 2 * 120);
        int differing = 0;
        for (int y = wall.top(); y <= wall.bottom(); ++y)
            for (int x = wall.left(); x <= wall.right(); ++x)
                differing += shown.pixel(x, y) != hut.pixel(x, y) ? 1 : 0;
        QCOMPARE(differing, 0);
        // An upscale of the 1x hut would not match it.
        const QImage upscaled =
            art::cutOut(pictures_.picture("IZBA"), layout::kOutlineKeyColour, layout::kOutlineTolerance)
                .scaled(hut.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        int upscaleDiffers = 0;
        for (int y = wall.top(); y <= wall.bottom(); ++y)
            for (int x = wall.left(); x <= wall.right(); ++x)
                upscaleDiffers += upscaled.pixel(x, y) != hut.pixel(x, y) ? 1 : 0;
        QVERIFY(upscaleDiffers > wall.width() * wall.height() / 20);
    }

    void everyFrameIsDecodedOnceTheFirstFrameIsPainted() {
        // Twice as large, too, after the first frame every frame is decoded, so that no step of
        // an animation decodes one.
        WindowFixture game("КОТ");
        const QStringList missing = framesNotReadyAfterFirstFrame(*game.window, 2.0);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    void theFiguresAreTheirSharpRenderings() {
        WindowFixture game("КОТ");
        const QImage shown = game.window->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        Sprite* cheese = game.parts->cheese;
        QCOMPARE(cheese->size(), art::frameSize(art::Sheet::Cheese));  // logical size as at 1x
        const QImage& frame = pictures_.keyedFrame(art::Sheet::Cheese, 0, 2.0);
        QCOMPARE(frame.size(), 2 * art::frameSize(art::Sheet::Cheese));
        const QPoint at = 2 * cheese->pos();
        int opaque = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                if (qAlpha(frame.pixel(x, y)) != 255)
                    continue;
                ++opaque;
                QCOMPARE(shown.pixel(at + QPoint(x, y)), frame.pixel(x, y));
            }
        QVERIFY(opaque > frame.width() * frame.height() / 4);
    }
};

QTEST_MAIN(HighDensityTest)
#include "HighDensityTest.moc"
