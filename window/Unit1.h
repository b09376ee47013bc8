#pragma once
// The main window: the hut, the word, the letter keyboard, the three figures and the play of a
// round. The round state, the settings and the word list's path live here as the game's own state.

#include <QFrame>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "ClassCat.h"
#include "ClassCheeze.h"
#include "ClassMus.h"
#include "FlatControls.h"
#include "Random.h"
#include "Round.h"
#include "Settings.h"

class TForm1;

// The main window, set as soon as its construction begins; null before and after.
extern TForm1* Form1;
// The round in play, the run-time settings and the full path of the word list.
extern core::Round CurrentRound;
extern core::GameSettings GameSettings;
extern std::string VocabularyPath;
// The three figures, from the main window's construction to its destruction.
extern std::unique_ptr<TCat> Cat;
extern std::unique_ptr<TMus> Mus;
extern std::unique_ptr<TCheeze> Cheeze;

inline constexpr int kWindowWidth = 840;
inline constexpr int kWindowHeight = 652;
inline constexpr int kKeyColour = 0xFFFFFF;
inline constexpr int kKeyTolerance = 100;

class TForm1 final : public QWidget {
public:
    // Builds the window, its controls and the figures; throws art::ResourceError without "IZBA".
    explicit TForm1(core::RandomSource& random);
    ~TForm1() override;

    // The create event: draws the first word and shows it. False when the game must end at once
    // (its box has been shown): the word list lacks its marker or holds no word.
    bool FormCreate();

    // The letter keyboard and the buttons.
    void SpeedButton1Click(QToolButton* sender);
    void EnableAllLetters();
    void PlayAgainButtonClick();
    void AboutClick();
    // The play of a round.
    void EvaluateGuess();
    void MouseTimerTimer();
    void CatTimerTimer();
    QPoint PanelScreenOrigin() const;
    void ResetSprites();
    // Rebuilds the shown word and puts it into the word label.
    void RefreshDisplay();
    // Ends the game when key (a Windows virtual-key code) is the exit key.
    void FormKeyDown(int key);
    // Draws the window picture over the window.
    void PaintBackground(QPainter& painter);

    window::TWordLabel* Label1 = nullptr;
    QFrame* Panel1 = nullptr;
    std::array<window::TFlatButton*, 33> SpeedButtons{};
    window::TFlatButton* PlayAgainButton = nullptr;
    window::TFlatButton* About = nullptr;
    QTimer MouseTimer;
    QTimer CatTimer;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void SetPlayAgainHover(bool hover);
    void ShowEndBox(const QString& caption, const QString& text, QMessageBox::Icon icon);

    core::RandomSource& random_;
    QPixmap background_;     // the window picture, converted once for fast painting
    bool mouseRunning_ = false;
    QPoint dragOffset_;      // for moving the window ourselves when no window manager does it
    bool dragging_ = false;
    bool playAgainHover_ = false;  // the new-word button shows its red hover look
};

// Translates a Qt key into the Windows virtual-key code the exit key is stored as; -1 if none.
int VirtualKeyFromQt(int qtKey);

// The letter of a button caption as the game's single byte (0 for an empty caption).
char LetterOfCaption(const QString& caption);
