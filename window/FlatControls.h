#pragma once
// The main window's flat buttons and its word label. They paint their captions from a text
// layout made once, not laid out anew at every frame of an animation.

#include <QStaticText>
#include <QToolButton>
#include <QWidget>

namespace window {

// A flat button: no frame until the pointer is over it, never takes the keyboard focus.
class TFlatButton final : public QToolButton {
public:
    explicit TFlatButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStaticText caption_;
};

// One line of text centred both ways on a transparent ground; wider text is cut at both ends.
class TWordLabel final : public QWidget {
public:
    explicit TWordLabel(QWidget* parent);
    void setText(const QString& text);
    QString text() const { return text_.text(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStaticText text_;
};

}  // namespace window
