#include "CreditImage.h"

#include <QPainter>

TCreditImage::TCreditImage(QWidget* parent) : QWidget(parent) {}

void TCreditImage::SetPicture(const QImage& picture) {
    if (picture_ == &picture)
        return;
    picture_ = &picture;
    update();
}

void TCreditImage::paintEvent(QPaintEvent*) {
    if (picture_ == nullptr)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, *picture_);
}
