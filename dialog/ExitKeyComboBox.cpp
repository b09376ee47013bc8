#include "ExitKeyComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSize>
#include <QStyledItemDelegate>
#include <algorithm>

#include "Settings.h"

namespace {
constexpr int kItemHeight = 13;
constexpr int kArrowWidth = 14;
}  // namespace

TExitKeyComboBox::TExitKeyComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);  // typing must never pick an item
    setItemDelegate(new QStyledItemDelegate(this));  // honours the items' 13-pixel height
    for (const core::ExitKey& key : core::kExitKeys) {
        addItem(QString::fromLatin1(key.name));
        setItemData(count() - 1, QSize(0, kItemHeight), Qt::SizeHintRole);
    }
    setCurrentIndex(-1);  // an empty field, no item chosen

    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!finishingEdit_)
            chosen_ = index;
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { chosen_ = -1; });
}

void TExitKeyComboBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QScopedValueRollback guard(finishingEdit_, enter);
    QComboBox::keyPressEvent(event);
}

void TExitKeyComboBox::focusOutEvent(QFocusEvent* event) {
    const QScopedValueRollback guard(finishingEdit_, true);
    QComboBox::focusOutEvent(event);
}

TNarrowArrowStyle::TNarrowArrowStyle(QObject* owner) : QProxyStyle(nullptr) { setParent(owner); }

QRect TNarrowArrowStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                        const QWidget* widget) const {
    QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
        return rect;
    const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
    const int spare = std::max(0, arrow.width() - kArrowWidth);
    if (part == SC_ComboBoxArrow)
        rect.setLeft(rect.left() + spare);
    else
        rect.setRight(rect.right() + spare);
    return rect;
}
