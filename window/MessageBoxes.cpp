// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/MessageBoxes.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <memory>

#include "desktop/ModalWindowInView.h"
#include "desktop/ScreenPlacement.h"

// Kept apart from Qt's display name, which the X11 platform would append to every window title.
QString appTitle() { return QStringLiteral("Игра=Сырокот="); }

void showExceptionBox(const QString& what) {
    showBox(nullptr, {appTitle(), what, QMessageBox::Critical, std::nullopt});
}

QPoint placeBox(std::optional<QPoint> topLeft, QSize boxSize, const QRect& screen) {
    const QPoint centred(screen.x() + (screen.width() - boxSize.width()) / 2,
                         screen.y() + (screen.height() - boxSize.height()) / 2);
    if (!topLeft)
        return centred;
    const QPoint asked(topLeft->x() < 0 ? centred.x() : topLeft->x(), topLeft->y() < 0 ? centred.y() : topLeft->y());
    return keptOnScreen(asked, boxSize, screen);
}

namespace {

// A box with one OK button placed as asked, modal to the whole game.
QMessageBox* makeBox(QWidget* parent, const BoxRequest& request) {
    // A close button is all the window manager is asked for.
    auto* box = new QMessageBox(request.icon, request.caption, request.text, QMessageBox::Ok, parent,
                                Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    box->adjustSize();
    // The screen the box is asked for, else the main window's.
    QScreen* screen = request.topLeft ? QGuiApplication::screenAt(*request.topLeft) : nullptr;
    if (!screen)
        screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    std::function<QPoint()> centre;
    if (request.topLeft)
        box->move(placeBox(request.topLeft, box->size(), area));
    else  // centred with its frame, known once the box shows
        centre = [area] { return area.topLeft() + QPoint(area.width() / 2, area.height() / 2); };
    keepModalWindowInView(box, std::move(centre));
    return box;
}

}  // namespace

void openBox(QWidget* parent, const BoxRequest& request, const BoxObserver& observer, std::function<void()> closed,
             const QIcon& okIcon) {
    QMessageBox* box = makeBox(parent, request);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok); ok && !ok->icon().isNull() && !okIcon.isNull())
        ok->setIcon(okIcon);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QDialog::finished, box, [closed = std::move(closed)] {
        if (closed)
            closed();
    });
    if (observer)
        observer(*box);
    box->show();
    box->activateWindow();  // without a window manager nothing else gives it the keyboard
}

void showBox(QWidget* parent, const BoxRequest& request, const BoxObserver& observer) {
    const std::unique_ptr<QMessageBox> box(makeBox(parent, request));
    if (observer)
        observer(*box);
    box->exec();
}
