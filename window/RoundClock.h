// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The round's time: the deferrals after a guess and the figures' animations, all on Qt's
// animation framework. An animation is a sequence of pauses, and each step shows as its pause
// begins; the framework counts every pause from the start of the animation, so a late step
// does not push the later ones back, and the event loop serves paints, the window system and
// screen readers throughout. Tests take the clock over and move the time themselves.

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QAbstractAnimation;
class QPauseAnimation;
class QSequentialAnimationGroup;

class RoundClock final : public QObject {
    Q_OBJECT

public:
    struct Step {
        std::function<void()> show;  // what the step shows
        int pauseMs = 0;             // then this long until the next step
    };

    explicit RoundClock(QObject* parent);

    // A one-shot deferral of ms: once armed it calls due when the time is up.
    QPauseAnimation* addOneShot(int ms, std::function<void()> due);
    // Arming a one-shot that is armed changes nothing: it is not restarted.
    void arm(QPauseAnimation* oneShot);

    // Plays an animation; its first step shows at once. Only one animation plays at a time.
    void play(std::vector<Step> steps);
    // Ends the animation that plays after the step that shows now: the later steps are dropped.
    void stopPlaying();
    // True from the first step of an animation until the pause after its last step has passed,
    // and until finished() has been delivered.
    bool isPlaying() const { return playing_; }

    // Tests: from now on the time moves only by advance(), never by the real clock.
    void moveByHand();
    // The time until the next one-shot or pause ends; -1 when nothing waits for the time.
    int untilNextEvent() const;
    // Moves the time on by ms, one event after the other.
    void advance(int ms);

signals:
    // A step has shown; its pause begins.
    void stepShown(int pauseMs);
    // The animation is over, after its last pause or stopped. Comes from the event loop, so that
    // whatever it starts is not started inside the animation that ends.
    void finished();

private:
    void start(QAbstractAnimation* animation);
    void showStepsUpTo(QAbstractAnimation* current);
    void animationEnded();
    // The animations that move with the time when it is moved by hand.
    std::vector<QAbstractAnimation*> moving() const;

    std::vector<QPauseAnimation*> oneShots_;
    QPointer<QSequentialAnimationGroup> animation_;
    std::vector<Step> steps_;  // of the animation that plays
    std::size_t shown_ = 0;    // how many of its steps have shown
    bool playing_ = false;
    bool byHand_ = false;
};
