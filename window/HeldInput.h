// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// While an animation plays, the player's clicks and keys are held back, and so is whatever the
// game's controls ask for meanwhile; after the animation they are handled in the order they came,
// as the game has always taken a click made during the mouse's run. Paints, the window system's
// questions and screen readers are served throughout.

#include <QObject>
#include <deque>
#include <functional>

class QEvent;
class QKeyEvent;
class QWindow;

class HeldInput final : public QObject {
    Q_OBJECT

public:
    // Watches the input of every window of the application.
    explicit HeldInput(QObject* parent);
    ~HeldInput() override;

    // From now on input is held.
    void hold();
    // Hands out what was held, in order; stops there if holding begins again meanwhile. Input
    // for a window that a box or dialog blocks by now is dropped, as the window system would,
    // but for the key presses, which go to the receiver of blocked keys.
    void release();
    bool isHolding() const { return holding_; }

    // Runs action now, or after what is held so far when input is held.
    void runOrHold(std::function<void()> action);
    // Takes the held key presses for a window that a box or dialog blocks by the time they come
    // out: the game's exit key still ends the game then.
    void setBlockedKeyReceiver(std::function<void(const QKeyEvent&)> receiver) { blockedKeys_ = std::move(receiver); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> laterKeyEvent(QWindow* window, const QKeyEvent& event);

    std::deque<std::function<void()>> held_;
    bool holding_ = false;
    bool holdsEvents_ = false;  // an event is among what is held
    std::function<void(const QKeyEvent&)> blockedKeys_;
};
