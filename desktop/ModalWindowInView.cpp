// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/ModalWindowInView.h"

#include "desktop/FixedSizeKeeper.h"
#include "desktop/FrameCentring.h"
#include "desktop/StayInView.h"

void keepModalWindowInView(QWidget* window, std::function<QPoint()> centre) {
    // FrameCentring places the window as soon as it is applied; without a centre, the window keeps
    // the place it was put at.
    if (centre)
        FrameCentring::apply(window, std::move(centre));
    StayInView::apply(window);
    FixedSizeKeeper::apply(window);
}
