// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/FlatButton.h"

#include <QPainter>
#include <QStyleOptionToolButton>

// Paints a flat tool button: the style's tool panel appears only while the button is enabled and
// under the pointer or pressed. Its text then goes through the caption, shifted one pixel while
// pressed.
FlatButton::FlatButton(art::Face face, QWidget* parent) : QToolButton(parent), caption_(face) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setFont(caption_.font());
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (isEnabled() && (underMouse() || isDown())) {
        QStyleOptionToolButton option;
        initStyleOption(&option);
        style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
    }
    // An enabled button takes the Active colour even when its window is inactive.
    const QColor colour = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    caption_.paint(painter, rect(), text(), colour, isDown() ? QPoint(1, 1) : QPoint());
}
