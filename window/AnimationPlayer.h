// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Plays the figures' animations on the event loop: each step shows its frame and move, then
// pauses. Every step is due on a deadline counted from the start of the animation, so that an
// animation lasts its pauses and not its pauses plus the work of its steps, and the event loop
// serves paints, the window system and screen readers throughout.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

class AnimationPlayer final : public QObject {
    Q_OBJECT

public:
    struct Step {
        std::function<void()> show;  // the frame and the move of the step
        int pauseMs = 0;             // then this long until the next step
    };

    explicit AnimationPlayer(QObject* parent = nullptr);

    // Plays steps; while an animation plays they follow its last step on the same count of time.
    // The first step of a new animation shows at once.
    void play(std::vector<Step> steps);
    // True from the first step of an animation until the pause after its last step has passed.
    bool isPlaying() const { return playing_; }

    // Tests: every pause is passed to recorder as it begins, and passes without waiting.
    void setPauseRecorder(std::function<void(int ms)> recorder) { recorder_ = std::move(recorder); }

signals:
    // The last step of an animation and its pause are over.
    void finished();

private:
    void playDueSteps();

    std::deque<Step> steps_;
    QTimer timer_;
    QElapsedTimer clock_;   // since the animation began
    qint64 nextDueMs_ = 0;  // when the next step is due, on clock_
    bool playing_ = false;
    std::function<void(int ms)> recorder_;
};
