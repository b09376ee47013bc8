#include "window/MessageBoxes.h"

#include <QGuiApplication>
#include <QScreen>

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
    return {topLeft->x() < 0 ? centred.x() : topLeft->x(), topLeft->y() < 0 ? centred.y() : topLeft->y()};
}

void showBox(QWidget* parent, const BoxRequest& request, const BoxObserver& observer) {
    QMessageBox box(request.icon, request.caption, request.text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.adjustSize();
    QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1280, 1024);
    box.move(placeBox(request.topLeft, box.size(), area));
    if (observer)
        observer(box);
    box.exec();
}
