// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The desktop style with a narrower drop-down button, so that the longest exit key, "Escape",
// fits the 60-pixel exit-key field whole.

#include <QProxyStyle>

class NarrowArrowStyle final : public QProxyStyle {
public:
    // The style belongs to owner and goes with it.
    explicit NarrowArrowStyle(QObject* owner);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
};
