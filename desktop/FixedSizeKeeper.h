// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keeps a window of fixed size at its size. Qt's own title bar on Wayland offers every window a
// maximise button, and Weston then maximises even a window of fixed size, and ends the game's
// connection when the window does not take the size it was given. The window takes it, for the
// moment the compositor needs, and goes straight back to its own. And a window that a window
// manager moves onto a screen of another scale keeps its pixels, which there are another size:
// it is asked for its own size at the new scale.

#include <QObject>
#include <QSize>
#include <QWidget>

class FixedSizeKeeper final : public QObject {
public:
    // Watches window for as long as it lives.
    static void apply(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FixedSizeKeeper(QWidget* window) : QObject(window), window_(window) {}
    void statesAsked(Qt::WindowState state);
    void screenChanged();
    void exposedAgain();

    QWidget* window_;
    QSize ownSize_;               // the window's own size while it lets the compositor give it another
    bool watching_ = false;       // the native window's states, screen and exposure
    bool ownSizeUntold_ = false;  // back at its own size while hidden: the compositor missed it
};
