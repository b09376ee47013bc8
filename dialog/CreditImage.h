// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture of the credits page, drawn at its top-left corner without scaling.

#include <QImage>
#include <QWidget>

class CreditImage final : public QWidget {
    Q_OBJECT

public:
    explicit CreditImage(QWidget* parent);

    // Shows picture, which must outlive the control (the art::Pictures the dialog was given keeps
    // its pictures for as long as it lives); repaints only when the picture changes.
    void setPicture(const QImage& picture);
    // The picture shown; null before the first setPicture.
    const QImage* picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* picture_ = nullptr;
};
