// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/AnimationPlayer.h"

#include <algorithm>

AnimationPlayer::AnimationPlayer(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);  // a coarse timer may fire 5 % late, and every step would show it
    connect(&timer_, &QTimer::timeout, this, &AnimationPlayer::playDueSteps);
}

void AnimationPlayer::play(std::vector<Step> steps) {
    std::move(steps.begin(), steps.end(), std::back_inserter(steps_));
    if (playing_)
        return;  // the steps follow on the animation's own time
    playing_ = true;
    clock_.start();
    nextDueMs_ = 0;
    playDueSteps();
}

void AnimationPlayer::playDueSteps() {
    // A step that came due late does not push the later ones back: they keep their deadlines.
    bool pausing = false;
    while (!steps_.empty() && !pausing) {
        if (!recorder_ && clock_.elapsed() < nextDueMs_) {
            pausing = true;  // woken a little early
            break;
        }
        Step step = std::move(steps_.front());
        steps_.pop_front();
        if (step.show)
            step.show();  // may add steps of its own
        nextDueMs_ += step.pauseMs;
        if (step.pauseMs > 0) {
            pausing = true;
            if (recorder_)
                recorder_(step.pauseMs);
        }
    }
    if (pausing) {
        timer_.start(recorder_ ? 0 : static_cast<int>(std::max<qint64>(0, nextDueMs_ - clock_.elapsed())));
        return;
    }
    playing_ = false;
    emit finished();
}
