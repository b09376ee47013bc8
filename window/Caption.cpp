// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Caption.h"

#include <QTransform>

namespace {

// Where a line of this size starts when centred in rect (before rect's start when it is wider).
QPointF centredIn(const QRect& rect, QSizeF size) {
    return QPointF(rect.topLeft()) +
           QPointF((rect.width() - size.width()) / 2.0, (rect.height() - size.height()) / 2.0);
}

}  // namespace

Caption::Caption(art::Face face) : font_(art::fontOf(face)) {}

void Caption::paint(QPainter& painter, const QRect& rect, const QString& text, const QColor& colour, QPoint shift) {
    if (layout_.text() != text) {
        // A word from the file is never read as markup.
        layout_ = QStaticText(text);
        layout_.setTextFormat(Qt::PlainText);
        layout_.prepare(QTransform(), font_);
    }
    painter.setFont(font_);
    painter.setPen(colour);
    painter.drawStaticText(centredIn(rect, layout_.size()) + shift, layout_);
}
