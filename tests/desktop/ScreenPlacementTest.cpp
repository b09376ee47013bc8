// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Device pixels counted back into Qt's own, on two monitors side by side, the right one at twice
// the scale: a window's place from the corner of the screen that holds the window's centre, also
// while its corner is on the other, its own screen first; a window whose centre is on no screen
// from its own screen's.

#include <QtTest>

#include "desktop/ScreenPlacement.h"

namespace {

const ScreenScale kLeft{QRect(0, 0, 1280, 1024), 1};
const ScreenScale kRight{QRect(1280, 0, 640, 512), 2};  // 1280 x 1024 device pixels

}  // namespace

class ScreenPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void countsFromTheScreenThatHoldsTheCentre_data() {
        QTest::addColumn<QPoint>("native");
        QTest::addColumn<bool>("ownScreenIsRight");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("on the left monitor") << QPoint(40, 186) << true << QPoint(40, 186);
        QTest::newRow("on the denser monitor") << QPoint(1320, 186) << false << QPoint(1300, 93);
        QTest::newRow("the denser monitor's corner") << QPoint(1280, 0) << false << QPoint(1280, 0);
        QTest::newRow("corner on the left, centre on the denser") << QPoint(1256, 186) << false << QPoint(1268, 93);
        QTest::newRow("corner far on the left, centre on the denser") << QPoint(1000, 186) << false << QPoint(1140, 93);
        QTest::newRow("corner and centre on the left") << QPoint(400, 186) << true << QPoint(400, 186);
        // At either scale the centre is on that scale's monitor: the window stays on its own.
        QTest::newRow("centre on both, own screen left") << QPoint(500, 186) << false << QPoint(500, 186);
        QTest::newRow("centre on both, own screen right") << QPoint(500, 186) << true << QPoint(890, 93);
        QTest::newRow("above the denser monitor, centre on it") << QPoint(1320, -364) << false << QPoint(1300, -182);
        QTest::newRow("centre above every monitor, own screen right") << QPoint(40, -1000) << true << QPoint(660, -500);
    }
    void countsFromTheScreenThatHoldsTheCentre() {
        QFETCH(QPoint, native);
        QFETCH(bool, ownScreenIsRight);
        QFETCH(QPoint, expected);
        const QSize hut(840, 652);
        QCOMPARE(fromDevicePixels(native, hut, {kLeft, kRight}, ownScreenIsRight ? kRight : kLeft), expected);
    }
};

QTEST_APPLESS_MAIN(ScreenPlacementTest)
#include "ScreenPlacementTest.moc"
