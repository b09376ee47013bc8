/*
 * Starts the game over a TForm1 built on the given random source. The form is built, FormCreate
 * runs, the word list file at VocabularyPath is checked, and then the form is centred, shown and
 * driven by Qt's event loop. A failure to build the form, or false from FormCreate, ends start-up.
 * Every path returns 0.
 */
#include "Startup.h"

#include <QApplication>
#include <QScreen>
#include <exception>
#include <memory>

#include "MessageBoxes.h"
#include "Unit1.h"
#include "Vocabulary.h"

void ReportError(const char* what) { window::ShowExceptionBox(QString::fromLocal8Bit(what)); }

int RunGame(core::RandomSource& random) {
    std::unique_ptr<TForm1> form;
    try {
        form = std::make_unique<TForm1>(random);
    } catch (const std::exception& error) {
        ReportError(error.what());
        return 0;
    }
    // Starts true, so an exception from FormCreate is shown and start-up still goes on to the file
    // check.
    bool goOn = true;
    try {
        goOn = form->FormCreate();
    } catch (const std::exception& error) {
        ReportError(error.what());
    }
    if (!goOn) return 0;

    if (!core::fileExists(VocabularyPath)) {
        window::ShowBox(nullptr, {window::AppTitle(),
                                  QStringLiteral("Программа не может найти файл \"vocabulary.ini\"!!!\n"
                                                 "                   Без него работа невозможна!  "),
                                  QMessageBox::NoIcon, std::nullopt});
        return 0;
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        form->move(desktop.x() + (desktop.width() - form->width()) / 2,
                   desktop.y() + (desktop.height() - form->height()) / 2);
    }
    form->show();
    QApplication::exec();
    return 0;
}

