/*
 * Builds and runs the main window of the game: the hut picture with its shaped window, the word
 * label, a 33-letter keyboard, a new-word button, a help button and the three figures. A letter
 * click runs MatchLetter on the round, refreshes the label and disables the key; EvaluateGuess
 * then arms the mouse timer on a hit, or the cat timer on a miss. Each timer runs one whole
 * animation through Pause and stops itself. A won or lost round shows a box and then starts a new
 * one through PlayAgainButtonClick. The window and the figures are reached through globals that
 * the constructor sets and the destructor clears.
 */
#include "Unit1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "Catalogue.h"
#include "Choreography.h"
#include "MessageBoxes.h"
#include "Pause.h"
#include "Region.h"
#include "Text.h"
#include "Unit2.h"
#include "Vocabulary.h"

namespace {

// The folder of the running executable: the word list lies beside it, however the game is started.
std::string ProgramFolder() {
    // Reading the link fills error instead of throwing; on failure an empty string is returned.
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.parent_path().string();
}

constexpr QColor kBackgroundColour(255, 255, 215);  // packed 0xD7FFFF
constexpr QColor kGreyedColour(160, 160, 150);
// The game's strings are single bytes in Windows-1251; they reach Qt by way of UTF-8.
QString FromGameText(const std::string& cp1251) { return QString::fromStdString(core::cp1251ToUtf8(cp1251)); }

QFont GameFont(const char* family, int pixelSize, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The text colour of an enabled control; a disabled one keeps the greyed look.
void SetTextColour(QWidget* widget, const QColor& colour) {
    // Active and Inactive both get the colour, so it holds whether or not the window has focus;
    // the Disabled group greys out a letter that has already been tried.
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::ButtonText, colour);
        palette.setColor(group, QPalette::WindowText, colour);
    }
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, kGreyedColour);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, kGreyedColour);
    widget->setPalette(palette);
}

// The keyboard grid is three rows of eleven keys; letter i sits in row i / 11 and column i % 11.
constexpr int kLetterTops[3] = {5, 48, 95};
constexpr int kLetterLefts[11] = {5, 50, 95, 140, 185, 232, 280, 325, 370, 415, 460};
// The captions in Windows-1251: А..Е, Ё, Ж..Я.
constexpr unsigned char kLetterBytes[33] = {
    0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xA8, 0xC6, 0xC7, 0xC8, 0xC9,
    0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF, 0xD0, 0xD1, 0xD2, 0xD3, 0xD4,
    0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF};

}  // namespace

TForm1* Form1 = nullptr;
core::Round CurrentRound;
core::GameSettings GameSettings;
std::string VocabularyPath = core::vocabularyPathIn(ProgramFolder());
std::unique_ptr<TCat> Cat;
std::unique_ptr<TMus> Mus;
std::unique_ptr<TCheeze> Cheeze;

// Only the first character counts: it is turned into Windows-1251 and its first byte is returned,
// or 0 when the conversion gives no bytes.
char LetterOfCaption(const QString& caption) {
    if (caption.isEmpty()) return '\0';
    const std::string bytes = core::utf8ToCp1251(caption.left(1).toStdString());
    return bytes.empty() ? '\0' : bytes.front();
}

// Only keys that have a Windows virtual-key code are mapped; any other key gives -1.
int VirtualKeyFromQt(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete: return 46;
    case Qt::Key_End: return 35;
    case Qt::Key_Space: return 32;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    default: break;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // the same codes, 'A'..'Z'
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;  // '0'..'9'
    // F1..F24 follow one another from 0x70; Key_F3, for instance, gives 0x70 + 2 = 0x72.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
    return -1;
}

TForm1::TForm1(core::RandomSource& random) : QWidget(nullptr, Qt::FramelessWindowHint), random_(random) {
    // Set before anything else, so code running during construction can already reach the window;
    // the catch clears it again.
    Form1 = this;
    try {
        setWindowTitle(window::AppTitle());
        setFixedSize(kWindowWidth, kWindowHeight);
        setFont(GameFont("MS Sans Serif", 11, false));
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);  // the hut covers the whole window: no fill first
        BuildControls();

        // Colours and the word label's place.
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, kBackgroundColour);
        setPalette(palette);
        Panel1->setPalette(palette);
        Label1->move(248, 216);
        // Every run starts from the default settings.
        GameSettings = core::GameSettings{};
        // The shared random source is reseeded from the clock, so each run draws other words.
        core::StdRandom::Seed(static_cast<unsigned>(std::time(nullptr)));
        CurrentRound.WrongCount = 0;

        const QImage& picture = art::LoadPicture("IZBA");
        // The shape goes to the native window only: as a widget mask it would also clip every
        // stroke of painting against its thousand rectangles, and each frame would cost milliseconds.
        create();
        windowHandle()->setMask(window::CreateRegionFromBitmap(picture, kKeyColour, kKeyTolerance));
        // RGB32 has no alpha channel, which fits the opaque painting set above.
        background_ = QPixmap::fromImage(picture.convertToFormat(QImage::Format_RGB32));

        // The figures stack in the order they get their parent: cat, mouse, cheese.
        Cat = std::make_unique<TCat>(0);
        Cat->MoveTo(core::kCatHomeLeft, core::kCatHomeTop);
        Cat->setParent(this);
        Cat->show();
        Mus = std::make_unique<TMus>(0);
        Mus->MoveTo(core::kMouseHomeLeft, core::kMouseHomeTop);
        Mus->setParent(this);
        Mus->show();
        Cheeze = std::make_unique<TCheeze>(0);
        Cheeze->MoveTo(core::kCheeseHomeLeft, core::kCheeseHomeTop);
        Cheeze->setParent(this);
        Cheeze->show();
        Panel1->raise();  // the keyboard is drawn over any figure that reaches into it

        MouseTimer.setInterval(core::kTimerIntervalMs);
        CatTimer.setInterval(core::kTimerIntervalMs);
        connect(&MouseTimer, &QTimer::timeout, this, &TForm1::MouseTimerTimer);
        connect(&CatTimer, &QTimer::timeout, this, &TForm1::CatTimerTimer);
        // The filter is on the whole application, so a key pressed in any child of this window
        // still reaches FormKeyDown.
        qApp->installEventFilter(this);  // the window sees every key first
    } catch (...) {
        // Any figure made so far is deleted, so no global outlives a window that failed to build.
        Cheeze.reset();
        Mus.reset();
        Cat.reset();
        Form1 = nullptr;
        throw;
    }
}

TForm1::~TForm1() {
    // The filter goes first, so no key event reaches a window that is half destroyed.
    qApp->removeEventFilter(this);
    MouseTimer.stop();
    CatTimer.stop();
    // Deleting the figures here takes them out of the window's children while the window still
    // exists, so Qt's own child cleanup does not delete them a second time.
    Cat.reset();
    Mus.reset();
    Cheeze.reset();
    CurrentRound.ReleaseRevealed();
    Form1 = nullptr;
}

void TForm1::BuildControls() {
    Label1 = new window::TWordLabel(this);
    Label1->setGeometry(336, 192, 481, 57);
    Label1->setFont(GameFont("Times New Roman", 27, true));
    // Mouse events on the controls stop there and never reach mousePressEvent, so a click on a
    // control does not drag the window.
    Label1->setAttribute(Qt::WA_NoMousePropagation);
    Label1->setMouseTracking(true);
    SetTextColour(Label1, Qt::yellow);

    PlayAgainButton = new window::TFlatButton(this);
    PlayAgainButton->setGeometry(217, 605, 510, 30);
    PlayAgainButton->setText(QStringLiteral("ЗАГАДАТЬ НОВОЕ СЛОВО"));
    PlayAgainButton->setFont(GameFont("Times New Roman", 19, true));
    PlayAgainButton->setMouseTracking(true);
    PlayAgainButton->setAttribute(Qt::WA_NoMousePropagation);
    // Watched for mouse moves, which turn on the red hover look in eventFilter.
    PlayAgainButton->installEventFilter(this);
    SetTextColour(PlayAgainButton, Qt::yellow);
    connect(PlayAgainButton, &QToolButton::clicked, this, &TForm1::PlayAgainButtonClick);

    About = new window::TFlatButton(this);
    About->setGeometry(510, 60, 41, 41);
    About->setText(QStringLiteral("?"));
    About->setFont(GameFont("MS Sans Serif", 32, true));
    About->setAttribute(Qt::WA_NoMousePropagation);
    SetTextColour(About, Qt::red);
    connect(About, &QToolButton::clicked, this, &TForm1::AboutClick);

    Panel1 = new QFrame(this);
    Panel1->setGeometry(215, 460, 510, 143);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setAutoFillBackground(true);
    Panel1->setAttribute(Qt::WA_NoMousePropagation);
    Panel1->setMouseTracking(true);
    const QFont letterFont = GameFont("MS Sans Serif", 19, true);
    for (int i = 0; i < 33; ++i) {
        auto* button = new window::TFlatButton(Panel1);
        button->setGeometry(kLetterLefts[i % 11], kLetterTops[i / 11], 40, 40);
        // Each caption is one Windows-1251 byte from the table, turned into a Qt string.
        button->setText(FromGameText(std::string(1, static_cast<char>(kLetterBytes[i]))));
        button->setFont(letterFont);
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
        SetTextColour(button, QColor(0, 0, 128));  // navy
        // The lambda keeps a pointer to its own button, so the handler knows which letter was
        // pressed.
        connect(button, &QToolButton::clicked, this, [this, button] { SpeedButton1Click(button); });
        SpeedButtons[static_cast<std::size_t>(i)] = button;
    }
}

bool TForm1::FormCreate() {
    const core::FirstWordResult first = core::drawFirstWord(VocabularyPath, random_);
    // FileMissing leaves the secret word as it was and still returns true.
    switch (first.status) {
    case core::FirstWordResult::Status::MarkerMissing:
        window::ShowBox(this, {QStringLiteral("WARNING!"),
                               QStringLiteral("Файл\"vocabulary.ini\"поврежден, или не соответствует версии.\n"
                                              "          Программа прекращает работу!"),
                               QMessageBox::Warning, std::nullopt});
        return false;
    case core::FirstWordResult::Status::NoWords:
        window::ShowBox(this, {window::AppTitle(),
                               QStringLiteral("В файле \"vocabulary.ini\" нет ни одного слова!!!\n"
                                              "                   Без слов играть невозможно!  "),
                               QMessageBox::NoIcon, std::nullopt});
        return false;
    case core::FirstWordResult::Status::Ok:
        CurrentRound.SecretWord = first.word;
        break;
    case core::FirstWordResult::Status::FileMissing:
        break;  // the presence check that follows ends the game with its own box
    }
    CurrentRound.ResetRevealed();
    RefreshDisplay();
    return true;
}

void TForm1::RefreshDisplay() {
    CurrentRound.RefreshDisplay();
    Label1->setText(FromGameText(CurrentRound.DisplayText));
}

void TForm1::SpeedButton1Click(QToolButton* sender) {
    CurrentRound.MatchLetter(LetterOfCaption(sender->text()));
    RefreshDisplay();
    // Disabling comes before EvaluateGuess: a loss there starts a new round that enables every
    // letter again, and disabling afterwards would carry this letter into the new round disabled.
    sender->setEnabled(false);  // each letter can be tried once per round
    EvaluateGuess();
}

void TForm1::EnableAllLetters() {
    for (QToolButton* button : SpeedButtons) button->setEnabled(true);
}

void TForm1::PlayAgainButtonClick() {
    CurrentRound.ReleaseRevealed();
    EnableAllLetters();
    // Picks a random section of the word list; when drawNewWord gives no word, the previous word
    // is kept.
    const int section = random_.next() % core::kWordSections;
    CurrentRound.WrongCount = 0;
    CurrentRound.EatenCount = 0;
    if (auto word = core::drawNewWord(VocabularyPath, section, random_)) CurrentRound.SecretWord = std::move(*word);
    CurrentRound.ResetRevealed();
    RefreshDisplay();
    // Also puts every figure back on its home frame and place.
    ResetSprites();
}

void TForm1::AboutClick() { ::AboutClick(this, GameSettings); }

void TForm1::ResetSprites() {
    Cat->SetFrame(0);
    Cat->MoveTo(core::kCatHomeLeft, core::kCatHomeTop);
    Mus->SetFrame(0);
    Mus->MoveTo(core::kMouseHomeLeft, core::kMouseHomeTop);
    Cheeze->SetFrame(0);
    Cheeze->MoveTo(core::kCheeseHomeLeft, core::kCheeseHomeTop);
}

QPoint TForm1::PanelScreenOrigin() const { return pos() + Panel1->pos(); }

void TForm1::ShowEndBox(const QString& caption, const QString& text, QMessageBox::Icon icon) {
    // The box opens 160 pixels right of and 12 pixels below the keyboard's top-left corner, in
    // screen coordinates.
    window::ShowBox(this, {caption, text, icon, PanelScreenOrigin() + QPoint(160, 12)});
}

void TForm1::EvaluateGuess() {
    // A hit sends the mouse for cheese, and a miss sends the cat.
    if (CurrentRound.LastGuessHit) {
        if (!MouseTimer.isActive()) MouseTimer.start();  // an armed timer is left as it is
        return;
    }
    const bool lost = CurrentRound.RecordMiss();
    if (!CatTimer.isActive()) CatTimer.start();  // armed first: the catch plays inside the loss box
    if (lost) {
        ShowEndBox(QStringLiteral("Warning"),
                   QStringLiteral("          ВЫ ПРОИГРАЛИ  !!!\nЗАГАДАННОЕ СЛОВО: ") +
                       FromGameText(CurrentRound.SecretWord),
                   QMessageBox::Warning);
        // Starts the next round as soon as the loss box is closed.
        PlayAgainButtonClick();
    }
}

void TForm1::MouseTimerTimer() {
    // A box opened by a failing frame runs its own event loop; the run already going finishes alone.
    if (mouseRunning_) return;
    mouseRunning_ = true;
    struct Done {
        bool& flag;
        // The destructor clears the flag on every way out of the function, the early return after
        // a win included.
        ~Done() { flag = false; }
    } done{mouseRunning_};

    const int speed = GameSettings.MouseSpeed;
    for (const core::MouseStep& step : core::mouseRunOut(Mus->GetPos().x(), speed)) {
        Mus->SetFrame(static_cast<std::uint8_t>(step.frame));
        Mus->MoveTo(step.left, step.top);
        window::Pause(step.pauseMs);
    }
    // Eat a piece; from the eleventh piece on the cheese has no picture left to show.
    Cheeze->SetFrame(static_cast<std::uint8_t>(std::min(CurrentRound.EatenCount + 1, 255)));
    ++CurrentRound.EatenCount;
    // Only a complete word ends the round here; otherwise the mouse runs back home.
    if (CurrentRound.IsWordComplete()) {
        Cheeze->SetFrame(core::kCheeseCrumbsFrame);
        MouseTimer.stop();
        CurrentRound.EatenCount = 0;
        Mus->SetFrame(core::kMouseWinFrame);
        ShowEndBox(window::AppTitle(), QStringLiteral("         ВЫ ПОБЕДИЛИ !!!\nСЛОВО УГАДАНО ВЕРНО!!! "),
                   QMessageBox::NoIcon);
        // The new round resets the figures and zeroes both counts again.
        PlayAgainButtonClick();
        return;
    }
    // The run back starts from wherever the run out left the mouse.
    for (const core::MouseStep& step : core::mouseRunBack(Mus->GetPos().x(), speed)) {
        Mus->SetFrame(static_cast<std::uint8_t>(step.frame));
        Mus->MoveTo(step.left, step.top);
        window::Pause(step.pauseMs);
    }
    MouseTimer.stop();
    Mus->SetFrame(0);
    Mus->MoveTo(core::kMouseHomeLeft, core::kMouseHomeTop);
}

void TForm1::CatTimerTimer() {
    // catReaction gives the steps for the current miss count; a step with hideMouse shows the
    // mouse as caught.
    for (const core::CatStep& step : core::catReaction(CurrentRound.WrongCount)) {
        Cat->SetFrame(static_cast<std::uint8_t>(step.catFrame));
        if (step.hideMouse) Mus->SetFrame(core::kMouseCaughtFrame);
        if (step.pauseMs > 0) window::Pause(step.pauseMs);
    }
    CatTimer.stop();
}

void TForm1::FormKeyDown(int key) {
    if (key == GameSettings.ExitKeyCode) QCoreApplication::quit();
}

void TForm1::PaintBackground(QPainter& painter) {
    if (background_.isNull()) return;
    // The picture is tiled over the window; a picture the size of the window is drawn once.
    for (int y = 0; y < height(); y += background_.height())
        for (int x = 0; x < width(); x += background_.width()) painter.drawPixmap(x, y, background_);
}

void TForm1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintBackground(painter);
}

void TForm1::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The system move, as if a caption bar had been grabbed. The window manager is told where the
    // pointer grabbed the window from Qt's own idea of the window's place, which right after a
    // window manager took the window over can still be stale; then, and without a window manager,
    // the window follows the pointer by our own moves.
    const QPoint grabbedAt = event->globalPosition().toPoint();
    // The window's top-left corner in screen coordinates is the pointer's screen position minus
    // its position inside the window.
    const QPoint topLeft = grabbedAt - event->position().toPoint();
    QWindow* native = windowHandle();
    // When the system move is refused, or Qt's own idea of the window's place is stale, the window
    // moves itself.
    if (native && native->geometry().topLeft() == topLeft && native->startSystemMove()) return;
    dragging_ = true;
    // The offset of the grab within the window, kept while dragging: grabbed at (300, 200) with
    // the window at (100, 50) gives (200, 150), and the pointer at (320, 210) then moves the
    // window to (120, 60).
    dragOffset_ = grabbedAt - pos();
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    // Moves over a control do not come here, so any move that does arrive is over the hut and
    // clears the hover look.
    SetPlayAgainHover(false);  // the mouse is over the hut itself
    if (dragging_ && (event->buttons() & Qt::LeftButton)) move(event->globalPosition().toPoint() - dragOffset_);
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragging_ = false;
}

void TForm1::SetPlayAgainHover(bool hover) {
    if (hover == playAgainHover_) return;  // moves come by the hundred; repaint only on a change
    playAgainHover_ = hover;
    // Hovering turns the new-word button red with a pointing-hand cursor; leaving it makes it
    // yellow again.
    SetTextColour(PlayAgainButton, hover ? Qt::red : Qt::yellow);
    PlayAgainButton->setCursor(hover ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        // Every key press in this window is checked against the exit key.
        FormKeyDown(VirtualKeyFromQt(static_cast<QKeyEvent*>(event)->key()));
    } else if (watched == PlayAgainButton && event->type() == QEvent::MouseMove) {
        // The button's moves arrive twice, through the application filter and its own, and the
        // change check in SetPlayAgainHover makes the second call do nothing.
        SetPlayAgainHover(true);
    }
    // Nothing is swallowed: each event still goes on to its widget.
    return QWidget::eventFilter(watched, event);
}
