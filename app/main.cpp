// The entry of the game.

#include <exception>
#include <memory>

#include "app/GameApplication.h"
#include "app/GameStart.h"
#include "art/Fonts.h"
#include "art/Pictures.h"
#include "core/Vocabulary.h"

int main(int argc, char** argv) {
    // The game reads no command line: Qt sees only the program's own name.
    int qtArgc = argc > 0 ? 1 : 0;
    GameApplication application(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("syrokot"));
    art::installFontSubstitutions();
    QApplication::setWindowIcon(art::appIcon());
    try {
        return runGame(std::make_unique<core::StdRandom>(), core::vocabularyPathIn(programFolder()));
    } catch (const std::exception& error) {
        reportError(error.what());
    } catch (...) {
        reportError("Unknown error");
    }
    return 0;
}
