// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// syrokot-minimise-probe: shows a dialog of the game's kind, kept in view as the game keeps its
// boxes and its settings dialog, filled with magenta; a second later minimises it itself, so that
// Qt knows the dialog is minimised, and prints "minimised". It runs until it is ended. A Wayland
// compositor hides a minimised window for good: the dialog must be back on the screen.

#include <QApplication>
#include <QDialog>
#include <QPalette>
#include <QTimer>
#include <cstdio>

#include "placement/StayInView.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(QStringLiteral("minimise probe"));
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, QColor(255, 0, 255));
    dialog.setPalette(palette);
    dialog.setAutoFillBackground(true);
    dialog.resize(300, 200);
    StayInView::apply(&dialog);
    dialog.show();
    QTimer::singleShot(1000, &dialog, [&dialog] {
        dialog.showMinimized();
        std::printf("minimised\n");
        std::fflush(stdout);
    });
    return application.exec();
}
