// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keeps a modal window of the game in view. A window manager may iconify a dialog whatever it is
// asked (openbox offers the iconify action to every dialog), and with it the main window; the
// game would then wait on a window nobody can see. Iconified, the window comes straight back;
// on Wayland, where a client cannot undo a minimise, a new window takes its place, also when
// Qt's own title bar there minimises it, a button Qt offers every dialog whatever it asks for.
// A compositor's title bar may minimise it too, without a word to the game: such a window is
// found out when the focus goes to a window it blocks, and is asked back to the front.

#include <QObject>
#include <QWidget>

class QWindow;

class StayInView final : public QObject {
public:
    // Watches window for as long as it lives.
    static void apply(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit StayInView(QWidget* window) : QObject(window), window_(window) {}
    bool blocksTheGame() const;  // shown, and the modal window the game waits on
    void bringBack();
    void focusMoved(QWindow* focused);
    void statesChanged(Qt::WindowState state);

    QWidget* window_;
    bool watchingStates_ = false;
};
