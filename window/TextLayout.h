// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Captions laid out once as plain text, so that an animation frame only paints them.

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QStaticText>
#include <QString>

// A one-line layout of text in font; a word from the file is never read as markup.
inline QStaticText plainTextLayout(const QString& text, const QFont& font) {
    QStaticText layout(text);
    layout.setTextFormat(Qt::PlainText);
    layout.prepare(QTransform(), font);
    return layout;
}

// Where a line of this size sits when centred in rect (negative when it is wider).
inline QPointF centredIn(const QRect& rect, QSizeF size) {
    return {(rect.width() - size.width()) / 2.0, (rect.height() - size.height()) / 2.0};
}
