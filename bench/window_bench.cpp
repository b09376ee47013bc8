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
#include <vector>

#include "Fonts.h"
#include "Pause.h"
#include "core/Random.h"
#include "core/Text.h"
#include "Unit1.h"

namespace {

class FixedRandom final : public core::RandomSource {
public:
    int next() override { return 0; }
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    art::InstallFontSubstitutions();
    QTemporaryDir dir;
    const QString path = dir.filePath("vocabulary.ini");
    {
        std::string text = core::utf8ToCp1251("[Главное]\nИгра -Сырокот-=\n[1]\n");
        for (int k = 1; k <= 50; ++k) text += std::to_string(k) + "=" + core::utf8ToCp1251("МОЛОКО") + "\n";
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    VocabularyPath = path.toStdString();
    FixedRandom random;
    TForm1 form(random);
    form.FormCreate();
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
        for (int i = 0; i < kRepaints; ++i) form.repaint();
        repaints.push_back(static_cast<double>(timer.nsecsElapsed()) / kRepaints / 1000.0);
    }
    const double repaintUs = Median(repaints);

    // The same painting into an image, without reaching the screen: what the window's own drawing costs.
    std::vector<double> renders;
    QImage canvas(form.size(), QImage::Format_ARGB32_Premultiplied);
    for (int round = 0; round < 15; ++round) {
        QElapsedTimer timer;
        timer.start();
        constexpr int kRenders = 100;
        for (int i = 0; i < kRenders; ++i) form.render(&canvas);
        renders.push_back(static_cast<double>(timer.nsecsElapsed()) / kRenders / 1000.0);
    }
    const double renderUs = Median(renders);

    // Whole runs at the default speed: 46 pauses of 30 ms, 48 frames. The pause is the real sleep,
    // timed, so that the run's excess splits into the work of each step and the sleeps' overshoot.
    QElapsedTimer stepClock;
    double workMs = 0, overshootMs = 0;
    int steps = 0;
    window::SetPauseFunction([&](int ms) {
        workMs += static_cast<double>(stepClock.nsecsElapsed()) / 1e6;
        QElapsedTimer sleep;
        sleep.start();
        QThread::msleep(static_cast<unsigned long>(ms));
        overshootMs += static_cast<double>(sleep.nsecsElapsed()) / 1e6 - ms;
        ++steps;
        stepClock.start();
    });
    std::vector<double> runs;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        stepClock.start();
        form.MouseTimer.start();
        form.MouseTimerTimer();
        runs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        CurrentRound.EatenCount = 0;
        QCoreApplication::processEvents();
    }
    const double runMs = Median(runs);
    const double overhead = (runMs - 1380.0) / 1380.0 * 100.0;

    std::printf("forced full-window repaint: %.1f us (median of 15 x 100)\n", repaintUs);
    std::printf("the same painting into an image: %.1f us\n", renderUs);
    std::printf("per step of the run: %.2f ms of work, %.2f ms of sleep overshoot\n", workMs / steps,
                overshootMs / steps);
    std::printf("mouse run at speed 30: %.1f ms against 1380 ms of pauses (%+.2f%%, median of 5)\n", runMs, overhead);
    const bool ok = repaintUs < 5000.0 && overhead < 20.0;
    if (!ok) std::printf("far slower than expected\n");
    return ok ? 0 : 1;
}
