#pragma once
// A picture of the credits page, drawn at its top-left corner without scaling.

#include <QImage>
#include <QWidget>

class TCreditImage final : public QWidget {
public:
    explicit TCreditImage(QWidget* parent);

    // Shows picture, which must outlive the control (the art catalogue keeps its pictures for the
    // whole run); repaints only when the picture changes.
    void SetPicture(const QImage& picture);
    // The picture shown; null before the first SetPicture.
    const QImage* Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* picture_ = nullptr;
};
