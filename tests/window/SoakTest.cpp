// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game over hundreds of rounds in one process: wins, losses, new words in the middle of a
// round and visits to the settings dialog, mixed. Every round is checked as it ends, and the
// memory the process holds must stay flat once the first rounds have filled Qt's caches. The
// round's time moves only when the soak moves it, so nothing plays behind its back.

#include <malloc.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "art/Fonts.h"
#include "core/Choreography.h"
#include "core/Layout.h"
#include "dialog/SettingsDialog.h"
#include "tests/window/WindowFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_UNDER_ASAN 1
#endif
#endif

#ifdef SOAK_UNDER_ASAN
// As in the sanitizer's allocator_interface.h, which g++ 12 does not install.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" std::size_t __sanitizer_get_heap_size();
#endif

namespace layout = core::layout;

namespace {

const QString kLetters = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
const QString kWinText = QStringLiteral("         ВЫ ПОБЕДИЛИ !!!\nСЛОВО УГАДАНО ВЕРНО!!! ");
const QString kLossText = QStringLiteral("          ВЫ ПРОИГРАЛИ  !!!\nЗАГАДАННОЕ СЛОВО: ");

// The soak's word list: a few sections far apart, with words of different lengths and letters
// (Ё and Е both, letters repeated, a single letter to guess).
const std::vector<std::pair<int, std::vector<std::string>>> kSections{
    {3, {"КОШКА", "МЫШКА", "СОБАКА", "ЕНОТ"}},    {7, {"ЁЖИК", "ЕЛЬ", "ЁЛКА", "ЕЖЕВИКА"}},
    {12, {"МОЛОКО", "КАРАНДАШ", "ЩЕНОК", "ЭХО"}}, {20, {"ПАРОВОЗ", "ЯБЛОКО", "ЧЕРЕПАХА", "ЦАПЛЯ"}},
    {30, {"ДОМ", "ФЮЗЕЛЯЖ", "ХЛЕБ", "ГРУША"}},
};

struct ListedWord {
    int section, key;
    QString text;
};

std::vector<ListedWord> listedWords() {
    std::vector<ListedWord> words;
    for (const auto& [section, texts] : kSections)
        for (std::size_t k = 0; k < texts.size(); ++k)
            words.push_back({section, static_cast<int>(k) + 1, QString::fromStdString(texts[k])});
    return words;
}

enum class Ending { Win, Loss, NewWord };
enum class DialogVisit { None, Ok, Close };

// One round: how it ends, how many letters to guess right and wrong before that (a win guesses
// them all; a loss misses six; a round never completes its word by the way), and whether the
// settings dialog is opened in the middle of it.
struct RoundPlan {
    Ending ending;
    int hits, misses;
    DialogVisit dialog;
};
const std::array<RoundPlan, 10> kCycle{{
    {Ending::Win, 0, 0, DialogVisit::None},
    {Ending::Loss, 1, 6, DialogVisit::Ok},
    {Ending::NewWord, 1, 1, DialogVisit::None},
    {Ending::Win, 0, 3, DialogVisit::Close},
    {Ending::Loss, 0, 6, DialogVisit::None},
    {Ending::NewWord, 0, 0, DialogVisit::Ok},
    {Ending::Win, 0, 5, DialogVisit::None},
    {Ending::Loss, 2, 6, DialogVisit::Close},
    {Ending::NewWord, 2, 3, DialogVisit::None},
    {Ending::Win, 0, 1, DialogVisit::Ok},
}};

constexpr int kWarmUpRounds = 20;
constexpr int kSoakRounds = 240;
constexpr int kMinDialogOpenings = 40;

// How much the live heap may grow over the soak. Once the warm-up has filled Qt's caches (glyphs,
// the style's pixmaps, the fonts' engines), a round keeps nothing: what stays varies by a kilobyte
// or so with where the rounds stop, by a few more over a thousand rounds. 64 KiB is ten times
// that, and far below what one object kept per round would add: an empty QWidget holds 0.7 KiB
// as a child of the window and 1 KiB on its own, so 240 of them 160 to 250 KiB, and one settings
// dialog kept per opening holds much more.
constexpr long long kLiveHeapBound = 64 * 1024;
// How much the resident set may grow beyond the heap's own growth under AddressSanitizer, or at
// all otherwise: it moves by a few pages between two readings; 4 MiB leaves room for those and
// still catches a picture of the hut's size (2 MiB) kept now and then.
constexpr long long kResidentBound = 4 * 1024 * 1024;

constexpr char kNoFreedBlockCache[] = "glibc.malloc.tcache_count=0";

// Bytes held in live allocations. glibc counts them in its main arena (the game and its dialogs
// run on the main thread) plus the chunks it mapped apart; AddressSanitizer's allocator counts
// them itself, without the freed blocks it keeps in quarantine.
long long liveHeapBytes() {
#ifdef SOAK_UNDER_ASAN
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
#endif
}

#ifndef SOAK_UNDER_ASAN
// glibc keeps small freed blocks in a per-thread cache, and mallinfo2 counts those as in use: the
// count would climb by up to a quarter of a megabyte as that cache fills over hundreds of rounds,
// leak or not. With the cache off, a freed block counts as free at once.
bool freedBlocksCountAsFree() {
    void* volatile block = std::malloc(64);  // volatile: the pair must not be optimised away
    const std::size_t held = mallinfo2().uordblks;
    std::free(block);
    return mallinfo2().uordblks < held;
}
#endif

// The resident set: the second field of /proc/self/statm, in pages.
long long residentBytes() {
#ifndef SOAK_UNDER_ASAN
    malloc_trim(0);  // what glibc could give back is not held by the game
#endif
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The bytes AddressSanitizer's allocator has mapped: the live blocks, the freed ones in its
// quarantine (256 MiB by default, kept until it is full) and their redzones. It grows for the
// whole soak without any leak, and the resident set with it.
long long sanitizerHeapBytes() {
#ifdef SOAK_UNDER_ASAN
    return static_cast<long long>(__sanitizer_get_heap_size());
#else
    return 0;
#endif
}

struct MemoryReading {
    long long live, resident, sanitizerHeap;
};
MemoryReading readMemory() { return {liveHeapBytes(), residentBytes(), sanitizerHeapBytes()}; }

// What the word label shows of a word before any guess.
QString hiddenView(const QString& word) {
    QString view = word.front();
    for (qsizetype i = 1; i + 1 < word.size(); ++i)
        view += QStringLiteral(" - ");
    return view + word.back();
}

// The letters to guess, each once, in the order they stand.
QString lettersToGuess(const QString& word) {
    QString letters;
    for (qsizetype i = 1; i + 1 < word.size(); ++i)
        if (!letters.contains(word[i]))
            letters += word[i];
    return letters;
}

// Six letters the word does not hold, from a place in the alphabet that moves with the round.
QString missesFor(const QString& word, int round) {
    QString misses;
    for (qsizetype i = 0; misses.size() < core::kMaxMisses; ++i) {
        const QChar letter = kLetters[(round * 5 + i) % kLetters.size()];
        if (!word.contains(letter))
            misses += letter;
    }
    return misses;
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> game_;
    std::vector<ListedWord> words_ = listedWords();
    QString word_;      // the word in play
    int speed_ = 30;    // the mouse's speed the window should have
    int openings_ = 0;  // of the settings dialog

    void press(QChar letter, bool endsRound = false) {
        LetterButton* found = nullptr;
        for (LetterButton* key : game_->parts->letterKeys)
            if (key->text() == QString(letter))
                found = key;
        QVERIFY2(found && found->isEnabled(), qPrintable(QString(letter)));
        found->click();
        if (!endsRound)
            QVERIFY(!found->isEnabled());  // tried once per round
    }

    // Opens the settings dialog with "?" and closes it with OK after typing a new speed, or
    // without; either way the dialog is gone soon after.
    void visitSettings(DialogVisit visit, int round) {
        if (visit == DialogVisit::None)
            return;
        const int shift = round * 37 % 199 + 1;  // 1..199: never the speed the window has
        const int asked = (speed_ - 1 + shift) % core::kMaxMouseSpeed + core::kMinMouseSpeed;
        QString shownSpeed;
        bool closed = false;
        QTimer closer;
        closer.setInterval(1);
        connect(&closer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            closer.stop();
            auto* speedEdit = dialog->findChild<QLineEdit*>(QStringLiteral("speedEdit"));
            auto* okButton = dialog->findChild<QPushButton*>(QStringLiteral("okButton"));
            if (!speedEdit || !okButton) {
                dialog->reject();
                return;
            }
            shownSpeed = speedEdit->text();
            if (visit == DialogVisit::Ok) {
                speedEdit->setText(QString::number(asked));
                okButton->click();
            } else {
                dialog->reject();
            }
            closed = true;
        });
        closer.start();
        game_->parts->helpButton->click();
        QVERIFY(waitUntil([&] { return closed; }));
        closer.stop();
        ++openings_;
        QCOMPARE(shownSpeed, QString::number(speed_));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(waitUntil([this] { return game_->window->findChildren<QDialog*>().isEmpty(); }));
        if (visit == DialogVisit::Ok)
            speed_ = asked;
        QCOMPARE(game_->window->settings().mouseSpeed, speed_);
    }

    void playRound(int round) {
        const RoundPlan& plan = kCycle[static_cast<std::size_t>(round) % kCycle.size()];
        const ListedWord& next = words_[static_cast<std::size_t>(round * 7 + 3) % words_.size()];
        game_->random->push({next.section - 1, next.key - 1});
        game_->boxes.clear();
        game_->pauses.clear();
        const QString toGuess = lettersToGuess(word_);
        const QString misses = missesFor(word_, round);
        // Short of the whole word, so that no mouse run wins a round meant to end otherwise.
        const qsizetype hits = std::min<qsizetype>(plan.hits, toGuess.size() - 1);

        switch (plan.ending) {
        case Ending::Win:
            visitSettings(plan.dialog, round);
            for (int i = 0; i < plan.misses; ++i)
                press(misses[i]);
            for (const QChar letter : toGuess)
                press(letter);
            QCOMPARE(game_->label(), word_);
            game_->playOut();
            QCOMPARE(game_->boxes.size(), std::size_t{1});
            QCOMPARE(game_->boxes.front().caption, appTitle());
            QCOMPARE(game_->boxes.front().text, kWinText);
            QCOMPARE(game_->boxes.front().cheeseFrame, core::kCheeseCrumbsFrame);
            QCOMPARE(game_->boxes.front().mouseFrame, core::kMouseWinFrame);
            {
                // One run out to the cheese, at the speed set last; the cat's pauses aside.
                int runSteps = 0;
                for (const PauseShot& shot : game_->pauses)
                    if (shot.ms != core::kCatFramePauseMs) {
                        QCOMPARE(shot.ms, speed_);
                        ++runSteps;
                    }
                QCOMPARE(runSteps, 22);
            }
            break;
        case Ending::Loss:
            for (qsizetype i = 0; i < hits; ++i)
                press(toGuess[i]);
            for (int i = 0; i < 3; ++i)
                press(misses[i]);
            visitSettings(plan.dialog, round);
            QCOMPARE(game_->round().misses(), 3);
            QVERIFY(game_->boxes.empty());
            press(misses[3]);
            press(misses[4]);
            press(misses[5], true);
            QCOMPARE(game_->boxes.size(), std::size_t{1});
            QCOMPARE(game_->boxes.front().caption, QStringLiteral("Warning"));
            QCOMPARE(game_->boxes.front().text, kLossText + word_);
            break;
        case Ending::NewWord:
            for (qsizetype i = 0; i < hits; ++i)
                press(toGuess[i]);
            for (int i = 0; i < plan.misses; ++i)
                press(misses[i]);
            visitSettings(plan.dialog, round);
            QCOMPARE(game_->round().misses(), plan.misses);
            game_->playOut();  // a run still due would eat from the next round's cheese
            game_->parts->newWordButton->click();
            QVERIFY(game_->boxes.empty());
            break;
        }
        if (QTest::currentTestFailed())
            return;

        // The next round: the scripted word, every letter back, the figures at home, once the
        // round's box has been closed and what played inside it is over.
        word_ = next.text;
        game_->playOut();
        QCOMPARE(game_->label(), hiddenView(word_));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(QString::fromStdString(core::cp1251ToUtf8(game_->round().secretWord())), word_);
        QCOMPARE(game_->round().misses(), 0);
        QCOMPARE(game_->round().bitesEaten(), 0);
        for (const LetterButton* key : game_->parts->letterKeys)
            QVERIFY2(key->isEnabled(), qPrintable(key->text()));
        QCOMPARE(game_->parts->mouse->pos(), QPoint(layout::kMouseHome.x, layout::kMouseHome.y));
        QCOMPARE(game_->parts->mouse->shownFrame(), 0);
        QCOMPARE(game_->parts->cheese->shownFrame(), 0);
        QCOMPARE(game_->parts->cat->shownFrame(), 0);
    }

    // Lets every armed deferral play and every deferred deletion happen before memory is read.
    void settle() {
        game_->playOut();
        QVERIFY(game_->isIdle());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

public:
    // Before the application is made: the soak starts itself again with glibc's cache of freed
    // blocks turned off, unless it is off already (initTestCase says when that did not work).
    static void initMain() {
#ifndef SOAK_UNDER_ASAN
        if (freedBlocksCountAsFree())
            return;
        std::string tunables = kNoFreedBlockCache;
        if (const char* set = std::getenv("GLIBC_TUNABLES")) {
            if (std::string_view(set).find(kNoFreedBlockCache) != std::string_view::npos)
                return;
            tunables = std::string(set) + ":" + tunables;
        }
        setenv("GLIBC_TUNABLES", tunables.c_str(), 1);
        std::ifstream cmdline("/proc/self/cmdline");
        std::vector<std::string> args;
        for (std::string arg; std::getline(cmdline, arg, '\0');)
            args.push_back(arg);
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
#endif
    }

private slots:
    void initTestCase() {
#ifndef SOAK_UNDER_ASAN
        QVERIFY2(freedBlocksCountAsFree(),
                 qPrintable(QStringLiteral("glibc still caches freed blocks; run with GLIBC_TUNABLES=") +
                            QString::fromLatin1(kNoFreedBlockCache)));
#endif
        art::installFontSubstitutions();
    }

    void hundredsOfRoundsPlayRightInFlatMemory() {
        game_ = std::make_unique<WindowFixture>("КОТ");
        // Open while everything a round's end brings plays inside its box, at any speed.
        game_->boxOpenMs = core::kTimerIntervalMs + 46 * core::kMaxMouseSpeed + 2 * core::kCatFramePauseMs;
        word_ = QStringLiteral("КОТ");
        QCOMPARE(game_->label(), hiddenView(word_));
        // From here on the rounds draw from the soak's own list.
        writeWordList(game_->dir.filePath("vocabulary.ini"), kSections);
        game_->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(game_->window.get()));

        for (int round = 0; round < kWarmUpRounds; ++round) {
            playRound(round);
            if (QTest::currentTestFailed())
                return;
        }
        settle();
        const MemoryReading before = readMemory();
        const int openingsBefore = openings_;
        // Every box, dialog and helper of theirs goes with its round: the window ends the soak with
        // the objects it began it with, and no window is left without one.
        const qsizetype objectsBefore = game_->window->findChildren<QObject*>().size();
        const qsizetype windowsBefore = QApplication::topLevelWidgets().size();

        QElapsedTimer clock;
        clock.start();
        for (int round = kWarmUpRounds; round < kWarmUpRounds + kSoakRounds; ++round) {
            playRound(round);
            if (QTest::currentTestFailed())
                return;
        }
        const qint64 soakMs = clock.elapsed();
        settle();
        const MemoryReading after = readMemory();
        const long long liveGrowth = after.live - before.live;
        const long long residentGrowth = after.resident - before.resident;
        const long long sanitizerHeapGrowth = after.sanitizerHeap - before.sanitizerHeap;
        qInfo(
            "%d rounds in %lld ms, %d settings dialogs; live heap %+lld bytes, resident set %+lld KiB, "
            "sanitizer heap %+lld KiB",
            kSoakRounds, static_cast<long long>(soakMs), openings_ - openingsBefore, liveGrowth, residentGrowth / 1024,
            sanitizerHeapGrowth / 1024);

        QVERIFY(openings_ - openingsBefore >= kMinDialogOpenings);
        QCOMPARE(game_->window->findChildren<QObject*>().size(), objectsBefore);
        QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
        QVERIFY2(liveGrowth < kLiveHeapBound, qPrintable(QStringLiteral("live heap grew by %1 bytes").arg(liveGrowth)));
        // The sanitizer's heap is resident at most with its shadow, an eighth more; the rest of
        // the process must stay as flat as without it.
        const long long residentBeyondHeap = residentGrowth - sanitizerHeapGrowth * 9 / 8;
        QVERIFY2(residentBeyondHeap < kResidentBound,
                 qPrintable(QStringLiteral("resident set grew by %1 KiB").arg(residentBeyondHeap / 1024)));
    }
};

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
