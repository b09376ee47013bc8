// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A main window over a word list of the test's own, with the pauses and boxes recorded, on a
// round's time that the test moves itself.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Random.h"
#include "core/Text.h"
#include "tests/support/ScriptedRandom.h"
#include "window/LetterButton.h"
#include "window/MainWindow.h"
#include "window/RoundClock.h"
#include "window/Sprite.h"
#include "window/WordLabel.h"

using testing_support::ScriptedRandom;  // the scripted draws, then zeros

// What the screen shows during one pause.
struct PauseShot {
    int mouseFrame, mouseLeft, mouseTop, catFrame, cheeseFrame, ms;
    bool operator==(const PauseShot&) const = default;
};

// One box as it opened.
struct BoxShot {
    QString caption, text;
    QPoint pos;
    QMessageBox::Icon icon;
    int mouseFrame, mouseLeft, catFrame, cheeseFrame;
    qint64 okIconKey;  // of the OK button's icon; 0 without one
};

// Writes a word list in Windows-1251: the marker, then each section filled with its words on keys
// 1, 2, ... (a word list given in UTF-8 here for readability).
inline void writeWordList(const QString& path, const std::vector<std::pair<int, std::vector<std::string>>>& sections,
                          bool marker = true) {
    std::string text;
    if (marker)
        text += core::utf8ToCp1251("[Главное]\nИгра -Сырокот-=\n");
    for (const auto& [section, words] : sections) {
        text += "[" + std::to_string(section) + "]\n";
        for (std::size_t k = 0; k < words.size(); ++k)
            text += std::to_string(k + 1) + "=" + core::utf8ToCp1251(words[k]) + "\n";
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text.data(), static_cast<qint64>(text.size()));
}

inline std::vector<std::string> fifty(const std::string& word) { return std::vector<std::string>(50, word); }

// Runs the event loop until done() holds; false after timeoutMs. Unlike QTest::qWaitFor it does
// not sleep between passes, and a recorded animation takes a pass for each of its steps.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    QElapsedTimer waited;
    waited.start();
    QTimer wake;  // the loop never waits for an event longer than this
    wake.start(1);
    while (!done()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Shows the window and waits for its first frame; then lists the frames of the figures that
// drawing at this ratio would still have to decode, by sheet and number.
inline QStringList framesNotReadyAfterFirstFrame(MainWindow& window, qreal ratio) {
    QSignalSpy painted(&window, &MainWindow::firstFramePainted);
    window.show();
    if (!painted.wait())
        return {QStringLiteral("no first frame")};
    QStringList missing;
    for (art::Sheet sheet : {art::Sheet::Cat, art::Sheet::Mouse, art::Sheet::Cheese})
        for (int n = 0; n < art::frameCount(sheet); ++n)
            if (!window.pictures().hasKeyedFrame(sheet, n, ratio))
                missing << QStringLiteral("sheet %1 frame %2").arg(int(sheet)).arg(n);
    return missing;
}

// The parts of a main window, found as a player finds them: by what they are.
struct WindowParts {
    explicit WindowParts(MainWindow& window)
        : wordLabel(window.findChild<WordLabel*>(QStringLiteral("wordLabel"))),
          keyboard(window.findChild<QFrame*>(QStringLiteral("keyboard"))),
          newWordButton(window.findChild<QToolButton*>(QStringLiteral("newWordButton"))),
          helpButton(window.findChild<QToolButton*>(QStringLiteral("helpButton"))),
          letterKeys(window.findChildren<LetterButton*>()),
          mouse(window.findChild<Sprite*>(QStringLiteral("mouse"))),
          cheese(window.findChild<Sprite*>(QStringLiteral("cheese"))),
          cat(window.findChild<Sprite*>(QStringLiteral("cat"))),
          clock(window.findChild<RoundClock*>(QStringLiteral("roundClock"))) {}
    WordLabel* wordLabel;
    QFrame* keyboard;
    QToolButton* newWordButton;
    QToolButton* helpButton;
    QList<LetterButton*> letterKeys;
    Sprite* mouse;
    Sprite* cheese;
    Sprite* cat;
    RoundClock* clock;
};

class WindowFixture {
public:
    // A word list whose section 1 holds `first` fifty times and sections 2..30 `next`.
    explicit WindowFixture(const std::string& first, const std::string& next = "ДОМ") {
        std::vector<std::pair<int, std::vector<std::string>>> sections{{1, fifty(first)}};
        for (int s = 2; s <= 30; ++s)
            sections.push_back({s, fifty(next)});
        writeWordList(dir.filePath("vocabulary.ini"), sections);
        auto scripted = std::make_unique<ScriptedRandom>();
        random = scripted.get();
        window = std::make_unique<MainWindow>(std::move(scripted), dir.filePath("vocabulary.ini").toStdString());
        parts = std::make_unique<WindowParts>(*window);
        parts->clock->moveByHand();
        QObject::connect(parts->clock, &RoundClock::stepShown, [this](int ms) {
            if (ms > 0)
                pauses.push_back(shot(ms));
        });
        window->setBoxObserver([this](QMessageBox& box) {
            boxes.push_back(boxShot(box));
            openBoxes.push_back({&box, nowMs + boxOpenMs});
        });
        window->start();
    }

    // Moves the round's time on by ms, one event after the other, handling what each brings;
    // a box closes once it has been open for boxOpenMs of it.
    void passTime(int ms) {
        settle();
        while (ms > 0) {
            const int step = std::max(1, std::min(ms, untilNextEvent()));
            parts->clock->advance(step);
            nowMs += step;
            ms -= step;
            settle();
        }
    }
    // Moves the time on until every animation has played and every box is closed.
    void playOut() {
        settle();
        for (int next = untilNextEvent(); next < kNever; next = untilNextEvent())
            passTime(next);
    }
    // Nothing waits for the time: no deferral is armed and no animation plays.
    bool isIdle() const { return parts->clock->untilNextEvent() < 0 && !parts->clock->isPlaying(); }

    PauseShot shot(int ms) const {
        return {parts->mouse->shownFrame(), parts->mouse->x(),           parts->mouse->y(),
                parts->cat->shownFrame(),   parts->cheese->shownFrame(), ms};
    }
    BoxShot boxShot(const QMessageBox& box) const {
        return {box.windowTitle(),
                box.text(),
                box.pos(),
                box.icon(),
                parts->mouse->shownFrame(),
                parts->mouse->x(),
                parts->cat->shownFrame(),
                parts->cheese->shownFrame(),
                box.button(QMessageBox::Ok) && !box.button(QMessageBox::Ok)->icon().isNull()
                    ? box.button(QMessageBox::Ok)->icon().cacheKey()
                    : 0};
    }
    // Clicks the letter key with this caption (UTF-8).
    void click(const char* letter) const {
        for (LetterButton* key : parts->letterKeys)
            if (key->text() == QString::fromUtf8(letter)) {
                key->click();
                return;
            }
    }
    QString label() const { return parts->wordLabel->text(); }
    // Clicks a control as the window system hands the click over.
    void clickAsThePlayer(QWidget* control) const {
        const QPoint centre = control->mapTo(window.get(), control->rect().center());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    const core::Round& round() const { return window->game().round(); }

    QTemporaryDir dir;
    ScriptedRandom* random = nullptr;
    std::vector<PauseShot> pauses;
    std::vector<BoxShot> boxes;
    int boxOpenMs = 0;  // how long each box stays open, in the round's time
    int nowMs = 0;      // the round's time so far
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<WindowParts> parts;

private:
    static constexpr int kNever = 1 << 30;

    struct OpenBox {
        QPointer<QMessageBox> box;
        int closesAtMs;
    };

    // The time until the clock's next event or the next box closes; kNever when nothing waits.
    int untilNextEvent() const {
        int next = parts->clock->untilNextEvent();
        if (next < 0)
            next = kNever;
        for (const OpenBox& open : openBoxes)
            if (open.box)
                next = std::min(next, std::max(0, open.closesAtMs - nowMs));
        return next;
    }
    // Handles what is posted, and closes the boxes whose time is up.
    void settle() {
        for (bool closed = true; closed;) {
            for (int pass = 0; pass < 3; ++pass)
                QCoreApplication::processEvents();
            std::vector<QPointer<QMessageBox>> due;
            for (OpenBox& open : openBoxes)
                if (open.box && open.closesAtMs <= nowMs)
                    due.push_back(std::exchange(open.box, nullptr));
            std::erase_if(openBoxes, [](const OpenBox& open) { return !open.box; });
            for (const QPointer<QMessageBox>& box : due)
                if (box)
                    box->accept();
            closed = !due.empty();
        }
    }

    std::vector<OpenBox> openBoxes;
};
