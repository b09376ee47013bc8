// The entry of the game: brings up the application and the main window in their fixed order,
// checks that the word list is there, and runs the game until the exit key ends it.

#include <QApplication>
#include <QScreen>
#include <exception>
#include <memory>

#include "Catalogue.h"
#include "Fonts.h"
#include "MessageBoxes.h"
#include "Random.h"
#include "Unit1.h"
#include "Vocabulary.h"

namespace {

// Any error that reaches the event loop is shown in a box and the game goes on.
class GameApplication final : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            window::ShowExceptionBox(QString::fromLocal8Bit(error.what()));
        } catch (...) {
            window::ShowExceptionBox(QStringLiteral("Unknown error"));
        }
        return false;
    }
};

int RunGame() {
    core::StdRandom random;
    std::unique_ptr<TForm1> form;
    try {
        form = std::make_unique<TForm1>(random);
    } catch (const std::exception& error) {
        window::ShowExceptionBox(QString::fromLocal8Bit(error.what()));
        return 0;
    }
    bool goOn = true;
    try {
        goOn = form->FormCreate();
    } catch (const std::exception& error) {
        window::ShowExceptionBox(QString::fromLocal8Bit(error.what()));
    }
    if (!goOn) return 0;

    if (!core::FileExists(VocabularyPath)) {
        window::ShowBox(nullptr, {window::AppTitle(),
                                  QStringLiteral("Программа не может найти файл \"vocabulary.ini\"!!!\n"
                                                 "                   Без него работа невозможна!  "),
                                  QMessageBox::NoIcon, std::nullopt});
        return 0;
    }
    if (QScreen* screen = QGuiApplication::primaryScreen())
        form->move(screen->geometry().center() - QPoint(form->width() / 2, form->height() / 2));
    form->show();
    QApplication::exec();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The game reads no command line: Qt sees only the program's own name.
    int qtArgc = argc > 0 ? 1 : 0;
    GameApplication application(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("syrokot"));
    art::InstallFontSubstitutions();
    QApplication::setWindowIcon(art::AppIcon());
    try {
        return RunGame();
    } catch (const std::exception& error) {
        window::ShowExceptionBox(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        window::ShowExceptionBox(QStringLiteral("Unknown error"));
    }
    return 0;
}
