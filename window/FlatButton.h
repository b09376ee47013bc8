// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A flat button of the main window: no frame until the pointer is over it, never takes the
// keyboard focus, and paints its caption from a layout made once.

#include <QStaticText>
#include <QToolButton>

class FlatButton : public QToolButton {
    Q_OBJECT

public:
    explicit FlatButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStaticText caption_;
};
