// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Device pixels counted back into Qt's own, on two monitors side by side, the right one at twice
// the scale: from the corner of the window's own screen, wherever the point lies.

#include <QtTest>

#include "desktop/ScreenPlacement.h"

namespace {

const ScreenScale kLeft{QRect(0, 0, 1280, 1024), 1};
const ScreenScale kRight{QRect(1280, 0, 640, 512), 2};  // 1280 x 1024 device pixels

}  // namespace

class ScreenPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void countsFromTheOwnScreensCorner_data() {
        QTest::addColumn<QPoint>("native");
        QTest::addColumn<bool>("onTheDenser");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("on the left monitor") << QPoint(40, 186) << false << QPoint(40, 186);
        QTest::newRow("on the denser monitor") << QPoint(1320, 186) << true << QPoint(1300, 93);
        QTest::newRow("the denser monitor's corner") << QPoint(1280, 0) << true << QPoint(1280, 0);
        QTest::newRow("above the denser monitor") << QPoint(1320, -364) << true << QPoint(1300, -182);
        // Its corner still on the left monitor, most of the window on the denser one.
        QTest::newRow("across both, on the denser") << QPoint(1192, 186) << true << QPoint(1236, 93);
        QTest::newRow("across both, on the left") << QPoint(1192, 186) << false << QPoint(1192, 186);
    }
    void countsFromTheOwnScreensCorner() {
        QFETCH(QPoint, native);
        QFETCH(bool, onTheDenser);
        QFETCH(QPoint, expected);
        QCOMPARE(fromDevicePixels(native, onTheDenser ? kRight : kLeft), expected);
    }
};

QTEST_APPLESS_MAIN(ScreenPlacementTest)
#include "ScreenPlacementTest.moc"
