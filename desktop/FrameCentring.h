// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Puts a top-level window's frame centred on a point, as near to it as the screen's available
// area allows. The frame's size is known only once the window manager has framed the window,
// after it shows: the window is placed by its own size first, then once more at its first paint
// by its frame, and again whenever its frame turns out to be of another size than it was placed by.

#include <QObject>
#include <QPoint>
#include <QWidget>
#include <functional>

class FrameCentring final : public QObject {
public:
    // Places window now and at its first paint, centred on the point that centre() gives then;
    // window owns the object.
    static void apply(QWidget* window, std::function<QPoint()> centre);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrameCentring(QWidget* window, std::function<QPoint()> centre);
    void place();

    QWidget* window_;
    std::function<QPoint()> centre_;
    QSize placedBy_;  // the frame's size at the last placing
    bool painted_ = false;
};
