// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A flat button of the main window: no frame until the pointer is over it, never takes the
// keyboard focus, and shows its text as a caption in one of the window's faces.

#include <QToolButton>

#include "art/Faces.h"
#include "window/Caption.h"

class FlatButton : public QToolButton {
    Q_OBJECT

public:
    FlatButton(art::Face face, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Caption caption_;
};
