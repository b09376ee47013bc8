// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The round's clock: when each step of an animation shows and in what order, when the
// animation is over, the one-shots, and an animation stopped at a step.

#include <QElapsedTimer>
#include <QPauseAnimation>
#include <QSignalSpy>
#include <QtTest>
#include <numeric>
#include <vector>

#include "window/RoundClock.h"

namespace {

// An animation of steps with these pauses, each step noting its number as it shows.
std::vector<RoundClock::Step> numberedSteps(const std::vector<int>& pauses, std::vector<int>& shown) {
    std::vector<RoundClock::Step> steps;
    for (std::size_t i = 0; i < pauses.size(); ++i)
        steps.push_back({[&shown, i] { shown.push_back(static_cast<int>(i)); }, pauses[i]});
    return steps;
}

}  // namespace

class RoundClockTest : public QObject {
    Q_OBJECT

private slots:
    void eachStepShowsAsItsPauseBegins_data() {
        QTest::addColumn<QList<int>>("pauses");
        QTest::addColumn<int>("movedMs");  // the time moved on after the animation began
        QTest::addColumn<int>("shownSteps");
        QTest::addColumn<bool>("over");
        const QList<int> run{30, 30, 30, 0};
        QTest::newRow("the first step at once") << run << 0 << 1 << false;
        QTest::newRow("not a moment early") << run << 29 << 1 << false;
        QTest::newRow("the second as the first pause ends") << run << 30 << 2 << false;
        QTest::newRow("the last, of no pause, as the one before ends") << run << 90 << 4 << true;
        QTest::newRow("steps of no pause show with the next") << QList<int>{500, 0, 0, 500, 0} << 500 << 4 << false;
        QTest::newRow("a cat's waking: three frames, half a second apart")
            << QList<int>{500, 500, 0} << 999 << 2 << false;
    }
    void eachStepShowsAsItsPauseBegins() {
        QFETCH(QList<int>, pauses);
        QFETCH(int, movedMs);
        QFETCH(int, shownSteps);
        QFETCH(bool, over);
        RoundClock clock(nullptr);
        clock.moveByHand();
        QSignalSpy finished(&clock, &RoundClock::finished);
        std::vector<int> shown;
        clock.play(numberedSteps({pauses.begin(), pauses.end()}, shown));
        clock.advance(movedMs);
        std::vector<int> expected(static_cast<std::size_t>(shownSteps));
        std::iota(expected.begin(), expected.end(), 0);
        QCOMPARE(shown, expected);
        QCOMPARE(clock.untilNextEvent() < 0, over);
        // The end is told from the event loop, and the clock plays until then.
        QCOMPARE(finished.count(), 0);
        QVERIFY(clock.isPlaying());
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), over ? 1 : 0);
        QCOMPARE(clock.isPlaying(), !over);
    }

    void timeMovedPastSeveralStepsShowsEachInOrder() {
        RoundClock clock(nullptr);
        clock.moveByHand();
        std::vector<int> shown, pausesShown;
        connect(&clock, &RoundClock::stepShown, [&](int ms) { pausesShown.push_back(ms); });
        clock.play(numberedSteps({10, 20, 0, 30}, shown));
        clock.advance(1000);
        QCOMPARE(shown, (std::vector<int>{0, 1, 2, 3}));
        QCOMPARE(pausesShown, (std::vector<int>{10, 20, 0, 30}));
        QCOMPARE(clock.untilNextEvent(), -1);
    }

    void aStepMayStopTheAnimation() {
        // The win ends the mouse's run at the cheese: the steps after it never show.
        RoundClock clock(nullptr);
        clock.moveByHand();
        QSignalSpy finished(&clock, &RoundClock::finished);
        std::vector<int> shown;
        std::vector<RoundClock::Step> steps = numberedSteps({30, 30, 0, 30, 30}, shown);
        steps[2].show = [&] {
            shown.push_back(2);
            clock.stopPlaying();
        };
        clock.play(std::move(steps));
        clock.advance(200);
        QCOMPARE(shown, (std::vector<int>{0, 1, 2}));
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!clock.isPlaying());
        // The next animation plays from its own start.
        shown.clear();
        clock.play(numberedSteps({30, 0}, shown));
        QCOMPARE(shown, std::vector<int>{0});
    }

    void aOneShotArmedAgainIsNotRestarted() {
        RoundClock clock(nullptr);
        clock.moveByHand();
        int due = 0;
        QPauseAnimation* oneShot = clock.addOneShot(100, [&] { ++due; });
        clock.arm(oneShot);
        clock.advance(60);
        clock.arm(oneShot);
        QCOMPARE(clock.untilNextEvent(), 40);
        clock.advance(40);
        QCOMPARE(due, 1);
        clock.advance(500);
        QCOMPARE(due, 1);  // once
        clock.arm(oneShot);
        clock.advance(100);
        QCOMPARE(due, 2);  // and armed anew once it has ended
    }

    void whatAnEventStartsBeginsAtItsTime() {
        // A one-shot's end starts an animation: its pauses count from there, not from the
        // start of the time moved.
        RoundClock clock(nullptr);
        clock.moveByHand();
        std::vector<int> shown;
        QPauseAnimation* oneShot = clock.addOneShot(100, [&] { clock.play(numberedSteps({30, 30, 0}, shown)); });
        clock.arm(oneShot);
        clock.advance(129);
        QCOMPARE(shown, std::vector<int>{0});
        clock.advance(1);
        QCOMPARE(shown, (std::vector<int>{0, 1}));
    }

    void onTheRealClockNoStepShowsEarly() {
        RoundClock clock(nullptr);
        QSignalSpy finished(&clock, &RoundClock::finished);
        QElapsedTimer elapsed;
        std::vector<qint64> shownAtUs;
        std::vector<RoundClock::Step> steps;
        for (int i = 0; i < 6; ++i)
            steps.push_back({[&] { shownAtUs.push_back(elapsed.nsecsElapsed() / 1000); }, 20});
        elapsed.start();
        clock.play(std::move(steps));
        QVERIFY(finished.wait(10000));
        QCOMPARE(shownAtUs.size(), std::size_t{6});
        // The framework counts in whole milliseconds; it never shows a step much before its time.
        for (std::size_t i = 0; i < shownAtUs.size(); ++i)
            QVERIFY2(shownAtUs[i] > static_cast<qint64>(i) * 20'000 - 2000,
                     qPrintable(QStringLiteral("step %1 at %2 us").arg(i).arg(shownAtUs[i])));
        QVERIFY(elapsed.elapsed() >= 6 * 20 - 2);
    }
};

QTEST_MAIN(RoundClockTest)
#include "RoundClockTest.moc"
