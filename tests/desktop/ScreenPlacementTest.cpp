// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Device pixels counted back into Qt's own, on two monitors side by side, the right one at twice
// the scale: each screen from its own corner, a point off every screen from the window's own.

#include <QtTest>

#include "desktop/ScreenPlacement.h"

namespace {

const ScreenScale kLeft{QRect(0, 0, 1280, 1024), 1};
const ScreenScale kRight{QRect(1280, 0, 640, 512), 2};  // 1280 x 1024 device pixels

}  // namespace

class ScreenPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void countsFromTheScreenThatHoldsThePoint_data() {
        QTest::addColumn<QPoint>("native");
        QTest::addColumn<bool>("ownScreenIsRight");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("on the left monitor") << QPoint(40, 186) << true << QPoint(40, 186);
        QTest::newRow("on the denser monitor") << QPoint(1320, 186) << false << QPoint(1300, 93);
        QTest::newRow("the denser monitor's corner") << QPoint(1280, 0) << false << QPoint(1280, 0);
        QTest::newRow("above the left monitor, own screen left") << QPoint(40, -364) << false << QPoint(40, -364);
        QTest::newRow("above the denser monitor, own screen right") << QPoint(1320, -364) << true << QPoint(1300, -182);
    }
    void countsFromTheScreenThatHoldsThePoint() {
        QFETCH(QPoint, native);
        QFETCH(bool, ownScreenIsRight);
        QFETCH(QPoint, expected);
        QCOMPARE(fromDevicePixels(native, {kLeft, kRight}, ownScreenIsRight ? kRight : kLeft), expected);
    }
};

QTEST_APPLESS_MAIN(ScreenPlacementTest)
#include "ScreenPlacementTest.moc"
