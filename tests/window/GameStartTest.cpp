// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up order under the offscreen platform: the first word, and the ways start-up ends early.

#include <QtTest>

#include "app/GameStart.h"
#include "art/Fonts.h"
#include "tests/window/WindowFixture.h"

namespace {

struct StartOutcome {
    int rc = -1;
    std::vector<BoxShot> boxes;
    bool windowShown = false;
    QString label;
    QList<QSize> iconSizes;  // of the application's icon once the window has shown
};

// The game's main window while it exists.
MainWindow* mainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<MainWindow*>(widget))
            return window;
    return nullptr;
}

// Runs the whole start-up over the word list at path; boxes are closed as they open, and a running
// game is ended as soon as its window shows.
StartOutcome start(const QString& path, std::unique_ptr<ScriptedRandom> random) {
    StartOutcome outcome;
    const BoxObserver closeBoxes = [&](QMessageBox& box) {
        outcome.boxes.push_back({box.windowTitle(), box.text(), box.pos(), box.icon(), 0, 0, 0, 0, 0});
        const MainWindow* window = mainWindow();
        outcome.windowShown = outcome.windowShown || (window && window->isVisible());
        QTimer::singleShot(0, &box, &QMessageBox::accept);
    };
    QTimer watch;
    QElapsedTimer sinceShown;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (const MainWindow* window = mainWindow(); window && window->isVisible()) {
            outcome.windowShown = true;
            outcome.label = window->findChild<WordLabel*>(QStringLiteral("wordLabel"))->text();
            if (!sinceShown.isValid())
                sinceShown.start();
            // The icon follows the first frame; a second is more than it needs.
            outcome.iconSizes = QApplication::windowIcon().availableSizes();
            if (!outcome.iconSizes.isEmpty() || sinceShown.elapsed() > 1000)
                QCoreApplication::quit();
        }
    });
    watch.start(10);
    outcome.rc = runGame(std::move(random), path.toStdString(), closeBoxes);
    return outcome;
}

}  // namespace

class GameStartTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { art::installFontSubstitutions(); }

    void validStartShowsTheDrawnWordOfSectionOne() {
        QTemporaryDir dir;
        std::vector<std::string> words;
        for (int k = 1; k <= 50; ++k)
            words.push_back(k == 8 ? "ЗЕБРА" : "КОШКА");
        writeWordList(dir.filePath("vocabulary.ini"), {{1, words}, {2, fifty("ДОМ")}});
        auto random = std::make_unique<ScriptedRandom>();
        random->push({57});  // 57 mod 50 + 1 = key 8
        const StartOutcome outcome = start(dir.filePath("vocabulary.ini"), std::move(random));
        QCOMPARE(outcome.rc, 0);
        QVERIFY(outcome.boxes.empty());
        QVERIFY(outcome.windowShown);
        QCOMPARE(outcome.label, QStringLiteral("З -  -  - А"));
        QVERIFY(outcome.iconSizes.contains(QSize(48, 48)));
        QVERIFY(outcome.iconSizes.contains(QSize(64, 64)));
        QVERIFY(!outcome.iconSizes.contains(QSize(256, 256)));  // the theme's, not the window's
        QVERIFY(mainWindow() == nullptr);                       // destroyed at the end of the run
    }

    void earlyEnds_data() {
        QTest::addColumn<QString>("content");  // UTF-8, written as Windows-1251; "-" for no file
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("no word list") << "-" << QStringLiteral("Игра=Сырокот=")
                                      << QStringLiteral(
                                             "Программа не может найти файл \"vocabulary.ini\"!!!\n"
                                             "                   Без него работа невозможна!  ");
        QTest::newRow("no marker") << "[1]\n1=КОТ\n"
                                   << QStringLiteral("WARNING!")
                                   << QStringLiteral(
                                          "Файл\"vocabulary.ini\"поврежден, или не соответствует версии.\n"
                                          "          Программа прекращает работу!");
        QTest::newRow("marker, no words") << "[Главное]\nИгра -Сырокот-=\n[1]\n1=\n"
                                          << QStringLiteral("Игра=Сырокот=")
                                          << QStringLiteral(
                                                 "В файле \"vocabulary.ini\" нет ни одного слова!!!\n"
                                                 "                   Без слов играть невозможно!  ");
    }
    void earlyEnds() {
        QFETCH(QString, content);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const QString path = dir.filePath("vocabulary.ini");
        if (content != QStringLiteral("-")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(core::utf8ToCp1251(content.toStdString()).c_str());
        }
        const StartOutcome outcome = start(path, std::make_unique<ScriptedRandom>());
        QCOMPARE(outcome.rc, 0);
        QCOMPARE(outcome.boxes.size(), std::size_t{1});
        QCOMPARE(outcome.boxes.front().caption, caption);
        QCOMPARE(outcome.boxes.front().text, text);
        QVERIFY(!outcome.windowShown);
    }
};

QTEST_MAIN(GameStartTest)
#include "GameStartTest.moc"
