// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: the hut, the word, the letter keyboard and the three figures. It owns the game
// and plays what the game decides: the mouse's run for a hit, the cat's waking for a miss, the
// boxes at the end of a round.

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "art/Pictures.h"
#include "core/Game.h"
#include "core/Settings.h"
#include "window/MessageBoxes.h"
#include "window/Pause.h"

class Cat;
class Cheese;
class FlatButton;
class LetterButton;
class Mouse;
class QFrame;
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

    // Replaces the real sleeps of the animations (tests record them instead).
    void setPauseFunction(PauseFunction pause) { pause_ = std::move(pause); }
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
    void followScreen();

    void guessLetter(LetterButton* key);
    void startNewRound();
    void openSettings();
    void playMouseRun();
    void playCatReaction();
    void showWord();
    void sendFiguresHome();
    void setNewWordHover(bool hover);
    void showEndBox(const QString& caption, const QString& text, QMessageBox::Icon icon);
    void showMissingPictureBox();

    core::Game game_;
    core::GameSettings settings_;
    art::Pictures pictures_;
    PauseFunction pause_ = sleepUiThread;
    BoxObserver boxObserver_;

    WordLabel* wordLabel_ = nullptr;
    FlatButton* newWordButton_ = nullptr;
    FlatButton* helpButton_ = nullptr;
    QFrame* keyboard_ = nullptr;
    std::array<LetterButton*, 33> letterKeys_{};
    Cat* cat_ = nullptr;
    Mouse* mouse_ = nullptr;
    Cheese* cheese_ = nullptr;
    QTimer* mouseTimer_ = nullptr;
    QTimer* catTimer_ = nullptr;

    QImage background_;  // the hut cut out, in the form it is painted from
    bool firstFramePainted_ = false;
    bool mouseRunning_ = false;
    QPoint dragOffset_;  // for moving the window ourselves when no window manager does it
    bool dragging_ = false;
    bool newWordHover_ = false;  // the new-word button shows its red hover look
};
