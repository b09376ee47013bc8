// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The word of the round: one line of text centred both ways on a transparent ground; wider
// text is cut at both ends.

#include <QWidget>

#include "window/Caption.h"

class WordLabel final : public QWidget {
    Q_OBJECT

public:
    explicit WordLabel(QWidget* parent);
    void setText(const QString& text);
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Caption caption_;
};
