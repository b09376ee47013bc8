// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/NarrowArrowStyle.h"

#include <algorithm>

namespace {
constexpr int kArrowWidth = 14;
}  // namespace

// A null base makes QProxyStyle wrap the application's style; setParent ties the style's lifetime
// to owner.
NarrowArrowStyle::NarrowArrowStyle(QObject* owner) : QProxyStyle(nullptr) { setParent(owner); }

QRect NarrowArrowStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                       const QWidget* widget) const {
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    // Only a combo box's arrow and edit field change; every other part keeps the base style's
    // rectangle.
    if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
        return rect;
    const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
    // Width beyond kArrowWidth passes from arrow to field: an arrow 20 wide has its left edge
    // moved 6 right, and the field's right edge follows by 6.
    const int spare = std::max(0, arrow.width() - kArrowWidth);
    if (part == SC_ComboBoxArrow)
        rect.setLeft(rect.left() + spare);
    else
        rect.setRight(rect.right() + spare);
    return rect;
}
