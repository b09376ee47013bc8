#pragma once
// The exit-key field of the settings dialog: an editable list of the five exit keys that knows
// whether the player chose an item from the list or typed the text.

#include <QComboBox>
#include <QProxyStyle>

class TExitKeyComboBox final : public QComboBox {
public:
    explicit TExitKeyComboBox(QWidget* parent);

    // The item last chosen from the list (mouse, arrow keys or wheel); -1 when none was chosen or
    // the text has been typed into since.
    int ChosenIndex() const { return chosen_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int chosen_ = -1;
    // True while the text field finishes an edit: QComboBox then picks the item that matches the
    // typed text on its own, which is no choice of the player's.
    bool finishingEdit_ = false;
};

// The desktop style with a narrower drop-down button, so that the longest exit key, "Escape",
// fits the 60-pixel field whole.
class TNarrowArrowStyle final : public QProxyStyle {
public:
    explicit TNarrowArrowStyle(QObject* owner);
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
};
