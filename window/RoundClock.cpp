// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/RoundClock.h"

#include <QPauseAnimation>
#include <QSequentialAnimationGroup>
#include <algorithm>

RoundClock::RoundClock(QObject* parent) : QObject(parent) {}

QPauseAnimation* RoundClock::addOneShot(int ms, std::function<void()> due) {
    auto* oneShot = new QPauseAnimation(ms, this);
    connect(oneShot, &QAbstractAnimation::finished, this, std::move(due));
    oneShots_.push_back(oneShot);
    return oneShot;
}

void RoundClock::arm(QPauseAnimation* oneShot) {
    if (oneShot->state() == QAbstractAnimation::Stopped)
        start(oneShot);
}

void RoundClock::play(std::vector<Step> steps) {
    if (playing_ || steps.empty())
        return;
    playing_ = true;
    steps_ = std::move(steps);
    shown_ = 0;
    auto* group = new QSequentialAnimationGroup(this);
    group->setObjectName(QStringLiteral("figureAnimation"));
    for (const Step& step : steps_)
        group->addAnimation(new QPauseAnimation(step.pauseMs, group));
    // The group moves on to a step as the pause before it ends, and through each step in turn
    // when the time has moved past several at once.
    connect(group, &QSequentialAnimationGroup::currentAnimationChanged, this,
            [this, group](QAbstractAnimation* current) {
                if (group == animation_)
                    showStepsUpTo(current);
            });
    connect(group, &QAbstractAnimation::finished, this, [this, group] {
        if (group == animation_)
            animationEnded();
    });
    animation_ = group;
    showStepsUpTo(group->animationAt(0));
    if (animation_ == group)  // the first step may have stopped it
        start(group);
}

void RoundClock::stopPlaying() {
    if (!animation_)
        return;
    shown_ = steps_.size();
    animation_->stop();
    if (animation_)  // a group stopped at its very end has told so itself
        animationEnded();
}

void RoundClock::showStepsUpTo(QAbstractAnimation* current) {
    const int index = animation_->indexOfAnimation(current);
    while (animation_ && index >= 0 && shown_ <= static_cast<std::size_t>(index) && shown_ < steps_.size()) {
        const Step& step = steps_[shown_++];
        if (step.show)
            step.show();  // may stop the animation
        emit stepShown(step.pauseMs);
    }
}

void RoundClock::animationEnded() {
    animation_->deleteLater();
    animation_ = nullptr;
    QMetaObject::invokeMethod(
        this,
        [this] {
            playing_ = false;
            emit finished();
        },
        Qt::QueuedConnection);
}

void RoundClock::start(QAbstractAnimation* animation) {
    animation->start();
    if (byHand_ && animation->state() == QAbstractAnimation::Running)
        animation->pause();
}

void RoundClock::moveByHand() {
    byHand_ = true;
    for (QAbstractAnimation* animation : moving())
        if (animation->state() == QAbstractAnimation::Running)
            animation->pause();
}

std::vector<QAbstractAnimation*> RoundClock::moving() const {
    std::vector<QAbstractAnimation*> animations;
    for (QPauseAnimation* oneShot : oneShots_)
        if (oneShot->state() != QAbstractAnimation::Stopped)
            animations.push_back(oneShot);
    if (animation_ && animation_->state() != QAbstractAnimation::Stopped)
        animations.push_back(animation_);
    return animations;
}

int RoundClock::untilNextEvent() const {
    int next = -1;
    for (QAbstractAnimation* animation : moving()) {
        // A one-shot ends at its own end, the animation at the end of the pause that runs.
        const auto* group = qobject_cast<const QSequentialAnimationGroup*>(animation);
        const QAbstractAnimation* pause = group ? group->currentAnimation() : animation;
        const int left = pause->duration() - pause->currentTime();
        next = next < 0 ? left : std::min(next, left);
    }
    return next;
}

void RoundClock::advance(int ms) {
    while (ms > 0) {
        const int next = untilNextEvent();
        const int step = next <= 0 ? ms : std::min(next, ms);
        // What an event starts begins at the time of the event and does not move with it.
        std::vector<QPointer<QAbstractAnimation>> now;
        for (QAbstractAnimation* animation : moving())
            now.emplace_back(animation);
        for (const QPointer<QAbstractAnimation>& animation : now)
            if (animation && animation->state() != QAbstractAnimation::Stopped)
                animation->setCurrentTime(animation->currentTime() + step);
        ms -= step;
    }
}
