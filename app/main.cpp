// The entry of the game.

#include <QApplication>
#include <exception>

#include "Catalogue.h"
#include "Fonts.h"
#include "Random.h"
#include "Startup.h"

namespace {

// Any error that reaches the event loop is shown in a box and the game goes on.
class GameApplication final : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            ReportError(error.what());
        } catch (...) {
            ReportError("Unknown error");
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // The game reads no command line: Qt sees only the program's own name.
    int qtArgc = argc > 0 ? 1 : 0;
    GameApplication application(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("syrokot"));
    art::InstallFontSubstitutions();
    QApplication::setWindowIcon(art::AppIcon());
    try {
        core::StdRandom random;
        return RunGame(random);
    } catch (const std::exception& error) {
        ReportError(error.what());
    } catch (...) {
        ReportError("Unknown error");
    }
    return 0;
}
