// The main window under the offscreen platform: layout, the play of a round with its pauses
// recorded, the timers, the boxes, stacking, hover, keys and dragging.

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include "Catalogue.h"
#include "Fonts.h"
#include "Region.h"
#include "WindowFixture.h"

namespace {

// The 33 capitals in the order of the letter keys, with Ё after Е; the layout test takes key i's
// caption as character i, so index 12 is Л and index 11 is К.
const QString kLetters = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");

// The widths of the steps of the mouse run, as the game defines them.
const std::vector<int> kOutSteps{2, 4, 4, 6, 6, 8, 8, 10, 10, 12, 12, 14, 14, 16, 16, 18, 18, 20, 20, 22, 22, 24};
// The 22 steps out carry the mouse 286 pixels, from 200 to 486, where the win box finds it; the 24
// steps back make 46 pauses in a full run.
const std::vector<int> kBackSteps{24, 22, 22, 20, 20, 18, 18, 16, 16, 14, 14, 12,
                                  12, 10, 10, 8,  8,  6,  6,  4,  4,  2,  2,  0};

// The pauses of a run from home: frame shown, position after the step's move, the pause.
std::vector<PauseShot> ExpectedRun(bool runsBack, int speed, int cheeseAfterBite) {
    // Each shot is {mouse frame, mouse left, mouse top, cat frame, cheese frame, pause}; the cat
    // stays at frame 0 and the mouse at top 370 throughout.
    std::vector<PauseShot> shots;
    int left = 200;
    for (std::size_t i = 0; i < kOutSteps.size(); ++i) {
        left += kOutSteps[i];
        // Out, the mouse alternates frames 0 and 1 over an uneaten cheese, so the first pause
        // shows frame 0 at left 202.
        shots.push_back({static_cast<int>(i % 2), left, 370, 0, 0, speed});
    }
    // A winning run stops at the cheese after its 22 pauses, as the win tests expect.
    if (!runsBack) return shots;
    for (std::size_t i = 0; i < kBackSteps.size(); ++i) {
        left -= kBackSteps[i];
        // Back, the frames alternate 2 and 3 and the cheese shows the bitten frame; the run's last
        // pause is whatever position the last step leaves.
        shots.push_back({2 + static_cast<int>(i % 2), left, 370, 0, cheeseAfterBite, speed});
    }
    return shots;
}

// The event is delivered straight to target by sendEvent, so no hit testing picks another widget
// and no enter or leave events are generated; the global position is derived from the local one.
void SendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Runs the event loop until the game asks to quit; gives 0 then, or `otherwise` after a while.
int RunUntilQuit(const std::function<void()>& act, int otherwise) {
    // Posting act with a zero timer makes it run only once exec below has started the loop, so a
    // quit it causes ends that loop.
    QTimer::singleShot(0, act);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    // If nothing quits within 1500 ms the loop is ended with `otherwise`, so a caller passing a
    // value other than 0 can tell a timeout from a quit.
    QObject::connect(&giveUp, &QTimer::timeout, [otherwise] { QCoreApplication::exit(otherwise); });
    giveUp.start(1500);
    // The return value is whatever code the loop was exited with: the game's, or `otherwise` from
    // giveUp.
    return QCoreApplication::exec();
}

// The rectangles a QRegion iterates over do not overlap, so adding their areas gives the region's
// area.
int Area(const QRegion& region) {
    int area = 0;
    for (const QRect& rect : region) area += rect.width() * rect.height();
    return area;
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    // Installed once before any window is built, so every test draws with the same substituted
    // fonts.
    void initTestCase() { art::InstallFontSubstitutions(); }

    // A five-letter word shows only its first and last letters with the three gaps between; the 33
    // keys sit in a grid of 11 columns, so key i goes to column i % 11 and row i / 11, e.g. key 12
    // at (50, 48).
    void startShowsFirstAndLastLetterOverTheHut() {
        WindowFixture game("СЫРОК");
        QCOMPARE(game.Label(), QStringLiteral("С -  -  - К"));
        TForm1& form = *game.form;
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(form.size(), QSize(840, 652));
        QCOMPARE(form.Label1->geometry(), QRect(248, 216, 481, 57));
        QCOMPARE(form.Panel1->geometry(), QRect(215, 460, 510, 143));
        QCOMPARE(form.PlayAgainButton->geometry(), QRect(217, 605, 510, 30));
        QCOMPARE(form.About->geometry(), QRect(510, 60, 41, 41));
        const int lefts[11] = {5, 50, 95, 140, 185, 232, 280, 325, 370, 415, 460};
        const int tops[3] = {5, 48, 95};
        for (int i = 0; i < 33; ++i) {
            const QToolButton* button = form.SpeedButtons[static_cast<std::size_t>(i)];
            QCOMPARE(button->text(), kLetters.mid(i, 1));
            QCOMPARE(button->geometry(), QRect(lefts[i % 11], tops[i / 11], 40, 40));
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(Cat->pos(), QPoint(300, 270));
        QCOMPARE(Mus->pos(), QPoint(200, 370));
        QCOMPARE(Cheeze->pos(), QPoint(620, 390));
        QCOMPARE(Cat->size(), QSize(250, 130));
        QCOMPARE(Mus->size(), QSize(159, 99));
        QCOMPARE(Cheeze->size(), QSize(68, 63));
        QCOMPARE(GameSettings.MouseSpeed, 30);
        QCOMPARE(GameSettings.ExitKeyCode, std::int8_t{27});
    }

    // Л is the third letter of МОЛОКО, so one hit opens it and leaves both О gaps between it and
    // the last letter.
    void hitThatDoesNotWinRunsToTheCheeseAndBack() {
        WindowFixture game("МОЛОКО");
        game.Click("Л");
        QCOMPARE(game.Label(), QStringLiteral("М - Л -  - О"));
        // Index 12 of kLetters is Л, the key just pressed.
        const QToolButton* used = game.form->SpeedButtons[12];
        QVERIFY(!used->isEnabled());
        QVERIFY(used->palette().color(QPalette::Disabled, QPalette::ButtonText) !=
                used->palette().color(QPalette::Active, QPalette::ButtonText));  // greyed
        QVERIFY(game.pauses.empty());  // the run waits for the timer
        // 46 pauses is the full run: 22 out and 24 back.
        QTRY_COMPARE(game.pauses.size(), std::size_t{46});
        QCOMPARE(game.pauses, ExpectedRun(true, 30, 1));
        QCOMPARE(Mus->ShownFrame(), 0);
        QCOMPARE(Mus->pos(), QPoint(200, 370));
        QCOMPARE(Cheeze->ShownFrame(), 1);
        QCOMPARE(CurrentRound.EatenCount, 1);
        QVERIFY(!game.form->MouseTimer.isActive());
    }

    // The speed is read when the run is played, so setting it after construction changes every
    // pause to 200 ms.
    void runFollowsTheSpeedSetting() {
        WindowFixture game("МОЛОКО");
        GameSettings.MouseSpeed = 200;
        game.Click("К");
        QTRY_COMPARE(game.pauses.size(), std::size_t{46});
        QCOMPARE(game.pauses, ExpectedRun(true, 200, 1));
    }

    void winningHitEndsAtTheCheeseWithTheWinBox() {
        WindowFixture game("КОТ");
        // The scripted draw picks index 5 (section 6) and word 0 for the next round; every section
        // past the first holds ДОМ, so the label becomes Д - М.
        game.random.Push({5, 0});  // the next round: section 6, its first word
        game.form->move(40, 30);
        game.Click("О");
        QCOMPARE(game.Label(), QStringLiteral("КОТ"));
        QTRY_COMPARE(game.boxes.size(), std::size_t{1});
        QCOMPARE(game.pauses, ExpectedRun(false, 30, 0));
        const BoxShot& box = game.boxes.front();
        QCOMPARE(box.caption, QStringLiteral("Игра=Сырокот="));
        QCOMPARE(box.text, QStringLiteral("         ВЫ ПОБЕДИЛИ !!!\nСЛОВО УГАДАНО ВЕРНО!!! "));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        // The box stands at the window's position plus the keyboard panel's corner (215, 460) plus
        // (160, 12).
        QCOMPARE(box.pos, QPoint(40 + 215 + 160, 30 + 460 + 12));
        QCOMPARE(box.cheeseFrame, 10);
        QCOMPARE(box.mouseFrame, 2);
        // 486 is the run's end: 200 plus the 286 of the 22 steps out.
        QCOMPARE(box.mouseLeft, 486);
        // Closing the box starts the next round at once.
        QCOMPARE(game.Label(), QStringLiteral("Д - М"));
        QCOMPARE(CurrentRound.EatenCount, 0);
        QCOMPARE(Cheeze->ShownFrame(), 0);
        QCOMPARE(Mus->pos(), QPoint(200, 370));
        QVERIFY(!game.form->MouseTimer.isActive());
    }

    // A two-letter word shows whole from the start, so any hit on one of its letters wins at once.
    void wordCompleteFromTheStartIsWonByItsFirstHit() {
        WindowFixture game("ОХ");
        QCOMPARE(game.Label(), QStringLiteral("ОХ"));
        game.Click("Х");
        QTRY_COMPARE(game.boxes.size(), std::size_t{1});
        QCOMPARE(game.boxes.front().cheeseFrame, 10);
    }

    void catReactsToTheMissCount_data() {
        QTest::addColumn<int>("misses");
        QTest::addColumn<QList<int>>("framesAtPauses");
        QTest::addColumn<int>("catAfter");
        QTest::addColumn<int>("mouseAfter");
        // Columns: misses set before the tick, the cat frames seen at each 500 ms pause, and the
        // cat and mouse frames left afterwards; 0 and 7 misses record no pause and leave both at
        // 0.
        QTest::newRow("1") << 1 << QList<int>{0, 1} << 0 << 0;
        QTest::newRow("2") << 2 << QList<int>{0, 2} << 0 << 0;
        QTest::newRow("3") << 3 << QList<int>{0, 3} << 0 << 0;
        QTest::newRow("4") << 4 << QList<int>{0} << 1 << 0;
        QTest::newRow("5") << 5 << QList<int>{1} << 3 << 0;
        // Six misses is the catch: cat and mouse end on frame 4, the same frames the loss test
        // sees inside its box.
        QTest::newRow("6") << 6 << QList<int>{3} << 4 << 4;
        QTest::newRow("0") << 0 << QList<int>{} << 0 << 0;
        QTest::newRow("7") << 7 << QList<int>{} << 0 << 0;
    }
    void catReactsToTheMissCount() {
        QFETCH(int, misses);
        QFETCH(QList<int>, framesAtPauses);
        QFETCH(int, catAfter);
        QFETCH(int, mouseAfter);
        WindowFixture game("КОТ");
        // The miss count and the timer are set by hand and the handler is called directly, so the
        // pauses are recorded synchronously before the loop below reads them.
        CurrentRound.WrongCount = misses;
        game.form->CatTimer.start();
        game.form->CatTimerTimer();
        QList<int> frames;
        for (const PauseShot& shot : game.pauses) {
            QCOMPARE(shot.ms, 500);
            frames.push_back(shot.catFrame);
        }
        QCOMPARE(frames, framesAtPauses);
        QCOMPARE(Cat->ShownFrame(), catAfter);
        QCOMPARE(Mus->ShownFrame(), mouseAfter);
        QVERIFY(!game.form->CatTimer.isActive());
    }

    // Both letters are hits, yet only one 46-pause run and one bite follow; the extra wait gives a
    // second run time to start if one were queued.
    void twoHitsInOneIntervalGiveOneRun() {
        WindowFixture game("МОЛОКО");
        game.Click("Л");
        game.Click("К");
        QTRY_VERIFY(!game.form->MouseTimer.isActive());
        QTest::qWait(250);
        QCOMPARE(game.pauses.size(), std::size_t{46});
        QCOMPARE(CurrentRound.EatenCount, 1);
    }

    // Three hits within one interval complete the word, so the single run is the 22-pause winning
    // run out.
    void hitsInOneIntervalThatCompleteTheWordWinInOneRun() {
        WindowFixture game("МОЛОКО");
        for (const char* letter : {"Л", "К", "О"}) game.Click(letter);
        QCOMPARE(game.Label(), QStringLiteral("МОЛОКО"));
        QTRY_COMPARE(game.boxes.size(), std::size_t{1});
        QCOMPARE(game.pauses.size(), std::size_t{22});
    }

    // The miss adds the cat's two pauses, as in row 1 above, beside the mouse's 46.
    void hitAndMissInOneIntervalPlayBoth() {
        WindowFixture game("МОЛОКО");
        game.Click("Л");
        game.Click("Я");
        QTRY_VERIFY(!game.form->MouseTimer.isActive() && !game.form->CatTimer.isActive());
        QTest::qWait(150);
        QCOMPARE(game.pauses.size(), std::size_t{46 + 2});
        QCOMPARE(CurrentRound.WrongCount, 1);
        QCOMPARE(CurrentRound.EatenCount, 1);
    }

    void sixthMissShowsTheLossBoxWithTheCatchInside() {
        WindowFixture game("КОТ");
        game.random.Push({5, 0});
        // The observer is replaced below, so it records the box itself and closes it after 400 ms
        // of real time, reading the figures just before it closes.
        game.boxOpenMs = 400;  // long enough for the cat's event inside the box
        int catInBox = -1, mouseInBox = -1;
        window::SetBoxObserver([&](QMessageBox& box) {
            game.boxes.push_back({box.windowTitle(), box.text(), box.pos(), box.icon(), Mus->ShownFrame(), Mus->x(),
                                  Cat->ShownFrame(), Cheeze->ShownFrame()});
            // Tying the timer to the box means it never fires if the box is gone first.
            QTimer::singleShot(400, &box, [&, b = &box] {
                catInBox = Cat->ShownFrame();
                mouseInBox = Mus->ShownFrame();
                b->accept();
            });
        });
        for (const char* miss : {"Б", "В", "Г", "Д", "Е"}) game.Click(miss);
        QVERIFY(game.boxes.empty());
        QCOMPARE(CurrentRound.WrongCount, 5);
        game.Click("Ж");
        // The sixth miss opens the box within the click itself, with no waiting.
        QCOMPARE(game.boxes.size(), std::size_t{1});
        const BoxShot& box = game.boxes.front();
        QCOMPARE(box.caption, QStringLiteral("Warning"));
        QCOMPARE(box.text, QStringLiteral("          ВЫ ПРОИГРАЛИ  !!!\nЗАГАДАННОЕ СЛОВО: КОТ"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.pos, game.form->pos() + QPoint(215 + 160, 460 + 12));
        QCOMPARE(catInBox, 4);
        QCOMPARE(mouseInBox, 4);
        // The next round: a new word, every letter back, the figures at home.
        QCOMPARE(game.Label(), QStringLiteral("Д - М"));
        QCOMPARE(CurrentRound.WrongCount, 0);
        for (const QToolButton* button : game.form->SpeedButtons) QVERIFY(button->isEnabled());
        QCOMPARE(Cat->ShownFrame(), 0);
        QCOMPARE(Mus->ShownFrame(), 0);
    }

    // With the loss box closed before the cat's timer fires, the tick records no pause and the cat
    // never shows the catch.
    void lossBoxClosedBeforeTheCatWakesShowsNoCatch() {
        WindowFixture game("КОТ");
        for (const char* miss : {"Б", "В", "Г", "Д", "Е", "Ж"}) game.Click(miss);
        QCOMPARE(game.boxes.size(), std::size_t{1});
        QTRY_VERIFY(!game.form->CatTimer.isActive());
        QVERIFY(game.pauses.empty());
        QCOMPARE(Cat->ShownFrame(), 0);
    }

    void newRoundMidRoundResetsEverythingButLateTimersStillPlay() {
        WindowFixture game("МОЛОКО");
        game.random.Push({5, 0});
        game.Click("Я");
        game.Click("Л");
        // The miss and the hit have armed both timers before the reset; the checks below show that
        // the reset leaves them running.
        game.form->PlayAgainButton->click();
        QCOMPARE(game.Label(), QStringLiteral("Д - М"));
        QCOMPARE(CurrentRound.WrongCount, 0);
        QCOMPARE(CurrentRound.EatenCount, 0);
        for (const QToolButton* button : game.form->SpeedButtons) QVERIFY(button->isEnabled());
        // The armed timers were left alone: the mouse eats from the new round's cheese, the cat
        // finds no miss.
        QTRY_VERIFY(!game.form->MouseTimer.isActive() && !game.form->CatTimer.isActive());
        // The late run bites the new round's cheese and counts one piece, while the cat finds the
        // new round's zero misses and adds no pause, so all 46 pauses belong to the mouse.
        QCOMPARE(Cheeze->ShownFrame(), 1);
        QCOMPARE(CurrentRound.EatenCount, 1);
        QCOMPARE(Cat->ShownFrame(), 0);
        QCOMPARE(game.pauses.size(), std::size_t{46});
    }

    // Starting at ten pieces eaten, one timer tick eats the eleventh, after which the cheese shows
    // no picture but keeps its geometry.
    void eleventhPieceLeavesNoCheese() {
        WindowFixture game("МОЛОКО");
        CurrentRound.EatenCount = 10;
        game.form->MouseTimer.start();
        game.form->MouseTimerTimer();
        QVERIFY(!Cheeze->HasPicture());
        QCOMPARE(Cheeze->size(), QSize(68, 63));  // it keeps its place and size
        game.form->ResetSprites();
        QVERIFY(Cheeze->HasPicture());
        QCOMPARE(Cheeze->ShownFrame(), 0);
    }

    void failingFrameShowsItsBoxAndEndsTheGame() {
        WindowFixture game("КОТ");
        // Every frame request throws, so the SetFrame call below fails; the source is reset
        // afterwards so later tests draw normally.
        window::TSprite::SetFrameSource([](art::Sheet, int) -> const QImage& { throw art::ResourceError("ImageList2"); });
        // 5 marks a timeout; 0 means the failure showed its box and then ended the game.
        const int rc = RunUntilQuit([] { Cheeze->SetFrame(1); }, 5);
        window::TSprite::SetFrameSource({});
        QCOMPARE(rc, 0);
        QCOMPARE(game.boxes.size(), std::size_t{1});
        QCOMPARE(game.boxes.front().text, QStringLiteral("CAN`T OPEN! BIG TROUBLE :0"));
        QCOMPARE(game.boxes.front().caption, QStringLiteral("Игра=Сырокот="));
    }

    // 27 is the key code of Escape; once the exit code is set to 32, Escape times out with 3 while
    // Space quits, even with a letter key as the receiver.
    void exitKeyEndsTheGameWhateverHasTheFocus() {
        WindowFixture game("КОТ");
        game.form->show();
        QCOMPARE(RunUntilQuit([&] { QTest::keyClick(game.form.get(), Qt::Key_Escape); }, 3), 0);
        GameSettings.ExitKeyCode = 32;
        QCOMPARE(RunUntilQuit([&] { QTest::keyClick(game.form.get(), Qt::Key_Escape); }, 3), 3);
        QCOMPARE(RunUntilQuit([&] { QTest::keyClick(game.form->SpeedButtons[0], Qt::Key_Space); }, 3), 0);
    }

    void realKeysNeverPressALetter() {
        WindowFixture game("КОТ");
        game.form->show();
        // Letters arrive as text with no key code, and Space and Return follow; none may press a
        // letter key, so the label, the keys and the miss count stay as at the start.
        for (QChar letter : QStringLiteral("ОБВ"))
            QTest::sendKeyEvent(QTest::Click, game.form.get(), Qt::Key_unknown, QString(letter), Qt::NoModifier);
        QTest::keyClick(game.form.get(), Qt::Key_Space);
        QTest::keyClick(game.form.get(), Qt::Key_Return);
        QCOMPARE(game.Label(), QStringLiteral("К - Т"));
        for (const QToolButton* button : game.form->SpeedButtons) QVERIFY(button->isEnabled());
        QCOMPARE(CurrentRound.WrongCount, 0);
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
    }
    void boxesStandWhereAskedOrCentredWhereThatIsOffTheScreen() {
        QFETCH(QPoint, asked);
        QFETCH(QPoint, placed);
        QCOMPARE(window::PlaceBox(asked, QSize(200, 100), QRect(0, 0, 1280, 1024)), placed);
        // With no position asked for, the box is centred on both axes.
        QCOMPARE(window::PlaceBox(std::nullopt, QSize(200, 100), QRect(0, 0, 1280, 1024)), QPoint(540, 462));
    }

    void regionKeepsExactlyThePixelsFarFromTheKey() {
        // One row: white, (154,255,255), (155,255,255), (255,254,255), white, red up to the edge.
        QImage picture(7, 2, QImage::Format_RGB32);
        picture.fill(Qt::white);
        const QRgb row[7] = {qRgb(255, 255, 255), qRgb(154, 255, 255), qRgb(155, 255, 255), qRgb(255, 254, 255),
                             qRgb(255, 255, 255), qRgb(200, 0, 0),     qRgb(200, 0, 0)};
        for (int x = 0; x < 7; ++x) picture.setPixel(x, 0, row[x]);
        // The key is white with a tolerance of 100; the expected row pins where that tolerance
        // falls: 154 in red is kept and 155 is dropped.
        const QRegion region = window::CreateRegionFromBitmap(picture, 0xFFFFFF, 100);
        const bool kept[7] = {false, true, false, true, false, true, true};
        for (int x = 0; x < 7; ++x) QCOMPARE(region.contains(QPoint(x, 0)), kept[x]);
        QVERIFY(region.intersected(QRect(0, 1, 7, 1)).isEmpty());
        // The kept pixels form three runs, x = 1, x = 3 and x = 5..6, each its own rectangle, and
        // the all-white second row adds none.
        QCOMPARE(region.rectCount(), 3);

        const QRegion hut = window::CreateRegionFromBitmap(art::LoadPicture("IZBA"), 0xFFFFFF, 100);
        QVERIFY(!hut.contains(QPoint(0, 0)));
        // The hut's top-left corner and its rows from 651 down are dropped, while the wall under
        // the keyboard is kept whole.
        QVERIFY(hut.intersected(QRect(0, 651, 866, 10)).isEmpty());
        const QRect wall(218, 478, 510, 159);
        QCOMPARE(Area(hut.intersected(wall)), wall.width() * wall.height());
    }

    void figuresStackCatMouseCheeseUnderTheKeyboard() {
        WindowFixture game("КОТ");
        TForm1& form = *game.form;
        // At (320, 380) the cat (300..549, 270..399) and the mouse (200..358, 370..468) overlap,
        // and the mouse is on top.
        QCOMPARE(form.childAt(320, 380), static_cast<QWidget*>(Mus.get()));  // mouse over cat
        Mus->MoveTo(486, 370);
        // With the mouse moved to 486 it overlaps the cheese at 620..687, and the cheese is on
        // top.
        QCOMPARE(form.childAt(630, 400), static_cast<QWidget*>(Cheeze.get()));  // cheese over mouse
        Mus->MoveTo(200, 370);
        // The mouse reaches down to 468 but the panel starts at 460, and the panel is on top.
        QWidget* atPanel = form.childAt(250, 465);  // the mouse reaches into the keyboard
        QVERIFY(atPanel == form.Panel1 || form.Panel1->isAncestorOf(atPanel));
    }

    void keyColourOfAFrameLetsTheHutThrough() {
        WindowFixture game("КОТ");
        TForm1& form = *game.form;
        // Frame 4 is all key colour, so the window with the mouse on it must match the window with
        // the mouse hidden.
        Mus->SetFrame(4);  // every pixel is background
        const QImage blank = form.grab(QRect(200, 370, 159, 90)).toImage();
        Mus->hide();
        const QImage bare = form.grab(QRect(200, 370, 159, 90)).toImage();
        QCOMPARE(blank, bare);
        Mus->show();
        Mus->SetFrame(0);
        const QImage& frame = art::Frame(art::Sheet::ImageList1, 0);
        const QImage shown = form.grab(QRect(200, 370, 159, 99)).toImage().convertToFormat(QImage::Format_RGB32);
        // The key colour is read from the frame's bottom-left pixel.
        const QRgb key = frame.pixel(0, frame.height() - 1);
        int figurePixels = 0;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 159; ++x) {
                const QRgb p = frame.pixel(x, y);
                if (p == key) continue;
                ++figurePixels;
                // Only colour is compared: the mask drops the alpha byte of both pixels.
                QCOMPARE(shown.pixel(x, y) & 0xFFFFFF, p & 0xFFFFFF);
            }
        // Guards against a frame that is nearly all key colour, which would make the pixel loop
        // check almost nothing.
        QVERIFY(figurePixels > 1000);
    }

    void newWordButtonTurnsRedUnderThePointer() {
        WindowFixture game("КОТ");
        TForm1& form = *game.form;
        form.show();
        QToolButton* button = form.PlayAgainButton;
        SendMouse(button, QEvent::MouseMove, {20, 10}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::red));
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        // Moves over the panel and the cheese are sent straight to them with no leave event, and
        // the button stays red until a move reaches the window itself.
        SendMouse(form.Panel1, QEvent::MouseMove, {20, 10}, Qt::NoButton, Qt::NoButton);
        SendMouse(Cheeze.get(), QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::red));
        SendMouse(&form, QEvent::MouseMove, {150, 550}, Qt::NoButton, Qt::NoButton);
        QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::yellow));
        QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
    }

    void leftDragOnTheHutMovesTheWindow() {
        WindowFixture game("КОТ");
        TForm1& form = *game.form;
        form.move(100, 100);
        form.show();
        SendMouse(&form, QEvent::MouseButtonPress, {150, 550}, Qt::LeftButton, Qt::LeftButton);
        // The press at (150, 550) and the move to (180, 570) differ by (30, 20), so the window
        // goes from (100, 100) to (130, 120).
        SendMouse(&form, QEvent::MouseMove, {180, 570}, Qt::NoButton, Qt::LeftButton);
        SendMouse(&form, QEvent::MouseButtonRelease, {180, 570}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(form.pos(), QPoint(130, 120));
        // Right and middle drags over the same hut point must leave the window where it is.
        for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
            SendMouse(&form, QEvent::MouseButtonPress, {150, 550}, other, other);
            SendMouse(&form, QEvent::MouseMove, {190, 590}, Qt::NoButton, other);
            SendMouse(&form, QEvent::MouseButtonRelease, {190, 590}, other, Qt::NoButton);
        }
        QCOMPARE(form.pos(), QPoint(130, 120));
        // Presses on a figure or the keyboard do not drag.
        for (QWidget* target : {static_cast<QWidget*>(Cat.get()), static_cast<QWidget*>(form.Panel1)}) {
            SendMouse(target, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
            SendMouse(&form, QEvent::MouseMove, {190, 590}, Qt::NoButton, Qt::LeftButton);
            SendMouse(target, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
        }
        QCOMPARE(form.pos(), QPoint(130, 120));
    }
};

// QTEST_MAIN builds the QApplication that the windows and RunUntilQuit's exec need.
QTEST_MAIN(WindowTest)
#include "test_window.moc"
