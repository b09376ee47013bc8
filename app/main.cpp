// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry of the game.

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameApplication.h"
#include "app/GameStart.h"
#include "app/Installation.h"
#include "core/ProgramEnvironment.h"
#include "core/Random.h"
#include "core/TerminalText.h"

namespace {

// An environment variable as it is set, its control characters shown, or "unset".
std::string envOrUnset(const char* name) {
    const char* value = std::getenv(name);
    return value ? core::visibleText(value) : "unset";
}

// Qt's messages while the application object is being made: all about connecting to the
// display. A platform that cannot start is fatal there: then the game says in one line of its
// own that it found no display, instead of the platform's account and its advice to reinstall,
// and ends with status 1. The notes before it are dropped, a success needs none of them.
void startupMessage(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "syrokot: no display to show the game on (DISPLAY=%s, WAYLAND_DISPLAY=%s, QT_QPA_PLATFORM=%s)\n",
                     envOrUnset("DISPLAY").c_str(), envOrUnset("WAYLAND_DISPLAY").c_str(),
                     envOrUnset("QT_QPA_PLATFORM").c_str());
        std::_Exit(1);
    }
}

// With no session bus to join, Qt's accessibility and desktop services would have the D-Bus
// library start a bus of its own for the X display (dbus-launch), which outlives the game. The
// game needs no bus where the desktop has none.
void joinOnlyARunningSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    if (runtime && stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode))
        return;  // the bus that D-Bus finds there by itself
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace

int main(int argc, char** argv) {
    const core::LookupEnvironment environment = core::runningEnvironment();
    if (answerCommandLine(argc, argv, environment))
        return 0;
    // Beyond those questions the game reads no command line: Qt sees only the program's own name.
    int qtArgc = argc > 0 ? 1 : 0;
    joinOnlyARunningSessionBus();
    const QtMessageHandler normalMessage = qInstallMessageHandler(startupMessage);
    GameApplication application(qtArgc, argv);
    qInstallMessageHandler(normalMessage);
    QApplication::setApplicationName(QStringLiteral("syrokot"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    // The desktop entry's name, so that a taskbar shows the game's windows under its entry.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
    try {
        return runGame(std::make_unique<core::StdRandom>(), findWordList(environment));
    } catch (const std::exception& error) {
        reportError(error.what());
    } catch (...) {
        reportError("Unknown error");
    }
    return 0;
}
