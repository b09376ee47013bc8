// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// syrokot-title-bar-probe minimise|maximise|show: shows a dialog of the game's kind, of fixed size
// and kept in view and at its size as the game keeps its boxes and its settings dialog, filled
// with magenta; a second later does to it what it is asked, and prints "minimised", "maximised"
// or "shown", then runs until it is ended.
//   minimise: the dialog minimises itself, so that Qt knows it is minimised. A Wayland
//             compositor hides a minimised window for good: the dialog must be back on the screen.
//   maximise: the dialog's window is maximised as the maximise button of Qt's own title bar on
//             Wayland does it. Weston then gives it the whole screen and ends the connection of
//             a window that does not take that size: the dialog must live, at its own size.
//   show:     nothing more: the test presses the buttons of the dialog's title bar itself. The
//             probe prints "minimised by its title bar" when the dialog's window is minimised.

#include <QApplication>
#include <QDialog>
#include <QPalette>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>

#include "desktop/ModalWindowInView.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const char* asked = argc == 2 ? argv[1] : "";
    const bool maximise = std::strcmp(asked, "maximise") == 0;
    const bool minimise = std::strcmp(asked, "minimise") == 0;
    if (!maximise && !minimise && std::strcmp(asked, "show") != 0) {
        std::fprintf(stderr, "usage: syrokot-title-bar-probe minimise|maximise|show\n");
        return 2;
    }
    QDialog dialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(QStringLiteral("title bar probe"));
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, QColor(255, 0, 255));
    dialog.setPalette(palette);
    dialog.setAutoFillBackground(true);
    dialog.setFixedSize(300, 200);
    keepModalWindowInView(&dialog);
    dialog.show();
    QObject::connect(dialog.windowHandle(), &QWindow::windowStateChanged, [](Qt::WindowState state) {
        if (state == Qt::WindowMinimized) {
            std::printf("minimised by its title bar\n");
            std::fflush(stdout);
        }
    });
    QTimer::singleShot(1000, &dialog, [&dialog, maximise, minimise] {
        if (maximise) {
            QWindow* window = dialog.windowHandle();
            window->setWindowStates(window->windowStates() ^ Qt::WindowMaximized);
        } else if (minimise) {
            dialog.showMinimized();
        }
        std::printf(maximise ? "maximised\n" : minimise ? "minimised\n" : "shown\n");
        std::fflush(stdout);
    });
    return application.exec();
}
