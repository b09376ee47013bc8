// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window under the offscreen platform: layout, the play of a round with its pauses
// recorded, the timers, the boxes, stacking, hover, keys and dragging.

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QtTest>

#include "art/Fonts.h"
#include "art/Outline.h"
#include "art/Pictures.h"
#include "core/Layout.h"
#include "tests/window/WindowFixture.h"

namespace layout = core::layout;

namespace {

// The style as an X11 desktop's theme makes it: the buttons of a box have icons. (Qt's offscreen
// platform gives them none.)
class ButtonsWithIcons : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 1 : QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

const QString kLetters = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
const QPoint kMouseHome(layout::kMouseHome.x, layout::kMouseHome.y);

// The widths of the steps of the mouse run, as the game defines them.
const std::vector<int> kOutSteps{2, 4, 4, 6, 6, 8, 8, 10, 10, 12, 12, 14, 14, 16, 16, 18, 18, 20, 20, 22, 22, 24};
const std::vector<int> kBackSteps{24, 22, 22, 20, 20, 18, 18, 16, 16, 14, 14, 12,
                                  12, 10, 10, 8,  8,  6,  6,  4,  4,  2,  2,  0};

// The pauses of a run from home: frame shown, position after the step's move, the pause.
std::vector<PauseShot> expectedRun(bool runsBack, int speed, int cheeseAfterBite) {
    std::vector<PauseShot> shots;
    int left = kMouseHome.x();
    for (std::size_t i = 0; i < kOutSteps.size(); ++i) {
        left += kOutSteps[i];
        shots.push_back({static_cast<int>(i % 2), left, kMouseHome.y(), 0, 0, speed});
    }
    if (!runsBack)
        return shots;
    for (std::size_t i = 0; i < kBackSteps.size(); ++i) {
        left -= kBackSteps[i];
        shots.push_back({2 + static_cast<int>(i % 2), left, kMouseHome.y(), 0, cheeseAfterBite, speed});
    }
    return shots;
}

void sendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Runs the event loop until the game asks to quit; gives 0 then, or `otherwise` after a while.
int runUntilQuit(const std::function<void()>& act, int otherwise) {
    QTimer::singleShot(0, act);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [otherwise] { QCoreApplication::exit(otherwise); });
    giveUp.start(1500);
    return QCoreApplication::exec();
}

int area(const QRegion& region) {
    int total = 0;
    for (const QRect& rect : region)
        total += rect.width() * rect.height();
    return total;
}

core::GameSettings withSpeed(int speed) {
    core::GameSettings settings;
    settings.mouseSpeed = speed;
    return settings;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    art::Pictures pictures_;

private slots:
    void initTestCase() { art::installFontSubstitutions(); }

    void startShowsFirstAndLastLetterWithTheDefaultSettings() {
        WindowFixture game("СЫРОК");
        QCOMPARE(game.label(), QStringLiteral("С -  -  - К"));
        MainWindow& window = *game.window;
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window.size(), QSize(840, 652));
        QCOMPARE(window.settings(), core::GameSettings{});
        QCOMPARE(window.settings().mouseSpeed, 30);
        QVERIFY(window.settings().exitKey == core::ExitKey::Escape);
        // The figures wait at home, each the size of its frames.
        QCOMPARE(game.parts->cat->pos(), QPoint(layout::kCatHome.x, layout::kCatHome.y));
        QCOMPARE(game.parts->mouse->pos(), kMouseHome);
        QCOMPARE(game.parts->cheese->pos(), QPoint(layout::kCheeseHome.x, layout::kCheeseHome.y));
        QCOMPARE(game.parts->cat->size(), QSize(250, 130));
        QCOMPARE(game.parts->mouse->size(), QSize(159, 99));
        QCOMPARE(game.parts->cheese->size(), QSize(68, 63));
    }

    void everyControlStandsOnTheHut() {
        WindowFixture game("КОТ");
        const QRegion hut =
            art::outlineOf(pictures_.picture("IZBA"), layout::kOutlineKeyColour, layout::kOutlineTolerance);
        const WindowParts& parts = *game.parts;
        for (QWidget* control : {static_cast<QWidget*>(parts.wordLabel), static_cast<QWidget*>(parts.keyboard),
                                 static_cast<QWidget*>(parts.newWordButton), static_cast<QWidget*>(parts.helpButton)}) {
            const QRect place = control->geometry();
            QVERIFY2(area(hut.intersected(place)) == place.width() * place.height(),
                     qPrintable(control->objectName() + QStringLiteral(" reaches off the hut")));
        }
    }

    void theKeyboardIsARegularGridOfTheAlphabet() {
        WindowFixture game("КОТ");
        const QList<LetterButton*>& keys = game.parts->letterKeys;
        QCOMPARE(keys.size(), 33);
        const QRect inside = game.parts->keyboard->contentsRect();
        for (int i = 0; i < keys.size(); ++i) {
            const LetterButton* key = keys[i];
            QCOMPARE(key->text(), kLetters.mid(i, 1));
            QCOMPARE(key->letter(), core::utf8ToCp1251(kLetters.mid(i, 1).toStdString()).front());
            QCOMPARE(key->focusPolicy(), Qt::NoFocus);
            QCOMPARE(key->size(), keys.front()->size());
            QVERIFY2(inside.contains(key->geometry()), qPrintable(key->text()));
            // Eleven to a row: a key stands right of the one before it in its row, and below the
            // key above it; no two keys overlap.
            if (i % 11 != 0) {
                QCOMPARE(key->y(), keys[i - 1]->y());
                QVERIFY(key->x() > keys[i - 1]->geometry().right());
            }
            if (i >= 11) {
                QVERIFY(key->y() > keys[i - 11]->geometry().bottom());
                QVERIFY(qAbs(key->x() - keys[i - 11]->x()) <= 2);
            }
            for (int j = 0; j < i; ++j)
                QVERIFY(!key->geometry().intersects(keys[j]->geometry()));
        }
    }

    void aScreenReaderHearsWhatEachControlShows() {
        WindowFixture game("МОЛОКО");
        const auto text = [](QWidget* widget, QAccessible::Text which) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            return face ? face->text(which) : QStringLiteral("(no interface)");
        };
        const WindowParts& parts = *game.parts;
        QCOMPARE(text(parts.wordLabel, QAccessible::Name), QStringLiteral("Загаданное слово"));
        QCOMPARE(text(parts.wordLabel, QAccessible::Description),
                 QStringLiteral("М, пропуск, пропуск, пропуск, пропуск, О"));
        QCOMPARE(text(parts.letterKeys[0], QAccessible::Name), QStringLiteral("Буква А"));
        QCOMPARE(text(parts.newWordButton, QAccessible::Name), QStringLiteral("ЗАГАДАТЬ НОВОЕ СЛОВО"));
        QCOMPARE(text(parts.helpButton, QAccessible::Name), QStringLiteral("Справка"));
        for (QWidget* control : {static_cast<QWidget*>(parts.newWordButton), static_cast<QWidget*>(parts.helpButton),
                                 static_cast<QWidget*>(parts.letterKeys[0])})
            QVERIFY2(!text(control, QAccessible::Description).isEmpty(), qPrintable(control->objectName()));
        QCOMPARE(text(parts.cat, QAccessible::Name), QStringLiteral("Кот"));
        QCOMPARE(text(parts.cat, QAccessible::Description), QStringLiteral("спит"));
        QCOMPARE(text(parts.cheese, QAccessible::Description), QStringLiteral("целый, кусков: 10"));

        // A hit: the gaps it fills are read as letters, and the mouse's bite shows in the cheese.
        game.click("Л");
        QCOMPARE(text(parts.wordLabel, QAccessible::Description), QStringLiteral("М, пропуск, Л, пропуск, пропуск, О"));
        QTRY_VERIFY(!parts.mouseTimer->isActive());
        QCOMPARE(text(parts.cheese, QAccessible::Description), QStringLiteral("осталось кусков: 9 из 10"));
        // A used key is read as unavailable; four misses wake the cat a little.
        const LetterButton* used = parts.letterKeys[12];
        QVERIFY(QAccessible::queryAccessibleInterface(const_cast<LetterButton*>(used))->state().disabled);
        for (const char* miss : {"Б", "В", "Г", "Д"})
            game.click(miss);
        QTRY_VERIFY(!parts.catTimer->isActive());
        QCOMPARE(text(parts.cat, QAccessible::Description), QStringLiteral("приоткрыл один глаз"));
    }

    void theFocusSaysWhatEachGuessDid() {
        // A screen reader speaks what takes the focus, and no control of the window takes it:
        // the window holds it, and after each guess a line of it that draws nothing takes it,
        // named by what the guess did.
        WindowFixture game("МОЛОКО");
        game.random->push({5, 0});
        MainWindow& window = *game.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), &window);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&window);
        QCOMPARE(face->role(), QAccessible::Window);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Игра=Сырокот="));
        QWidget* before = nullptr;
        const auto said = [&before] {
            QWidget* focus = QApplication::focusWidget();
            const bool moved = focus != before;
            before = focus;
            QAccessibleInterface* line = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
            return moved && line ? line->text(QAccessible::Name) : QStringLiteral("(the focus did not move)");
        };
        said();
        game.click("Л");
        QCOMPARE(said(), QStringLiteral("Буква Л есть. М, пропуск, Л, пропуск, пропуск, О"));
        game.click("Я");
        QCOMPARE(said(), QStringLiteral("Буквы Я нет. Ошибок: 1 из 6"));
        game.parts->newWordButton->click();
        QCOMPARE(said(), QStringLiteral("Новое слово: Д, пропуск, М"));
        // The lines are nowhere a click or Tab reaches, and the keys still press nothing.
        QWidget* line = QApplication::focusWidget();
        QVERIFY(line->window() == &window && line->size() == QSize(1, 1));
        QVERIFY(line->testAttribute(Qt::WA_TransparentForMouseEvents));
        QTest::keyClick(line, Qt::Key_Tab);
        QWidget* tabbed = QApplication::focusWidget();
        QVERIFY2(tabbed == &window || tabbed->objectName() == QLatin1String("announcement"),
                 qPrintable(tabbed->objectName()));
        QTest::keyClick(tabbed, Qt::Key_Space);
        QCOMPARE(game.label(), QStringLiteral("Д - М"));
        QCOMPARE(game.round().misses(), 0);
    }

    void hitThatDoesNotWinRunsToTheCheeseAndBack() {
        WindowFixture game("МОЛОКО");
        game.click("Л");
        QCOMPARE(game.label(), QStringLiteral("М - Л -  - О"));
        const QToolButton* used = game.parts->letterKeys[12];
        QVERIFY(!used->isEnabled());
        QVERIFY(used->palette().color(QPalette::Disabled, QPalette::ButtonText) !=
                used->palette().color(QPalette::Active, QPalette::ButtonText));  // greyed
        QVERIFY(game.pauses.empty());                                            // the run waits for the timer
        QTRY_COMPARE(game.pauses.size(), std::size_t{46});
        QCOMPARE(game.pauses, expectedRun(true, 30, 1));
        QCOMPARE(game.parts->mouse->shownFrame(), 0);
        QCOMPARE(game.parts->mouse->pos(), kMouseHome);
        QCOMPARE(game.parts->cheese->shownFrame(), 1);
        QCOMPARE(game.round().bitesEaten(), 1);
        QVERIFY(!game.parts->mouseTimer->isActive());
    }

    void runFollowsTheSpeedSetting() {
        WindowFixture game("МОЛОКО");
        game.window->setSettings(withSpeed(200));
        game.click("К");
        QTRY_COMPARE(game.pauses.size(), std::size_t{46});
        QCOMPARE(game.pauses, expectedRun(true, 200, 1));
    }

    void everyBoxShowsTheWindowsOneOkIcon() {
        // Qt's pixmap cache keeps what an icon has drawn by the icon, so an OK icon made anew for
        // every box would stay there box after box. Under a style that gives a box's buttons icons,
        // as an X11 desktop's theme does, every box the window opens shows the same one.
        const QString styleName = QApplication::style()->name();
        QApplication::setStyle(new ButtonsWithIcons);
        {
            WindowFixture game("КОТ", "КОТ");
            for (std::size_t round = 1; round <= 2; ++round) {
                QTRY_COMPARE(game.label(), QStringLiteral("К - Т"));
                game.click("О");
                QTRY_COMPARE(game.boxes.size(), round);
            }
            QVERIFY(game.boxes[0].okIconKey != 0);
            QCOMPARE(game.boxes[1].okIconKey, game.boxes[0].okIconKey);
        }
        QApplication::setStyle(styleName);
    }

    void winningHitEndsAtTheCheeseWithTheWinBox() {
        WindowFixture game("КОТ");
        game.random->push({5, 0});  // the next round: section 6, its first word
        game.window->move(40, 30);
        game.click("О");
        QCOMPARE(game.label(), QStringLiteral("КОТ"));
        QTRY_COMPARE(game.boxes.size(), std::size_t{1});
        QCOMPARE(game.pauses, expectedRun(false, 30, 0));
        const BoxShot& box = game.boxes.front();
        QCOMPARE(box.caption, QStringLiteral("Игра=Сырокот="));
        QCOMPARE(box.text, QStringLiteral("         ВЫ ПОБЕДИЛИ !!!\nСЛОВО УГАДАНО ВЕРНО!!! "));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        // Over the keyboard's first row, wherever the window stands.
        QCOMPARE(box.pos, QPoint(40, 30) + game.parts->keyboard->pos() +
                              QPoint(layout::kEndBoxOffset.x, layout::kEndBoxOffset.y));
        QCOMPARE(box.cheeseFrame, 10);
        QCOMPARE(box.mouseFrame, 2);
        QCOMPARE(box.mouseLeft, 486);
        // Closing the box starts the next round at once.
        QTRY_COMPARE(game.label(), QStringLiteral("Д - М"));
        QCOMPARE(game.round().bitesEaten(), 0);
        QCOMPARE(game.parts->cheese->shownFrame(), 0);
        QCOMPARE(game.parts->mouse->pos(), kMouseHome);
        QVERIFY(!game.parts->mouseTimer->isActive());
    }

    void aRoundAlwaysHasALetterToGuess() {
        // Section 1 holds only a word that shows whole from the start: the game plays one of
        // section 2, where the word can be won.
        WindowFixture game("ОХ");
        QCOMPARE(game.label(), QStringLiteral("Д - М"));
        game.click("О");
        QTRY_COMPARE(game.boxes.size(), std::size_t{1});
        QCOMPARE(game.boxes.front().cheeseFrame, 10);
    }

    void catWakesToTheMissesOfOneInterval_data() {
        QTest::addColumn<QString>("misses");
        QTest::addColumn<QList<int>>("framesAtPauses");
        QTest::addColumn<int>("catAfter");
        QTest::newRow("1") << QStringLiteral("Б") << QList<int>{0, 1} << 0;
        QTest::newRow("2") << QStringLiteral("БВ") << QList<int>{0, 2} << 0;
        QTest::newRow("3") << QStringLiteral("БВГ") << QList<int>{0, 3} << 0;
        QTest::newRow("4") << QStringLiteral("БВГД") << QList<int>{0} << 1;
        QTest::newRow("5") << QStringLiteral("БВГДЕ") << QList<int>{1} << 3;
    }
    void catWakesToTheMissesOfOneInterval() {
        QFETCH(QString, misses);
        QFETCH(QList<int>, framesAtPauses);
        QFETCH(int, catAfter);
        WindowFixture game("КОТ");
        for (const QChar letter : misses)
            game.click(QString(letter).toUtf8().constData());
        QCOMPARE(game.round().misses(), misses.size());
        QTRY_VERIFY(!game.parts->catTimer->isActive());
        QList<int> frames;
        for (const PauseShot& shot : game.pauses) {
            QCOMPARE(shot.ms, 500);
            frames.push_back(shot.catFrame);
        }
        QCOMPARE(frames, framesAtPauses);
        QCOMPARE(game.parts->cat->shownFrame(), catAfter);
        QCOMPARE(game.parts->mouse->shownFrame(), 0);
    }

    void twoHitsInOneIntervalGiveOneRun() {
        WindowFixture game("МОЛОКО");
        game.click("Л");
        game.click("К");
        QTRY_VERIFY(!game.parts->mouseTimer->isActive());
        QTest::qWait(250);
        QCOMPARE(game.pauses.size(), std::size_t{46});
        QCOMPARE(game.round().bitesEaten(), 1);
    }

    void hitsInOneIntervalThatCompleteTheWordWinInOneRun() {
        WindowFixture game("МОЛОКО");
        for (const char* letter : {"Л", "К", "О"})
            game.click(letter);
        QCOMPARE(game.label(), QStringLiteral("МОЛОКО"));
        QTRY_COMPARE(game.boxes.size(), std::size_t{1});
        QCOMPARE(game.pauses.size(), std::size_t{22});
    }

    void hitAndMissInOneIntervalPlayBoth() {
        WindowFixture game("МОЛОКО");
        game.click("Л");
        game.click("Я");
        QTRY_VERIFY(!game.parts->mouseTimer->isActive() && !game.parts->catTimer->isActive());
        QTest::qWait(150);
        QCOMPARE(game.pauses.size(), std::size_t{46 + 2});
        QCOMPARE(game.round().misses(), 1);
        QCOMPARE(game.round().bitesEaten(), 1);
    }

    void clicksDuringAnAnimationWaitForItsEndAndKeepTheirOrder_data() {
        QTest::addColumn<bool>("fromTheWindowSystem");  // else pressed as a screen reader presses
        QTest::newRow("clicks") << true;
        QTest::newRow("actions") << false;
    }
    void clicksDuringAnAnimationWaitForItsEndAndKeepTheirOrder() {
        // During the run for Л: К (right), then the new-word button. Handled in that order after
        // the run, К counts in the old round and the new one starts with every key free;
        // handled the other way round, К would be a miss in the new word ДОМ.
        QFETCH(bool, fromTheWindowSystem);
        WindowFixture game("МОЛОКО");
        game.random->push({5, 0});
        MainWindow& window = *game.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QToolButton* keyK = game.parts->letterKeys[kLetters.indexOf(QStringLiteral("К"))];
        const auto press = [&](QToolButton* button) {
            if (!fromTheWindowSystem) {
                button->click();
                return;
            }
            const QPoint centre = button->mapTo(&window, button->rect().center());
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        };
        QString labelDuringRun;
        std::size_t pausesBeforeClicks = 0;
        window.setPauseRecorder([&](int ms) {
            game.pauses.push_back(game.shot(ms));
            if (game.pauses.size() == 3)
                QTimer::singleShot(0, &window, [&] {
                    pausesBeforeClicks = game.pauses.size();
                    press(keyK);
                    press(game.parts->newWordButton);
                    labelDuringRun = game.label();
                });
        });
        game.click("Л");
        QTRY_VERIFY(!labelDuringRun.isEmpty());
        QVERIFY(pausesBeforeClicks < 46);  // the clicks came while the mouse ran
        QCOMPARE(labelDuringRun, QStringLiteral("М - Л -  - О"));
        QTRY_COMPARE(game.label(), QStringLiteral("Д - М"));
        QCOMPARE(game.round().misses(), 0);
        for (const QToolButton* key : game.parts->letterKeys)
            QVERIFY2(key->isEnabled(), qPrintable(key->text()));
    }

    void anExitKeyPressedDuringARunEndsTheGameAfterIt() {
        WindowFixture game("МОЛОКО");
        MainWindow& window = *game.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setPauseRecorder([&](int ms) {
            game.pauses.push_back(game.shot(ms));
            if (game.pauses.size() == 3)
                QTimer::singleShot(0, &window, [&] { QTest::keyClick(window.windowHandle(), Qt::Key_Escape); });
        });
        QCOMPARE(runUntilQuit([&] { game.click("Л"); }, 3), 0);
        QCOMPARE(game.pauses.size(), std::size_t{46});
        QCOMPARE(game.parts->mouse->pos(), kMouseHome);
    }

    void aRoundEndsOnceThoughItsLastLetterAndItsSixthMissComeDuringARun() {
        // ХЫЮЦ after five misses: Ы is right, and while the mouse runs for it the player clicks
        // Ю, which shows the whole word, and Я, the sixth miss. After the run Ю asks for a run of
        // its own and Я loses the round: the loss box opens, the cat catches the mouse, and the
        // run that comes due inside the box neither eats nor wins.
        WindowFixture game("ХЫЮЦ");
        game.random->push({5, 0});
        game.boxOpenMs = 400;  // long enough for the timers inside the box
        for (const char* miss : {"Ш", "Щ", "Ъ", "Ь", "Э"})
            game.click(miss);
        QTRY_VERIFY(!game.parts->catTimer->isActive());
        game.pauses.clear();
        game.window->setPauseRecorder([&](int ms) {
            game.pauses.push_back(game.shot(ms));
            if (game.pauses.size() == 5)
                QTimer::singleShot(0, game.window.get(), [&] {
                    game.click("Ю");
                    game.click("Я");
                });
        });
        game.click("Ы");
        QTRY_COMPARE(game.boxes.size(), std::size_t{1});
        QCOMPARE(game.boxes.front().caption, QStringLiteral("Warning"));
        QCOMPARE(game.boxes.front().text, QStringLiteral("          ВЫ ПРОИГРАЛИ  !!!\nЗАГАДАННОЕ СЛОВО: ХЫЮЦ"));
        QCOMPARE(game.label(), QStringLiteral("ХЫЮЦ"));
        QCOMPARE(game.round().bitesEaten(), 1);  // Ы's piece
        QTRY_COMPARE(game.parts->cat->shownFrame(), 4);
        QVERIFY(!game.parts->mouseTimer->isActive());
        QCOMPARE(game.round().bitesEaten(), 1);
        QCOMPARE(game.parts->mouse->shownFrame(), core::kMouseCaughtFrame);
        // Then the next round, and still the one box.
        QTRY_COMPARE(game.label(), QStringLiteral("Д - М"));
        QTest::qWait(200);
        QCOMPARE(game.boxes.size(), std::size_t{1});
        // The run for Ы, there and back, and the catch's one pause.
        QCOMPARE(game.pauses.size(), std::size_t{46 + 1});
    }

    void sixthMissShowsTheLossBoxWithTheCatchInside() {
        WindowFixture game("КОТ");
        game.random->push({5, 0});
        int catInBox = -1, mouseInBox = -1;
        game.window->setBoxObserver([&](QMessageBox& box) {
            game.boxes.push_back(game.boxShot(box));
            // Long enough for the cat's timer inside the box.
            QTimer::singleShot(400, &box, [&, b = &box] {
                catInBox = game.parts->cat->shownFrame();
                mouseInBox = game.parts->mouse->shownFrame();
                b->accept();
            });
        });
        for (const char* miss : {"Б", "В", "Г", "Д", "Е"})
            game.click(miss);
        QVERIFY(game.boxes.empty());
        QCOMPARE(game.round().misses(), 5);
        game.click("Ж");
        QCOMPARE(game.boxes.size(), std::size_t{1});
        const BoxShot& box = game.boxes.front();
        QCOMPARE(box.caption, QStringLiteral("Warning"));
        QCOMPARE(box.text, QStringLiteral("          ВЫ ПРОИГРАЛИ  !!!\nЗАГАДАННОЕ СЛОВО: КОТ"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.pos, game.window->pos() + game.parts->keyboard->pos() +
                              QPoint(layout::kEndBoxOffset.x, layout::kEndBoxOffset.y));
        QTRY_COMPARE(catInBox, 4);
        QCOMPARE(mouseInBox, 4);
        // The next round: a new word, every letter back, the figures at home.
        QCOMPARE(game.label(), QStringLiteral("Д - М"));
        QCOMPARE(game.round().misses(), 0);
        for (const QToolButton* key : game.parts->letterKeys)
            QVERIFY(key->isEnabled());
        QCOMPARE(game.parts->cat->shownFrame(), 0);
        QCOMPARE(game.parts->mouse->shownFrame(), 0);
    }

    void lossBoxClosedBeforeTheCatWakesShowsNoCatch() {
        WindowFixture game("КОТ");
        for (const char* miss : {"Б", "В", "Г", "Д", "Е", "Ж"})
            game.click(miss);
        QCOMPARE(game.boxes.size(), std::size_t{1});
        QTRY_VERIFY(!game.parts->catTimer->isActive());
        QVERIFY(game.pauses.empty());
        QCOMPARE(game.parts->cat->shownFrame(), 0);
    }

    void newRoundMidRoundResetsEverythingButLateTimersStillPlay() {
        WindowFixture game("МОЛОКО");
        game.random->push({5, 0});
        game.click("Я");
        game.click("Л");
        game.parts->newWordButton->click();
        QCOMPARE(game.label(), QStringLiteral("Д - М"));
        QCOMPARE(game.round().misses(), 0);
        QCOMPARE(game.round().bitesEaten(), 0);
        for (const QToolButton* key : game.parts->letterKeys)
            QVERIFY(key->isEnabled());
        // The armed timers were left alone: the mouse eats from the new round's cheese, the cat
        // finds no miss.
        QTRY_VERIFY(!game.parts->mouseTimer->isActive() && !game.parts->catTimer->isActive());
        QCOMPARE(game.parts->cheese->shownFrame(), 1);
        QCOMPARE(game.round().bitesEaten(), 1);
        QCOMPARE(game.parts->cat->shownFrame(), 0);
        QCOMPARE(game.pauses.size(), std::size_t{46});
    }

    void eleventhPieceLeavesNoCheese() {
        WindowFixture game("АБВГДЕЖЗИЙКЛМЯ");
        for (const char* hit : {"Б", "В", "Г", "Д", "Е", "Ж", "З", "И", "Й", "К", "Л"}) {
            game.click(hit);
            QTRY_VERIFY(!game.parts->mouseTimer->isActive());
        }
        QCOMPARE(game.round().bitesEaten(), 11);
        QVERIFY(!game.parts->cheese->hasPicture());
        QCOMPARE(game.parts->cheese->size(), QSize(68, 63));  // it keeps its place and size
        game.parts->newWordButton->click();
        QVERIFY(game.parts->cheese->hasPicture());
        QCOMPARE(game.parts->cheese->shownFrame(), 0);
    }

    void failingFrameShowsItsBoxAndEndsTheGame() {
        WindowFixture game("КОТ");
        Sprite* cheese = game.parts->cheese;
        cheese->setFrameSource([](int) -> const QImage& { throw art::ResourceError("cheese"); });
        const int rc = runUntilQuit([cheese] { cheese->setFrame(1); }, 5);
        QCOMPARE(rc, 0);
        QCOMPARE(game.boxes.size(), std::size_t{1});
        QCOMPARE(game.boxes.front().text, QStringLiteral("CAN`T OPEN! BIG TROUBLE :0"));
        QCOMPARE(game.boxes.front().caption, QStringLiteral("Игра=Сырокот="));
        QVERIFY(!cheese->hasPicture());
    }

    void exitKeyEndsTheGameWhateverHasTheFocus() {
        WindowFixture game("КОТ");
        MainWindow* window = game.window.get();
        window->show();
        QCOMPARE(runUntilQuit([&] { QTest::keyClick(window, Qt::Key_Escape); }, 3), 0);
        core::GameSettings space;
        space.exitKeyName = "Space";
        space.exitKey = core::ExitKey::Space;
        window->setSettings(space);
        QCOMPARE(runUntilQuit([&] { QTest::keyClick(window, Qt::Key_Escape); }, 3), 3);
        QCOMPARE(runUntilQuit([&] { QTest::keyClick(game.parts->letterKeys[0], Qt::Key_Space); }, 3), 0);
    }

    void realKeysNeverPressALetter() {
        WindowFixture game("КОТ");
        game.window->show();
        for (QChar letter : QStringLiteral("ОБВ"))
            QTest::sendKeyEvent(QTest::Click, game.window.get(), Qt::Key_unknown, QString(letter), Qt::NoModifier);
        QTest::keyClick(game.window.get(), Qt::Key_Space);
        QTest::keyClick(game.window.get(), Qt::Key_Return);
        QCOMPARE(game.label(), QStringLiteral("К - Т"));
        for (const QToolButton* key : game.parts->letterKeys)
            QVERIFY(key->isEnabled());
        QCOMPARE(game.round().misses(), 0);
    }

    void boxesStandWhereAskedOrCentredWhereThatIsOffTheScreen_data() {
        QTest::addColumn<QPoint>("asked");
        QTest::addColumn<QPoint>("placed");
        // A 200 x 100 box on a 1280 x 1024 screen: centred it stands at (540, 462).
        QTest::newRow("on the screen") << QPoint(375, 472) << QPoint(375, 472);
        QTest::newRow("left of it") << QPoint(-40, 472) << QPoint(540, 472);
        QTest::newRow("above it") << QPoint(375, -3) << QPoint(375, 462);
        QTest::newRow("both") << QPoint(-1, -1) << QPoint(540, 462);
        QTest::newRow("zero is on the screen") << QPoint(0, 0) << QPoint(0, 0);
        // A box that would reach past the right or the bottom edge moves in just so far.
        QTest::newRow("past the right edge") << QPoint(1175, 658) << QPoint(1080, 658);
        QTest::newRow("past the bottom") << QPoint(375, 990) << QPoint(375, 924);
        QTest::newRow("past both, from a hut dragged far") << QPoint(1250, 1000) << QPoint(1080, 924);
    }
    void boxesStandWhereAskedOrCentredWhereThatIsOffTheScreen() {
        QFETCH(QPoint, asked);
        QFETCH(QPoint, placed);
        QCOMPARE(placeBox(asked, QSize(200, 100), QRect(0, 0, 1280, 1024)), placed);
        QCOMPARE(placeBox(std::nullopt, QSize(200, 100), QRect(0, 0, 1280, 1024)), QPoint(540, 462));
        // A box wider than the screen keeps its left edge on it.
        QCOMPARE(placeBox(asked, QSize(1500, 100), QRect(0, 0, 1280, 1024)).x(), 0);
    }

    void outlineKeepsExactlyThePixelsFarFromTheKey() {
        // One row: white, (154,255,255), (155,255,255), (255,254,255), white, red up to the edge.
        QImage picture(7, 2, QImage::Format_RGB32);
        picture.fill(Qt::white);
        const QRgb row[7] = {qRgb(255, 255, 255), qRgb(154, 255, 255), qRgb(155, 255, 255), qRgb(255, 254, 255),
                             qRgb(255, 255, 255), qRgb(200, 0, 0),     qRgb(200, 0, 0)};
        for (int x = 0; x < 7; ++x)
            picture.setPixel(x, 0, row[x]);
        const bool kept[7] = {false, true, false, true, false, true, true};
        // The same row in true colour and with a colour table, which is decided colour by colour.
        for (const QImage& version : {picture, picture.convertToFormat(QImage::Format_Indexed8)}) {
            const QRegion region = art::outlineOf(version, layout::kOutlineKeyColour, layout::kOutlineTolerance);
            const QImage cut = art::cutOut(version, layout::kOutlineKeyColour, layout::kOutlineTolerance);
            // A picture of a colour table keeps it, a byte a pixel.
            QCOMPARE(cut.format(), version.format() == QImage::Format_Indexed8 ? QImage::Format_Indexed8
                                                                               : QImage::Format_ARGB32_Premultiplied);
            for (int x = 0; x < 7; ++x) {
                QCOMPARE(region.contains(QPoint(x, 0)), kept[x]);
                QCOMPARE(cut.pixel(x, 0), kept[x] ? row[x] : 0u);
            }
            QVERIFY(region.intersected(QRect(0, 1, 7, 1)).isEmpty());
            QCOMPARE(region.rectCount(), 3);
            QCOMPARE(art::outlineOfCutOut(cut), region);  // what is left of the picture is the outline
        }

        const QRegion hut =
            art::outlineOf(pictures_.picture("IZBA"), layout::kOutlineKeyColour, layout::kOutlineTolerance);
        QVERIFY(!hut.contains(QPoint(0, 0)));
        QVERIFY(hut.intersected(QRect(0, 651, 866, 10)).isEmpty());
        const QRect wall(218, 478, 510, 159);
        QCOMPARE(area(hut.intersected(wall)), wall.width() * wall.height());

        // The hut is stored with a colour table; taken colour by colour it is cut exactly as in
        // true colour, and painted from its table it gives the same pixels.
        const QImage& stored = pictures_.picture("IZBA");
        QCOMPARE(stored.format(), QImage::Format_Indexed8);
        const QImage trueColour = stored.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(art::outlineOf(trueColour, layout::kOutlineKeyColour, layout::kOutlineTolerance), hut);
        const QImage cutByTable = art::cutOut(stored, layout::kOutlineKeyColour, layout::kOutlineTolerance);
        const QImage cutInTrueColour = art::cutOut(trueColour, layout::kOutlineKeyColour, layout::kOutlineTolerance);
        QCOMPARE(cutByTable.convertToFormat(QImage::Format_ARGB32_Premultiplied), cutInTrueColour);
        QImage painted(cutInTrueColour.size(), QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::red);
        {
            QPainter painter(&painted);
            painter.setCompositionMode(QPainter::CompositionMode_Source);  // as the window paints it
            painter.drawImage(0, 0, art::cutOutHut());
        }
        QCOMPARE(painted.copy(art::cutOutHut().rect()), cutInTrueColour.copy(art::cutOutHut().rect()));
        // The window takes its outline from the hut as it paints it.
        QCOMPARE(art::outlineOfCutOut(art::cutOutHut()), hut);
    }

    void everyFrameIsReadyOnceTheFirstFrameIsPainted() {
        // No step of a run or of the cat's waking decodes a picture: every frame is decoded after
        // the first frame (twice as large too, which the high-density test checks).
        WindowFixture game("КОТ");
        MainWindow& window = *game.window;
        QSignalSpy painted(&window, &MainWindow::firstFramePainted);
        const QStringList missing = framesNotReadyAfterFirstFrame(window, window.devicePixelRatioF());
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
        QVERIFY(!window.pictures().hasKeyedFrame(art::Sheet::Cat, 5));
        QCOMPARE(painted.count(), 1);
    }

    void figuresStackCatMouseCheeseUnderTheKeyboard() {
        WindowFixture game("КОТ");
        MainWindow& window = *game.window;
        Sprite* mouse = game.parts->mouse;
        QCOMPARE(window.childAt(320, 380), static_cast<QWidget*>(mouse));  // mouse over cat
        mouse->move(486, 370);
        QCOMPARE(window.childAt(630, 400), static_cast<QWidget*>(game.parts->cheese));  // cheese over mouse
        mouse->move(kMouseHome);
        QWidget* atKeyboard = window.childAt(250, 465);  // the mouse reaches into the keyboard
        QVERIFY(atKeyboard == game.parts->keyboard || game.parts->keyboard->isAncestorOf(atKeyboard));
    }

    void keyColourOfAFrameLetsTheHutThrough() {
        WindowFixture game("КОТ");
        MainWindow& window = *game.window;
        Sprite* mouse = game.parts->mouse;
        mouse->setFrame(4);  // every pixel is background
        // The part of the mouse at home that the keyboard does not cover.
        const QRect home = mouse->geometry();
        const QRect aboveKeyboard(home.topLeft(), QSize(home.width(), game.parts->keyboard->y() - home.y()));
        const QImage blank = window.grab(aboveKeyboard).toImage();
        mouse->hide();
        const QImage bare = window.grab(aboveKeyboard).toImage();
        QCOMPARE(blank, bare);
        mouse->show();
        mouse->setFrame(0);
        const QImage& frame = pictures_.frame(art::Sheet::Mouse, 0);
        const QImage shown = window.grab(home).toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb key = frame.pixel(0, frame.height() - 1);
        int figurePixels = 0;
        for (int y = 0; y < aboveKeyboard.height(); ++y)
            for (int x = 0; x < home.width(); ++x) {
                const QRgb p = frame.pixel(x, y);
                if (p == key)
                    continue;
                ++figurePixels;
                QCOMPARE(shown.pixel(x, y) & 0xFFFFFF, p & 0xFFFFFF);
            }
        QVERIFY(figurePixels > 1000);
    }

    void newWordButtonTurnsRedUnderThePointer() {
        WindowFixture game("КОТ");
        MainWindow& window = *game.window;
        window.show();
        QToolButton* button = game.parts->newWordButton;
        sendMouse(button, QEvent::MouseMove, {20, 10}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::red));
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        sendMouse(game.parts->keyboard, QEvent::MouseMove, {20, 10}, Qt::NoButton, Qt::NoButton);
        sendMouse(game.parts->cheese, QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::red));
        sendMouse(&window, QEvent::MouseMove, {150, 550}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::yellow));
        QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
    }

    void leftDragOnTheHutMovesTheWindow() {
        WindowFixture game("КОТ");
        MainWindow& window = *game.window;
        window.move(100, 100);
        window.show();
        sendMouse(&window, QEvent::MouseButtonPress, {150, 550}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(&window, QEvent::MouseMove, {180, 570}, Qt::NoButton, Qt::LeftButton);
        sendMouse(&window, QEvent::MouseButtonRelease, {180, 570}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(window.pos(), QPoint(130, 120));
        for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
            sendMouse(&window, QEvent::MouseButtonPress, {150, 550}, other, other);
            sendMouse(&window, QEvent::MouseMove, {190, 590}, Qt::NoButton, other);
            sendMouse(&window, QEvent::MouseButtonRelease, {190, 590}, other, Qt::NoButton);
        }
        QCOMPARE(window.pos(), QPoint(130, 120));
        // Presses on a figure or the keyboard do not drag.
        for (QWidget* target : {static_cast<QWidget*>(game.parts->cat), static_cast<QWidget*>(game.parts->keyboard)}) {
            sendMouse(target, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
            sendMouse(&window, QEvent::MouseMove, {190, 590}, Qt::NoButton, Qt::LeftButton);
            sendMouse(target, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
        }
        QCOMPARE(window.pos(), QPoint(130, 120));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
