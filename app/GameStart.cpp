// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GameStart.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <exception>

#include "app/Installation.h"
#include "art/Fonts.h"
#include "art/Pictures.h"
#include "core/TerminalText.h"
#include "core/Vocabulary.h"
#include "window/MainWindow.h"

namespace {

// A line for the player on stderr; its control characters show, whatever a folder's name holds.
void tellPlayer(const std::string& text) { std::fprintf(stderr, "syrokot: %s\n", core::visibleText(text).c_str()); }

}  // namespace

std::string findWordList(const core::LookupEnvironment& environment) {
    std::string chosen = core::chooseWordList(environment, kDataFromProgram, core::fileExists);
    if (!core::fileExists(chosen))
        tellPlayer("no word list in " + core::joinedPlaces(core::wordListPlaces(environment, kDataFromProgram)));
    return chosen;
}

void reportError(const char* what) { showExceptionBox(QString::fromLocal8Bit(what)); }

int runGame(std::unique_ptr<core::RandomSource> random, const std::string& vocabularyPath,
            const BoxObserver& boxObserver) {
    art::installWindowFontSubstitutions();
    std::unique_ptr<MainWindow> window;
    try {
        window = std::make_unique<MainWindow>(std::move(random), vocabularyPath);
    } catch (const std::exception& error) {
        reportError(error.what());
        return 0;
    }
    // The box of a refused list names no reason; stderr has it before the box shows.
    window->setBoxObserver([&window, &vocabularyPath, &boxObserver](QMessageBox& box) {
        if (const std::string& why = window->game().refusal(); !why.empty())
            tellPlayer("refused the word list " + vocabularyPath + ": " + why);
        if (boxObserver)
            boxObserver(box);
    });
    bool goOn = true;
    try {
        goOn = window->start();
    } catch (const std::exception& error) {
        reportError(error.what());
    }
    window->setBoxObserver(boxObserver);
    if (!goOn)
        return 0;

    if (!core::fileExists(vocabularyPath)) {
        showBox(nullptr,
                {appTitle(),
                 QStringLiteral("Программа не может найти файл \"vocabulary.ini\"!!!\n"
                                "                   Без него работа невозможна!  "),
                 QMessageBox::NoIcon, std::nullopt},
                boxObserver);
        return 0;
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        window->move(desktop.x() + (desktop.width() - window->width()) / 2,
                     desktop.y() + (desktop.height() - window->height()) / 2);
    }
    // The icon for the taskbar follows the first frame, which does not need it.
    QObject::connect(window.get(), &MainWindow::firstFramePainted,
                     [] { QApplication::setWindowIcon(art::windowIcon()); });
    window->show();
    window->activateWindow();  // without a window manager nothing else gives it the keyboard
    QApplication::exec();
    return 0;
}
