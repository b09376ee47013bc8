// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: the hut, the word, the letter keyboard and the three figures. It owns the game
// and plays what the game decides: the mouse's run for a hit, the cat's waking for a miss, the
// boxes at the end of a round.

#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/Pictures.h"
#include "core/Choreography.h"
#include "core/Game.h"
#include "core/Settings.h"
#include "window/MessageBoxes.h"
#include "window/RoundClock.h"

class Announcer;
class FlatButton;
class HeldInput;
class LetterButton;
class QFrame;
class QKeyEvent;
class QPauseAnimation;
class SettingsDialog;
class Sprite;
class WordLabel;

class MainWindow final : public QWidget {
    Q_OBJECT

public:
    // Builds the window, its controls and the figures over the word list at vocabularyPath;
    // throws art::ResourceError when the hut's picture is missing.
    MainWindow(std::unique_ptr<core::RandomSource> random, std::string vocabularyPath);
    ~MainWindow() override;

    // Draws the first word and shows it. False when the game must end at once (its box has been
    // shown): the word list lacks its marker or holds no word.
    bool start();

    const core::Game& game() const { return game_; }
    const core::GameSettings& settings() const { return settings_; }
    const art::Pictures& pictures() const { return pictures_; }
    void setSettings(const core::GameSettings& settings) { settings_ = settings; }

    // Watches every box the window opens (tests close them).
    void setBoxObserver(BoxObserver observer) { boxObserver_ = std::move(observer); }

signals:
    // Once, soon after the window's first frame is painted: what that frame does not show (the
    // icon for the taskbar) can follow then without keeping the hut off the screen.
    void firstFramePainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildKeyboard();
    void buildFigures();
    // The cat, the mouse and the cheese, in their stacking order.
    std::array<Sprite*, 3> figures() const;
    void prepareFigureFrames();
    void takeHutForScreen();  // the hut and its outline at the screen's scale
    void followScreen();

    // What a control asked for: after the animation that plays, as a click made meanwhile; never
    // while a box or the dialog holds the window (only a screen reader's action comes then).
    void act(std::function<void()> action);
    void guessLetter(LetterButton* key);
    // The word is whole and the mouse's run that wins it is on the way: the round takes no more
    // guesses.
    bool winningRunComing() const;
    void startNewRound();
    void openSettings();
    void takeKeyboardBack();

    // The deferrals after a guess: armed, each brings its animation, which plays once no other
    // plays.
    bool isArmed(const QPauseAnimation* timer) const;
    void arm(QPauseAnimation* timer);
    void animationDue(QPauseAnimation* timer);
    void playAnimationOf(QPauseAnimation* timer);
    void animationFinished();
    void play(std::vector<RoundClock::Step> steps);
    void playMouseRun();
    void eatCheese();
    void playCatReaction();
    std::vector<RoundClock::Step> mouseSteps(QPoint from, const std::vector<core::MouseStep>& steps);
    bool isExitKey(const QKeyEvent& key) const;

    void showWord();
    // The word as it stands, for a screen reader: letter by letter, "пропуск" for each gap.
    QString spokenWord() const;
    // Tells a screen reader what just happened and how the word stands now.
    void announce(const QString& what);
    void sendFiguresHome();
    void setNewWordHover(bool hover);
    void openEndBox(const QString& caption, const QString& text, QMessageBox::Icon icon);
    // The style's icon for the OK button of every box the window opens and of the settings
    // dialog, made at the first.
    const QIcon& boxOkIcon();
    void showMissingPictureBox();

    core::Game game_;
    core::GameSettings settings_;
    art::Pictures pictures_;
    BoxObserver boxObserver_;
    RoundClock* clock_ = nullptr;
    HeldInput* heldInput_ = nullptr;
    Announcer* announcer_ = nullptr;
    std::deque<QPauseAnimation*> waiting_;  // deferrals ended while an animation played, in order
    QPointer<SettingsDialog> settingsDialog_;
    bool missingPictureBoxOpen_ = false;

    WordLabel* wordLabel_ = nullptr;
    FlatButton* newWordButton_ = nullptr;
    FlatButton* helpButton_ = nullptr;
    QFrame* keyboard_ = nullptr;
    std::array<LetterButton*, 33> letterKeys_{};
    Sprite* cat_ = nullptr;
    Sprite* mouse_ = nullptr;
    Sprite* cheese_ = nullptr;
    QPauseAnimation* mouseTimer_ = nullptr;
    QPauseAnimation* catTimer_ = nullptr;

    QIcon boxOkIcon_;
    QImage background_;  // the hut cut out, in the form it is painted from
    bool firstFramePainted_ = false;
    QPoint dragOffset_;  // for moving the window ourselves when no window manager does it
    bool dragging_ = false;
    bool newWordHover_ = false;  // the new-word button shows its red hover look
};
