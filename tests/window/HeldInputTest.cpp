// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Held input on its own: clicks, moves, keys and actions as the window system hands them to a
// window of two controls, held and handed out in their order.

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QtTest>
#include <memory>

#include "window/HeldInput.h"

namespace {

// A control that writes down what reaches it, by its name.
class Recorder final : public QWidget {
public:
    Recorder(const QString& name, QStringList& log, QWidget* parent) : QWidget(parent), log_(log) {
        setObjectName(name);
        setMouseTracking(true);
        setFocusPolicy(Qt::TabFocus);  // a click leaves the focus where it is
    }

protected:
    void mousePressEvent(QMouseEvent*) override { note(QStringLiteral("press")); }
    void mouseReleaseEvent(QMouseEvent*) override { note(QStringLiteral("release")); }
    void mouseMoveEvent(QMouseEvent*) override { note(QStringLiteral("move")); }
    void keyPressEvent(QKeyEvent* event) override { note(QStringLiteral("key ") + event->text()); }

private:
    void note(const QString& what) { log_ << what + QLatin1Char(' ') + objectName(); }
    QStringList& log_;
};

}  // namespace

class HeldInputTest : public QObject {
    Q_OBJECT

    QStringList log_;
    std::unique_ptr<QWidget> window_;
    HeldInput* held_ = nullptr;
    QPointer<QDialog> box_;

    QPoint centreOf(const QString& name) const {
        auto* control = window_->findChild<QWidget*>(name);
        return control->mapTo(window_.get(), control->rect().center());
    }

    // One step of a script: "hold", "release" (written into the log as "|"), "press A",
    // "release A", "move A", "key x" (to A, which has the focus), "action n", "action holds"
    // (an action that begins holding again), "box" (a box opens over the window), "unbox". A
    // press moves the pointer to its place first, as a player's pointer goes there.
    void perform(const QString& step) {
        const QString what = step.section(QLatin1Char(' '), 0, 0);
        const QString arg = step.section(QLatin1Char(' '), 1);
        QWindow* native = window_->windowHandle();
        if (step == QLatin1String("hold")) {
            held_->hold();
        } else if (step == QLatin1String("release")) {
            log_ << QStringLiteral("|");
            held_->release();
        } else if (what == QLatin1String("press")) {
            QTest::mousePress(native, Qt::LeftButton, Qt::NoModifier, centreOf(arg));
        } else if (what == QLatin1String("release")) {
            QTest::mouseRelease(native, Qt::LeftButton, Qt::NoModifier, centreOf(arg));
        } else if (what == QLatin1String("move")) {
            QTest::mouseMove(native, centreOf(arg));
        } else if (what == QLatin1String("key")) {
            QTest::keyClick(native, arg.at(0).toLatin1());
        } else if (step == QLatin1String("action holds")) {
            held_->runOrHold([this] {
                log_ << QStringLiteral("action holds");
                held_->hold();
            });
        } else if (what == QLatin1String("action")) {
            held_->runOrHold([this, arg] { log_ << QStringLiteral("action ") + arg; });
        } else if (step == QLatin1String("box")) {
            box_ = new QDialog(window_.get());
            box_->setWindowModality(Qt::ApplicationModal);
            box_->show();
        } else if (step == QLatin1String("unbox")) {
            box_->close();
        } else {
            QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
        }
    }

private slots:
    void init() {
        log_.clear();
        window_ = std::make_unique<QWidget>();
        window_->resize(200, 100);
        auto* a = new Recorder(QStringLiteral("A"), log_, window_.get());
        a->setGeometry(0, 0, 100, 100);
        auto* b = new Recorder(QStringLiteral("B"), log_, window_.get());
        b->setGeometry(100, 0, 100, 100);
        held_ = new HeldInput(window_.get());
        held_->setBlockedKeyReceiver(
            [this](const QKeyEvent& key) { log_ << QStringLiteral("blocked key ") + key.text(); });
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        a->setFocus();
        QTest::mouseMove(window_->windowHandle(), QPoint(50, 150));  // off the controls
        log_.clear();
    }
    void cleanup() {
        delete box_;
        window_.reset();
    }

    void inputIsHeldAndHandedOutInOrder_data() {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("nothing held: at once") << QStringList{"press A", "release A", "key x", "action 1"}
                                               << QStringList{"move A", "press A", "release A", "key x A", "action 1"};
        QTest::newRow("held: after the release, as they came")
            << QStringList{"hold", "press B", "release B", "action 1", "key x", "press A", "release A", "release"}
            << QStringList{"move B",  "|",      "press B", "release B", "action 1",
                           "key x A", "move A", "press A", "release A"};
        QTest::newRow("moves pass until something is held; a drag then plays out in its order")
            << QStringList{"hold", "move A", "move B", "press B", "move A", "release A", "release"}
            << QStringList{"move A", "move B", "|", "press B", "move B", "release B"};
        QTest::newRow("a box that opens meanwhile takes the clicks; the keys go to their receiver")
            << QStringList{"hold", "press A", "release A", "key x", "action 1", "box", "release", "unbox"}
            << QStringList{"move A", "|", "blocked key x", "action 1"};
        QTest::newRow("holding begins again during the release: the rest waits for the next")
            << QStringList{"hold", "press A", "release A", "action holds", "key x", "release", "key y", "release"}
            << QStringList{"move A", "|", "press A", "release A", "action holds", "|", "key x A", "key y A"};
        QTest::newRow("after the release input passes again")
            << QStringList{"hold", "key x", "release", "key y", "press B"}
            << QStringList{"|", "key x A", "key y A", "move B", "press B"};
    }
    void inputIsHeldAndHandedOutInOrder() {
        QFETCH(QStringList, script);
        QFETCH(QStringList, log);
        for (const QString& step : script)
            perform(step);
        QCOMPARE(log_, log);
        QVERIFY(!held_->isHolding());
    }

    void aHeldClickStillLandsWhereItWasMade() {
        // The pointer has gone elsewhere by the time the click comes out, and Qt has moved the
        // pointer's shared state with it; the click's own place counts.
        perform(QStringLiteral("hold"));
        perform(QStringLiteral("press B"));
        perform(QStringLiteral("release B"));
        QTest::mouseMove(window_->windowHandle(), centreOf(QStringLiteral("A")));
        perform(QStringLiteral("release"));
        QCOMPARE(log_, (QStringList{"move B", "|", "press B", "release B", "move A"}));
    }
};

QTEST_MAIN(HeldInputTest)
#include "HeldInputTest.moc"
