// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/DialogAccessibility.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include "core/Settings.h"
#include "dialog/HomePageLink.h"
#include "dialog/SpeedEdit.h"

namespace {

// The speed field: what it shows, as a value from 1 to 200 that steps by 1. Its two step buttons
// are its children, by their names.
class SpeedEditAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    // The SpinBox role, with the value interface below, lets a screen reader read and set the
    // speed and learn its bounds.
    explicit SpeedEditAccessible(SpeedEdit* edit) : QAccessibleWidget(edit, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Qt asks through interface_cast which extra interfaces an object offers; answering with
        // this object cast to the value base announces it, and every other type falls to the
        // widget's defaults.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text which) const override {
        // The Value text is the field's text as it stands, while currentValue comes from the
        // field's value().
        return which == QAccessible::Value ? edit()->text() : QAccessibleWidget::text(which);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Marked editable so the field is presented as taking typed input as well as steps.
        state.editable = true;
        return state;
    }

    QVariant currentValue() const override { return edit()->value(); }
    // A variant holding no integer reaches setValue as 0.
    void setCurrentValue(const QVariant& value) override { edit()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return core::kMaxMouseSpeed; }
    QVariant minimumValue() const override { return core::kMinMouseSpeed; }
    QVariant minimumStepSize() const override { return 1; }

private:
    SpeedEdit* edit() const { return static_cast<SpeedEdit*>(widget()); }
};

// The credits' link: named by its caption, with an action that follows it.
class HomePageLinkAccessible final : public QAccessibleWidget {
public:
    explicit HomePageLinkAccessible(HomePageLink* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text which) const override {
        const QString own = QAccessibleWidget::text(which);
        // The widget's own accessible name wins; only when it is empty does the caption stand in.
        return which == QAccessible::Name && own.isEmpty() ? link()->text() : own;
    }
    // Press is listed before the widget's own actions, and doAction answers it by following the
    // link.
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override {
        if (action == pressAction())
            link()->follow();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    HomePageLink* link() const { return static_cast<HomePageLink*>(widget()); }
};

// Qt calls this factory with each object's class name; a name not matched gives null, so Qt falls
// back to its own interfaces. The static_cast holds only because the name identifies the class.
QAccessibleInterface* dialogFieldInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("SpeedEdit"))
        return new SpeedEditAccessible(static_cast<SpeedEdit*>(object));
    if (className == QLatin1String("HomePageLink"))
        return new HomePageLinkAccessible(static_cast<HomePageLink*>(object));
    return nullptr;
}

}  // namespace

// From here on every accessibility lookup Qt makes passes through dialogFieldInterface first.
void installDialogAccessibility() { QAccessible::installFactory(dialogFieldInterface); }
