// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keeps Qt's idea of where a top-level window stands in line with the X server's. Qt learns the
// place from the notices the X server sends as the window manager takes the window over; openbox,
// on a busy machine, can take it over without one that Qt reads the place from, and Qt keeps the
// corner it made the window at. Everything counted from there would be off: where a screen reader
// is told each control is, so that the reader's click misses it. Each time the window is
// activated, by then placed, the place is asked of the X server itself.

#include <QObject>

class QWidget;

class ServerPosition final : public QObject {
public:
    // Watches window for as long as it lives; does nothing off X11.
    static void follow(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ServerPosition(QWidget* window);
    void check();

    QWidget* window_;
};
