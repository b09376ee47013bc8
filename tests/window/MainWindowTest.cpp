// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window under the offscreen platform: layout, the play of a round with its pauses
// recorded on a time the test moves itself, the deferrals, held input, the boxes, stacking,
// hover, keys and dragging.

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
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

// The pauses of a run from home: the step's frame shows at the place the step moves from, and
// its move shows with the next step's frame.
std::vector<PauseShot> expectedRun(bool runsBack, int speed, int cheeseAfterBite) {
    std::vector<PauseShot> shots;
    int left = kMouseHome.x();
    for (std::size_t i = 0; i < kOutSteps.size(); ++i) {
        shots.push_back({static_cast<int>(i % 2), left, kMouseHome.y(), 0, 0, speed});
        left += kOutSteps[i];
    }
    if (!runsBack)
        return shots;
    for (std::size_t i = 0; i < kBackSteps.size(); ++i) {
        shots.push_back({2 + static_cast<int>(i % 2), left, kMouseHome.y(), 0, cheeseAfterBite, speed});
        left -= kBackSteps[i];
    }
    return shots;
}

// How long after a hit the mouse's run is in its nth step.
int intoTheRun(int step, int speed = 30) { return core::kTimerIntervalMs + (step - 1) * speed + 1; }

void sendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Notes the application's being asked to quit, and keeps it running.
class QuitWatch final : public QObject {
public:
    explicit QuitWatch(std::function<void()> whenAsked) : whenAsked_(std::move(whenAsked)) {
        qApp->installEventFilter(this);
    }
    ~QuitWatch() override { qApp->removeEventFilter(this); }
    bool asked = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != qApp || event->type() != QEvent::Quit)
            return false;
        if (!asked && whenAsked_)
            whenAsked_();
        asked = true;
        return true;
    }

private:
    std::function<void()> whenAsked_;
};

// Runs act inside the event loop, as the game runs: 0 when the game asked to quit meanwhile,
// else `otherwise`.
int runUntilQuit(const std::function<void()>& act, int otherwise, std::function<void()> whenAsked = {}) {
    QuitWatch watch(std::move(whenAsked));
    QTimer::singleShot(0, [&] {
        act();
        QCoreApplication::exit(watch.asked ? 0 : otherwise);
    });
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

// What a screen reader is shown of the window's notifications: the name of each as it appears.
class NotificationsShown final : public QObject {
public:
    explicit NotificationsShown(QWidget& window) {
        for (QWidget* notification : window.findChildren<QWidget*>(QStringLiteral("announcement")))
            notification->installEventFilter(this);
    }
    QStringList names;
    int clickable = 0;  // those that take a click or the focus

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* notification = static_cast<QWidget*>(watched);
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(notification);
            names << (face->role() == QAccessible::Notification ? face->text(QAccessible::Name)
                                                                : QStringLiteral("(not a notification)"));
            if (!notification->testAttribute(Qt::WA_TransparentForMouseEvents) ||
                notification->focusPolicy() != Qt::NoFocus)
                ++clickable;
        }
        return QObject::eventFilter(watched, event);
    }
};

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
        game.playOut();
        QCOMPARE(text(parts.cheese, QAccessible::Description), QStringLiteral("осталось кусков: 9 из 10"));
        // A used key is read as unavailable; four misses wake the cat a little.
        const LetterButton* used = parts.letterKeys[12];
        QVERIFY(QAccessible::queryAccessibleInterface(const_cast<LetterButton*>(used))->state().disabled);
        for (const char* miss : {"Б", "В", "Г", "Д"})
            game.click(miss);
        game.playOut();
        QCOMPARE(text(parts.cat, QAccessible::Description), QStringLiteral("приоткрыл один глаз"));
    }

    void theReaderIsToldWhatEachGuessDidWhileTheFocusStays() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QSKIP("Qt tells the reader by announcements of the window, which only a platform's bridge sees");
#endif
        // Each message appears as a notification of its own, named by the message; guesses held
        // during a run come as one, which ends with how the round stands. Nothing of it takes
        // the focus from the window, nor a click.
        WindowFixture game("МОЛОКО");
        game.random->push({5, 0});
        MainWindow& window = *game.window;
        NotificationsShown told(window);
        const auto click = [&window](QWidget* key) {
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              key->mapTo(&window, key->rect().center()));
        };
        const auto key = [&game](const QString& letter) { return game.parts->letterKeys[kLetters.indexOf(letter)]; };
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_COMPARE(told.names, QStringList{QStringLiteral("Новое слово: М, пропуск, пропуск, пропуск, пропуск, О")});
        click(key(QStringLiteral("Л")));
        game.passTime(core::kTimerIntervalMs + 1);
        QVERIFY(game.parts->clock->isPlaying());  // the mouse runs for Л
        click(key(QStringLiteral("Я")));
        click(key(QStringLiteral("Б")));
        game.playOut();
        QTRY_COMPARE(told.names.size(), 3);
        QCOMPARE(told.names.mid(1), (QStringList{
                                        QStringLiteral("Буква Л есть. М, пропуск, Л, пропуск, пропуск, О"),
                                        QStringLiteral("Буквы Я нет. Ошибок: 1 из 6. Буквы Б нет. Ошибок: 2 из 6. "
                                                       "Слово: М, пропуск, Л, пропуск, пропуск, О. Ошибок: 2 из 6"),
                                    }));
        game.playOut();
        QVERIFY(game.isIdle());
        click(key(QStringLiteral("Л")));
        QTRY_COMPARE(told.names.size(), 4);
        QCOMPARE(told.names.last(), QStringLiteral("Букву Л уже называли"));
        QCOMPARE(game.round().misses(), 2);  // the used key guessed nothing
        QCOMPARE(QApplication::focusWidget(), &window);
        QCOMPARE(told.clickable, 0);

        // Said while another window is active, a message waits until the game's is again.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        game.parts->newWordButton->click();  // as a screen reader presses it
        QCoreApplication::processEvents();
        QCOMPARE(told.names.size(), 4);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_COMPARE(told.names.size(), 5);
        QCOMPARE(told.names.last(), QStringLiteral("Новое слово: Д, пропуск, М"));
    }

    void aNotificationTheReaderReadLeavesItsReview() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QSKIP("Qt tells the reader by announcements of the window, which leave nothing in it");
#endif
        // A reader's flat review goes over what shows: a notification the reader has read
        // hides, keeping its message for a reader that comes to it late; one not read yet shows.
        WindowFixture game("МОЛОКО");
        MainWindow& window = *game.window;
        const auto showing = [&window] {
            QList<QWidget*> shown;
            for (QWidget* notification : window.findChildren<QWidget*>(QStringLiteral("announcement")))
                if (notification->isVisible())
                    shown << notification;
            return shown;
        };
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_COMPARE(showing().size(), 1);
        QWidget* firstWord = showing().first();
        game.click("Л");
        QTRY_COMPARE(showing().size(), 2);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(firstWord);
        const QString message = face->text(QAccessible::Name);
        QCOMPARE(message, QStringLiteral("Новое слово: М, пропуск, пропуск, пропуск, пропуск, О"));
        QTRY_COMPARE(showing().size(), 1);
        QVERIFY(!firstWord->isVisible());
        QCOMPARE(face->text(QAccessible::Name), message);
        QCOMPARE(showing().first()->accessibleName(),
                 QStringLiteral("Буква Л есть. М, пропуск, Л, пропуск, пропуск, О"));
    }

    void hitThatDoesNotWinRunsToTheCheeseAndBack() {
        WindowFixture game("МОЛОКО");
        game.click("Л");
        QCOMPARE(game.label(), QStringLiteral("М - Л -  - О"));
        const QToolButton* used = game.parts->letterKeys[12];
        QVERIFY(!used->isEnabled());
        QVERIFY(used->palette().color(QPalette::Disabled, QPalette::ButtonText) !=
                used->palette().color(QPalette::Active, QPalette::ButtonText));  // greyed
        // The run waits a tenth of a second, then lasts its 46 pauses and no longer.
        game.passTime(core::kTimerIntervalMs - 1);
        QVERIFY(game.pauses.empty());
        game.passTime(1);
        QCOMPARE(game.pauses.size(), std::size_t{1});
        game.passTime(45 * 30);
        QCOMPARE(game.pauses.size(), std::size_t{46});
        game.passTime(29);
        QVERIFY(!game.isIdle());
        game.passTime(1);
        QVERIFY(game.isIdle());
        QCOMPARE(game.pauses, expectedRun(true, 30, 1));
        QCOMPARE(game.parts->mouse->shownFrame(), 0);
        QCOMPARE(game.parts->mouse->pos(), kMouseHome);
        QCOMPARE(game.parts->cheese->shownFrame(), 1);
        QCOMPARE(game.round().bitesEaten(), 1);
    }

    void runFollowsTheSpeedSetting() {
        WindowFixture game("МОЛОКО");
        game.window->setSettings(withSpeed(200));
        game.click("К");
        game.playOut();
        QCOMPARE(game.pauses, expectedRun(true, 200, 1));
        // The first pause shows the first frame at home, the second the first step's move.
        QCOMPARE(game.pauses[0].mouseLeft, 200);
        QCOMPARE(game.pauses[1].mouseLeft, 202);
        QCOMPARE(game.nowMs, core::kTimerIntervalMs + 46 * 200);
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
                game.playOut();
                QCOMPARE(game.boxes.size(), round);
            }
            QVERIFY(game.boxes[0].okIconKey != 0);
            QCOMPARE(game.boxes[1].okIconKey, game.boxes[0].okIconKey);
            // The settings dialog's OK button too, at every opening.
            for (int opening = 0; opening < 2; ++opening) {
                game.parts->helpButton->click();
                QDialog* dialog = nullptr;
                QTRY_VERIFY((dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())));
                const auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("okButton"));
                QVERIFY(ok);
                QCOMPARE(ok->icon().cacheKey(), game.boxes[0].okIconKey);
                dialog->reject();
                QTRY_VERIFY(game.window->findChildren<QDialog*>().isEmpty());
            }
        }
        QApplication::setStyle(styleName);
    }

    void winningHitEndsAtTheCheeseWithTheWinBox() {
        WindowFixture game("КОТ");
        game.random->push({5, 0});  // the next round: section 6, its first word
        game.window->move(40, 30);
        game.click("О");
        QCOMPARE(game.label(), QStringLiteral("КОТ"));
        game.playOut();
        QCOMPARE(game.boxes.size(), std::size_t{1});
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
        QCOMPARE(game.label(), QStringLiteral("Д - М"));
        QCOMPARE(game.round().bitesEaten(), 0);
        QCOMPARE(game.parts->cheese->shownFrame(), 0);
        QCOMPARE(game.parts->mouse->pos(), kMouseHome);
    }

    void aRoundAlwaysHasALetterToGuess() {
        // Section 1 holds only a word that shows whole from the start: the game plays one of
        // section 2, where the word can be won.
        WindowFixture game("ОХ");
        QCOMPARE(game.label(), QStringLiteral("Д - М"));
        game.click("О");
        game.playOut();
        QCOMPARE(game.boxes.size(), std::size_t{1});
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
        game.playOut();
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
        game.passTime(core::kTimerIntervalMs - 1);
        game.click("К");
        game.playOut();
        QCOMPARE(game.pauses.size(), std::size_t{46});
        QCOMPARE(game.round().bitesEaten(), 1);
    }

    void hitsInOneIntervalThatCompleteTheWordWinInOneRun() {
        WindowFixture game("МОЛОКО");
        for (const char* letter : {"Л", "К", "О"})
            game.click(letter);
        QCOMPARE(game.label(), QStringLiteral("МОЛОКО"));
        game.playOut();
        QCOMPARE(game.boxes.size(), std::size_t{1});
        QCOMPARE(game.pauses.size(), std::size_t{22});
    }

    void hitAndMissInOneIntervalPlayBoth() {
        WindowFixture game("МОЛОКО");
        game.click("Л");
        game.click("Я");
        game.playOut();
        // The run, then the cat's two pauses.
        QCOMPARE(game.pauses.size(), std::size_t{46 + 2});
        QCOMPARE(game.pauses[45].ms, 30);
        QCOMPARE(game.pauses[46].ms, core::kCatFramePauseMs);
        QCOMPARE(game.nowMs, core::kTimerIntervalMs + 46 * 30 + 2 * core::kCatFramePauseMs);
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
        // handled the other way round, К would be a miss in the new word ДОМ. К's own run comes
        // due in the new round, and eats from its cheese.
        QFETCH(bool, fromTheWindowSystem);
        WindowFixture game("МОЛОКО");
        game.random->push({5, 0});
        MainWindow& window = *game.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QToolButton* keyK = game.parts->letterKeys[kLetters.indexOf(QStringLiteral("К"))];
        const auto press = [&](QToolButton* button) {
            if (fromTheWindowSystem)
                game.clickAsThePlayer(button);
            else
                button->click();
        };
        game.click("Л");
        game.passTime(intoTheRun(3));
        press(keyK);
        press(game.parts->newWordButton);
        QCOMPARE(game.label(), QStringLiteral("М - Л -  - О"));
        QVERIFY(keyK->isEnabled());
        game.playOut();
        QCOMPARE(game.pauses.size(), std::size_t{46 + 46});
        QCOMPARE(game.label(), QStringLiteral("Д - М"));
        QCOMPARE(game.round().misses(), 0);
        QCOMPARE(game.round().bitesEaten(), 1);
        for (const QToolButton* key : game.parts->letterKeys)
            QVERIFY2(key->isEnabled(), qPrintable(key->text()));
    }

    void aLetterPressedTwiceDuringARunCountsOnce() {
        // A screen reader presses a key through its action, which a used key no longer takes;
        // pressed twice while the key waits behind a run, the second press finds it used.
        WindowFixture game("МОЛОКО");
        game.click("Л");
        game.passTime(intoTheRun(3));
        game.click("Я");
        game.click("Я");
        game.playOut();
        QCOMPARE(game.round().misses(), 1);
        QCOMPARE(game.pauses.size(), std::size_t{46 + 2});  // the run, then one waking
    }

    void anExitKeyPressedDuringARunEndsTheGameAfterIt_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("pauses");
        QTest::addColumn<int>("boxes");
        QTest::newRow("the run back home") << QStringLiteral("МОЛОКО") << 46 << 0;
        QTest::newRow("the run that wins, ending in its box") << QStringLiteral("КОЛ") << 22 << 1;
    }
    void anExitKeyPressedDuringARunEndsTheGameAfterIt() {
        QFETCH(QString, word);
        QFETCH(int, pauses);
        QFETCH(int, boxes);
        WindowFixture game(word.toStdString());
        game.boxOpenMs = 1000;
        MainWindow& window = *game.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        std::size_t pausesAtQuit = 0;
        const auto pressEscapeDuringTheRun = [&] {
            game.click("О");
            game.passTime(intoTheRun(3));
            QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
            game.passTime(46 * 30);
        };
        QCOMPARE(runUntilQuit(pressEscapeDuringTheRun, 3, [&] { pausesAtQuit = game.pauses.size(); }), 0);
        QCOMPARE(pausesAtQuit, std::size_t(pauses));
        QCOMPARE(game.boxes.size(), std::size_t(boxes));
    }

    void anActionHeldThroughTheWinningRunFindsItsBox() {
        // A screen reader presses the new-word button while the mouse runs to win: when the
        // press comes out, the win box holds the window, and only the box's closing starts a
        // round.
        WindowFixture game("КОЛ");
        game.random->push({5, 0});  // the next round: ДОМ
        game.boxOpenMs = 1000;
        game.click("О");
        game.passTime(intoTheRun(3));
        game.parts->newWordButton->click();
        game.passTime(22 * 30);
        QCOMPARE(game.boxes.size(), std::size_t{1});
        QCOMPARE(game.label(), QStringLiteral("КОЛ"));
        game.playOut();
        QCOMPARE(game.label(), QStringLiteral("Д - М"));
        QCOMPARE(game.round().bitesEaten(), 0);
    }

    void aHitAndTheSixthMissInOneInterval_data() {
        // Five misses of КОЛОБОК (with Л and Б guessed, О is the last letter to guess); then a
        // hit and the sixth miss clicked within a tenth of a second, in either order.
        QTest::addColumn<QStringList>("before");  // guessed and played out first
        QTest::addColumn<QStringList>("clicks");  // then clicked together
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("runPauses");
        QTest::addColumn<int>("catchPauses");
        const QStringList misses{"Ш", "Щ", "Ъ", "Ь", "Э"};
        QTest::newRow("a hit that does not win, then the sixth miss: the run, the catch, the loss")
            << misses << QStringList{"Л", "Я"} << QStringLiteral("Warning") << 46 << 1;
        QTest::newRow("the hit that wins, then a miss: the win")
            << QStringList{"Л", "Б"} + misses << QStringList{"О", "Я"} << QStringLiteral("Игра=Сырокот=") << 22 << 0;
        QTest::newRow("the sixth miss, then a hit: the loss, the hit changes nothing")
            << misses << QStringList{"Я", "Л"} << QStringLiteral("Warning") << 0 << 1;
    }
    void aHitAndTheSixthMissInOneInterval() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, clicks);
        QFETCH(QString, box);
        QFETCH(int, runPauses);
        QFETCH(int, catchPauses);
        WindowFixture game("КОЛОБОК");
        game.random->push({5, 0});
        game.boxOpenMs = 5000;  // long enough for everything that plays inside it
        MainWindow& window = *game.window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const QString& letter : before) {
            game.click(letter.toUtf8().constData());
            game.playOut();
        }
        QCOMPARE(game.round().misses(), 5);
        game.pauses.clear();
        game.boxes.clear();
        const int bites = game.round().bitesEaten();
        // The second as the player clicks it: a box that has opened takes it away from the hut.
        game.click(clicks[0].toUtf8().constData());
        game.passTime(core::kTimerIntervalMs / 2);
        game.clickAsThePlayer(game.parts->letterKeys[kLetters.indexOf(clicks[1])]);
        game.passTime(game.boxOpenMs - core::kTimerIntervalMs);
        QCOMPARE(game.boxes.size(), std::size_t{1});
        QVERIFY(QApplication::activeModalWidget());
        QCOMPARE(game.boxes.front().caption, box);
        int run = 0, caught = 0;
        for (const PauseShot& shot : game.pauses)
            (shot.ms == 30 ? run : caught) += 1;
        QCOMPARE(run, runPauses);
        QCOMPARE(caught, catchPauses);
        if (catchPauses > 0) {
            QCOMPARE(game.pauses.back().ms, core::kCatFramePauseMs);  // the catch comes last
            QCOMPARE(game.parts->cat->shownFrame(), 4);
            QCOMPARE(game.parts->mouse->shownFrame(), core::kMouseCaughtFrame);
            QCOMPARE(game.round().bitesEaten(), bites);  // a lost round takes no bite
        }
        game.playOut();
        QCOMPARE(game.label(), QStringLiteral("Д - М"));
        QCOMPARE(game.boxes.size(), std::size_t{1});
    }

    void sixthMissShowsTheLossBoxWithTheCatchInside() {
        WindowFixture game("КОТ");
        game.random->push({5, 0});
        game.boxOpenMs = 1000;  // long enough for the catch inside the box
        for (const char* miss : {"Б", "В", "Г", "Д", "Е"})
            game.click(miss);
        game.playOut();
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
        game.passTime(core::kTimerIntervalMs + core::kCatFramePauseMs);
        QCOMPARE(game.parts->cat->shownFrame(), 4);
        QCOMPARE(game.parts->mouse->shownFrame(), 4);
        QVERIFY(QApplication::activeModalWidget());
        // The next round: a new word, every letter back, the figures at home.
        game.playOut();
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
        game.playOut();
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
        // The armed deferrals were left alone: the mouse eats from the new round's cheese, the
        // cat finds no miss.
        game.playOut();
        QCOMPARE(game.parts->cheese->shownFrame(), 1);
        QCOMPARE(game.round().bitesEaten(), 1);
        QCOMPARE(game.parts->cat->shownFrame(), 0);
        QCOMPARE(game.pauses.size(), std::size_t{46});
    }

    void eleventhPieceLeavesNoCheese() {
        WindowFixture game("АБВГДЕЖЗИЙКЛМЯ");
        for (const char* hit : {"Б", "В", "Г", "Д", "Е", "Ж", "З", "И", "Й", "К", "Л"}) {
            game.click(hit);
            game.playOut();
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
        const int rc = runUntilQuit(
            [&] {
                cheese->setFrame(1);
                game.playOut();
            },
            5);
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
