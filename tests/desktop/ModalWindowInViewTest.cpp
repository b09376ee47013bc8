// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A modal window kept in view, under the offscreen platform: where it stands, and how it comes
// back from being minimised or maximised.

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <optional>

#include "desktop/ModalWindowInView.h"

namespace {

constexpr QSize kDialogSize(200, 100);

// A modal dialog of fixed size, as the game's dialog and boxes are, kept in view.
class KeptDialog {
public:
    explicit KeptDialog(std::optional<QPoint> centre) {
        dialog.setFixedSize(kDialogSize);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.move(kPlacedAt);
        keepModalWindowInView(
            &dialog, centre ? std::function<QPoint()>([point = *centre] { return point; }) : std::function<QPoint()>());
        dialog.show();
    }

    static constexpr QPoint kPlacedAt{50, 60};
    QDialog dialog;
};

QRect availableArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QPoint frameCentre(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    return frame.topLeft() + QPoint(frame.width() / 2, frame.height() / 2);
}

}  // namespace

class ModalWindowInViewTest : public QObject {
    Q_OBJECT

private slots:
    void standsWhereAsked() {
        // The offscreen platform gives a window a frame of its own, as a window manager would.
        const QRect area = availableArea();
        const QPoint middle = area.topLeft() + QPoint(area.width() / 2, area.height() / 2);
        {
            KeptDialog centred(middle);
            QVERIFY(QTest::qWaitForWindowExposed(&centred.dialog));
            QTRY_COMPARE(frameCentre(centred.dialog), middle);
        }
        {
            // As near to its point as it can be while wholly on the screen.
            KeptDialog nearTheCorner(area.bottomRight() - QPoint(10, 10));
            QVERIFY(QTest::qWaitForWindowExposed(&nearTheCorner.dialog));
            QTRY_COMPARE(nearTheCorner.dialog.frameGeometry().bottomRight(), area.bottomRight());
        }
        {
            KeptDialog withoutCentre(std::nullopt);
            QVERIFY(QTest::qWaitForWindowExposed(&withoutCentre.dialog));
            QCOMPARE(withoutCentre.dialog.frameGeometry().topLeft(), KeptDialog::kPlacedAt);
            QCOMPARE(withoutCentre.dialog.size(), kDialogSize);
        }
    }

    void comesBackWhenMinimised() {
        KeptDialog kept(std::nullopt);
        QVERIFY(QTest::qWaitForWindowExposed(&kept.dialog));
        kept.dialog.showMinimized();
        QVERIFY(kept.dialog.isMinimized());
        QTRY_VERIFY(!kept.dialog.isMinimized());
        QVERIFY(kept.dialog.isVisible());
    }

    void keepsItsOwnSizeWhenMaximised() {
        // As Qt's own title bar on Wayland asks: the window's state, not the widget's.
        KeptDialog kept(std::nullopt);
        QVERIFY(QTest::qWaitForWindowExposed(&kept.dialog));
        kept.dialog.windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTRY_COMPARE(kept.dialog.windowHandle()->windowStates(), Qt::WindowStates(Qt::WindowNoState));
        QTRY_COMPARE(kept.dialog.size(), kDialogSize);
        QCOMPARE(kept.dialog.maximumSize(), kDialogSize);  // fixed again
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ModalWindowInViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ModalWindowInViewTest.moc"
