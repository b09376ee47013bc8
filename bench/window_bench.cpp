// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Timings of the main window on a real X server: one forced repaint of the whole window, and a
// whole mouse run at the default speed against the 1380 ms of its pauses.
// Prints the figures; fails only when they are far off, so a slow machine does not make it flaky.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "art/Fonts.h"
#include "core/Random.h"
#include "core/Text.h"
#include "window/LetterButton.h"
#include "window/MainWindow.h"

namespace {

class FixedRandom final : public core::RandomSource {
public:
    int next() override { return 0; }
};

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

// Times each mouse run, from the timer's event that starts it to the end of its slot.
class RunClock final : public QObject {
public:
    explicit RunClock(QTimer* mouseTimer) {
        mouseTimer->installEventFilter(this);
        connect(mouseTimer, &QTimer::timeout, this,
                [this] { runs.push_back(static_cast<double>(clock_.nsecsElapsed()) / 1e6); });
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            clock_.start();
            stepClock.start();
        }
        return QObject::eventFilter(watched, event);
    }
    std::vector<double> runs;
    QElapsedTimer stepClock;  // since the last pause ended: the work of the step under way

private:
    QElapsedTimer clock_;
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
    MainWindow form(std::make_unique<FixedRandom>(), path.toStdString());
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

    // Whole runs at the default speed: 46 pauses of 30 ms, 48 frames. The pause is the real sleep,
    // timed, so that the run's excess splits into the work of each step and the sleeps' overshoot.
    auto* mouseTimer = form.findChild<QTimer*>(QStringLiteral("mouseTimer"));
    RunClock runClock(mouseTimer);
    QElapsedTimer& stepClock = runClock.stepClock;
    double workMs = 0, overshootMs = 0;
    int steps = 0;
    form.setPauseFunction([&](int ms) {
        workMs += static_cast<double>(stepClock.nsecsElapsed()) / 1e6;
        QElapsedTimer sleep;
        sleep.start();
        QThread::msleep(static_cast<unsigned long>(ms));
        overshootMs += static_cast<double>(sleep.nsecsElapsed()) / 1e6 - ms;
        ++steps;
        stepClock.start();
    });
    const QList<LetterButton*> keys = form.findChildren<LetterButton*>();
    for (int key = 1; key <= 5; ++key) {  // Б, В, Г, Д, Е
        keys[key]->click();
        if (!waitFor([&] { return !mouseTimer->isActive(); }, 5000)) {
            std::fprintf(stderr, "the mouse never ran\n");
            return 1;
        }
    }
    const double runMs = median(runClock.runs);
    const double overhead = (runMs - 1380.0) / 1380.0 * 100.0;

    // The goals the game is held to on a two-core machine; missed ones are reported, not failed.
    constexpr double kRepaintGoalUs = 500.0;
    constexpr double kRunGoalPercent = 2.0;
    const auto verdict = [](bool met) { return met ? "meets" : "misses"; };
    std::printf("forced full-window repaint: %.1f us (median of 15 x 100); goal <= %.0f us: %s\n", repaintUs,
                kRepaintGoalUs, verdict(repaintUs <= kRepaintGoalUs));
    std::printf("the same painting into an image: %.1f us\n", renderUs);
    std::printf("per step of the run: %.2f ms of work, %.2f ms of sleep overshoot\n", workMs / steps,
                overshootMs / steps);
    std::printf(
        "mouse run at speed 30: %.1f ms against 1380 ms of pauses (%+.2f%%, median of 5); goal <= +%.0f%%: %s\n", runMs,
        overhead, kRunGoalPercent, verdict(overhead <= kRunGoalPercent));
    const bool ok = repaintUs < 5000.0 && overhead < 20.0;
    if (!ok)
        std::printf("far slower than expected\n");
    return ok ? 0 : 1;
}
