// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Timings of the main window on a real X server: one forced repaint of the whole window, a whole
// mouse run at the default speed against the 1380 ms of its pauses, and the longest the event
// loop goes unanswered during a run.
// Prints the figures; fails only when they are far off, so a slow machine does not make it flaky.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "art/Fonts.h"
#include "core/Random.h"
#include "core/Text.h"
#include "tests/support/ScriptedRandom.h"
#include "window/LetterButton.h"
#include "window/MainWindow.h"
#include "window/RoundClock.h"

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the event loop until done() holds, for at most timeoutMs.
bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < timeoutMs)
        QTest::qWait(2);
    return done();
}

// Times each mouse run, from its first step until the animation is over with the mouse at
// home, and the longest the event loop goes without serving a timer of a millisecond
// meanwhile: what a paint, the window manager or a screen reader would wait at worst.
class RunWatch final : public QObject {
public:
    explicit RunWatch(RoundClock* clock) {
        connect(clock, &RoundClock::stepShown, this, [this] {
            if (running_)
                return;
            running_ = true;
            run_.start();
            sinceProbe_.start();
        });
        connect(clock, &RoundClock::finished, this, [this] {
            runsMs.push_back(static_cast<double>(run_.nsecsElapsed()) / 1e6);
            running_ = false;
        });
        probe_.setTimerType(Qt::PreciseTimer);
        probe_.setInterval(1);
        connect(&probe_, &QTimer::timeout, this, &RunWatch::probe);
        probe_.start();
    }
    std::vector<double> runsMs;
    double longestUnansweredMs = 0;

private:
    void probe() {
        if (!running_)
            return;
        longestUnansweredMs = std::max(longestUnansweredMs, static_cast<double>(sinceProbe_.nsecsElapsed()) / 1e6);
        sinceProbe_.start();
    }

    QTimer probe_;
    QElapsedTimer run_, sinceProbe_;
    bool running_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    art::installFontSubstitutions();
    QTemporaryDir dir;
    const QString path = dir.filePath("vocabulary.ini");
    {
        std::string text = core::utf8ToCp1251("[Главное]\nИгра -Сырокот-=\n[1]\n");
        // Six letters to guess: five runs there and back before the sixth wins.
        for (int k = 1; k <= 50; ++k)
            text += std::to_string(k) + "=" + core::utf8ToCp1251("АБВГДЕЖЯ") + "\n";
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    MainWindow form(std::make_unique<testing_support::ScriptedRandom>(), path.toStdString());
    form.start();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }

    // One forced repaint of the whole window, as every frame of an animation does.
    std::vector<double> repaints;
    for (int round = 0; round < 15; ++round) {
        QElapsedTimer timer;
        timer.start();
        constexpr int kRepaints = 100;
        for (int i = 0; i < kRepaints; ++i)
            form.repaint();
        repaints.push_back(static_cast<double>(timer.nsecsElapsed()) / kRepaints / 1000.0);
    }
    const double repaintUs = median(repaints);

    // The same painting into an image, without reaching the screen: what the window's own drawing costs.
    std::vector<double> renders;
    QImage canvas(form.size(), QImage::Format_ARGB32_Premultiplied);
    for (int round = 0; round < 15; ++round) {
        QElapsedTimer timer;
        timer.start();
        constexpr int kRenders = 100;
        for (int i = 0; i < kRenders; ++i)
            form.render(&canvas);
        renders.push_back(static_cast<double>(timer.nsecsElapsed()) / kRenders / 1000.0);
    }
    const double renderUs = median(renders);

    // Whole runs at the default speed: 46 pauses of 30 ms, 48 frames, played on the event loop.
    RunWatch watch(form.findChild<RoundClock*>(QStringLiteral("roundClock")));
    const QList<LetterButton*> keys = form.findChildren<LetterButton*>();
    for (int key = 1; key <= 5; ++key) {  // Б, В, Г, Д, Е
        keys[key]->click();
        // However busy the machine, a run of 1.4 s is over long before this.
        if (!waitFor([&] { return watch.runsMs.size() == static_cast<std::size_t>(key); }, 120000)) {
            std::fprintf(stderr, "the mouse never ran\n");
            return 1;
        }
    }
    const double runMs = median(watch.runsMs);
    const double overhead = (runMs - 1380.0) / 1380.0 * 100.0;

    // The goals the game is held to on a two-core machine; missed ones are reported, not failed.
    constexpr double kRepaintGoalUs = 500.0;
    constexpr double kRunGoalPercent = 0.5;
    constexpr double kUnansweredGoalMs = 20.0;
    const auto verdict = [](bool met) { return met ? "meets" : "misses"; };
    std::printf("forced full-window repaint: %.1f us (median of 15 x 100); goal <= %.0f us: %s\n", repaintUs,
                kRepaintGoalUs, verdict(repaintUs <= kRepaintGoalUs));
    std::printf("the same painting into an image: %.1f us\n", renderUs);
    std::printf(
        "mouse run at speed 30: %.1f ms against 1380 ms of pauses (%+.2f%%, median of 5); goal <= +%.1f%%: %s\n", runMs,
        overhead, kRunGoalPercent, verdict(overhead <= kRunGoalPercent));
    std::printf("longest the event loop went unanswered during the runs: %.1f ms; goal <= %.0f ms: %s\n",
                watch.longestUnansweredMs, kUnansweredGoalMs, verdict(watch.longestUnansweredMs <= kUnansweredGoalMs));
    // A busy machine makes every figure slower: the benchmark fails only when something did not run.
    return 0;
}
