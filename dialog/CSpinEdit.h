#pragma once
// The mouse-speed field of the settings dialog: an edit with up and down buttons inside its right
// edge. Any text may be typed; the buttons and the Up and Down keys step by 1 within the speed
// bounds, and the field shows the value its text stands for once the focus leaves it.

#include <QLineEdit>

class QToolButton;

class TCSpinEdit final : public QLineEdit {
public:
    explicit TCSpinEdit(QWidget* parent);

    // The speed the text stands for: core::speedFromText (clamped into 1..200, no integer gives 1).
    int Value() const;
    // Shows value clamped into 1..200.
    void SetValue(int value);
    // Shows Value() + delta, clamped into 1..200.
    void StepBy(int delta);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceButtons();

    QToolButton* const up_;
    QToolButton* const down_;
};
