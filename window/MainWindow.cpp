// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/MainWindow.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPauseAnimation>
#include <QStringList>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <exception>
#include <optional>

#include "art/Faces.h"
#include "art/Outline.h"
#include "core/Choreography.h"
#include "core/Layout.h"
#include "core/Text.h"
#include "desktop/DesktopCompositing.h"
#include "desktop/FixedSizeKeeper.h"
#include "desktop/ServerPosition.h"
#include "desktop/ShadowlessFrame.h"
#include "desktop/WindowShape.h"
#include "dialog/SettingsDialog.h"
#include "window/Announcer.h"
#include "window/FlatButton.h"
#include "window/HeldInput.h"
#include "window/LetterButton.h"
#include "window/Sprite.h"
#include "window/WordLabel.h"

namespace layout = core::layout;

namespace {

constexpr QColor kBackgroundColour(255, 255, 215);
constexpr QColor kGreyedColour(160, 160, 150);
constexpr QColor kLetterColour(0, 0, 128);  // navy

QRect toQRect(const layout::Rect& r) { return {r.left, r.top, r.width, r.height}; }
QPoint toQPoint(const layout::Point& p) { return {p.x, p.y}; }

QString fromGameText(const std::string& cp1251) { return QString::fromStdString(core::cp1251ToUtf8(cp1251)); }

// The text colour of an enabled control; a disabled one keeps the greyed look.
void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::ButtonText, colour);
        palette.setColor(group, QPalette::WindowText, colour);
    }
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, kGreyedColour);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, kGreyedColour);
    widget->setPalette(palette);
}

// The exit key a key press stands for, if any.
std::optional<core::ExitKey> exitKeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return core::ExitKey::Enter;
    case Qt::Key_Escape: return core::ExitKey::Escape;
    case Qt::Key_Delete: return core::ExitKey::Delete;
    case Qt::Key_End: return core::ExitKey::End;
    case Qt::Key_Space: return core::ExitKey::Space;
    default: return std::nullopt;
    }
}

// The game's window is a window to a screen reader, named by its title; Qt would take a plain
// widget for a filler.
QAccessibleInterface* gameWindowInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("MainWindow") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

constexpr std::array<art::Sheet, 3> kSheets = {art::Sheet::Cat, art::Sheet::Mouse, art::Sheet::Cheese};

// A frame decoded ahead, so that no step of an animation decodes one. A frame that fails is left
// for its figure, which reports it when it comes to show it.
void prepareFrame(art::Pictures& pictures, art::Sheet sheet, int n, qreal ratio) {
    try {
        pictures.keyedFrame(sheet, n, ratio);
    } catch (const std::exception&) {
    }
}

}  // namespace

MainWindow::MainWindow(std::unique_ptr<core::RandomSource> random, std::string vocabularyPath)
    : QWidget(nullptr, Qt::FramelessWindowHint), game_(std::move(random), std::move(vocabularyPath)) {
    setWindowTitle(appTitle());
    setFixedSize(layout::kWindowWidth, layout::kWindowHeight);
    setFont(art::controlsFont());
    setMouseTracking(true);
    // Where a compositor shows the window (every Wayland one among them), the cut-away part is
    // see-through by its own alpha as well as by the shape, which a compositor may use only for
    // input. A plain X server cuts the window by its shape, and an opaque window spares it
    // blending the whole hut over the desktop at every frame; a compositing manager started
    // later still paints an X11 window within its shape.
    if (desktopShowsWindowAlpha())
        setAttribute(Qt::WA_TranslucentBackground);
    else
        setAttribute(Qt::WA_OpaquePaintEvent);  // the hut covers every pixel: no ground first
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackgroundColour);
    setPalette(palette);

    buildControls();
    // The shape goes to the native window only: as a widget mask it would also clip every
    // stroke of painting against its thousand rectangles, and each frame would cost milliseconds.
    create();
    takeHutForScreen();
    ShadowlessFrame::apply(windowHandle());
    connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::followScreen);
    FixedSizeKeeper::apply(this);  // its own size on a screen of another scale too
    ServerPosition::follow(this);  // a screen reader's clicks and the boxes count from its place
    // The figures are made with their first frames; the others follow the first paint.
    connect(this, &MainWindow::firstFramePainted, this, &MainWindow::prepareFigureFrames);

    buildFigures();
    keyboard_->raise();  // the keyboard is drawn over any figure that reaches into it

    clock_ = new RoundClock(this);
    clock_->setObjectName(QStringLiteral("roundClock"));
    mouseTimer_ = clock_->addOneShot(core::kTimerIntervalMs, [this] { animationDue(mouseTimer_); });
    mouseTimer_->setObjectName(QStringLiteral("mouseTimer"));
    catTimer_ = clock_->addOneShot(core::kTimerIntervalMs, [this] { animationDue(catTimer_); });
    catTimer_->setObjectName(QStringLiteral("catTimer"));
    connect(clock_, &RoundClock::finished, this, &MainWindow::animationFinished);
    qApp->installEventFilter(this);  // the window sees every key first
    // Made after the filter above, so it sees the input before it: an exit key pressed during an
    // animation counts after it, in its turn, even when the animation has ended in a box.
    heldInput_ = new HeldInput(this);
    heldInput_->setBlockedKeyReceiver([this](const QKeyEvent& key) {
        if (isExitKey(key))
            QCoreApplication::quit();
    });

    // The window holds the keyboard focus, drawing nothing for it, and answers no key but the
    // exit key; its announcer tells a screen reader what each guess did.
    QAccessible::installFactory(gameWindowInterface);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    announcer_ = new Announcer(this);
}

// The figures are children and go with the widget, after the pictures they show; nothing paints
// in between.
MainWindow::~MainWindow() { qApp->removeEventFilter(this); }

void MainWindow::buildControls() {
    wordLabel_ = new WordLabel(this);
    wordLabel_->setObjectName(QStringLiteral("wordLabel"));
    wordLabel_->setAccessibleName(QStringLiteral("Загаданное слово"));
    wordLabel_->setGeometry(toQRect(layout::kWordLabel));
    wordLabel_->setAttribute(Qt::WA_NoMousePropagation);
    wordLabel_->setMouseTracking(true);
    setTextColour(wordLabel_, Qt::yellow);

    newWordButton_ = new FlatButton(art::Face::NewWordCaption, this);
    newWordButton_->setObjectName(QStringLiteral("newWordButton"));
    newWordButton_->setAccessibleDescription(QStringLiteral("Загадать другое слово и начать заново"));
    newWordButton_->setGeometry(toQRect(layout::kNewWordButton));
    newWordButton_->setText(QStringLiteral("ЗАГАДАТЬ НОВОЕ СЛОВО"));
    newWordButton_->setMouseTracking(true);
    newWordButton_->setAttribute(Qt::WA_NoMousePropagation);
    newWordButton_->installEventFilter(this);
    setTextColour(newWordButton_, Qt::yellow);
    connect(newWordButton_, &QToolButton::clicked, this, [this] { act([this] { startNewRound(); }); });

    helpButton_ = new FlatButton(art::Face::Help, this);
    helpButton_->setObjectName(QStringLiteral("helpButton"));
    helpButton_->setAccessibleName(QStringLiteral("Справка"));
    helpButton_->setAccessibleDescription(QStringLiteral("Правила игры, настройки и авторы"));
    helpButton_->setGeometry(toQRect(layout::kHelpButton));
    helpButton_->setText(QStringLiteral("?"));
    helpButton_->setAttribute(Qt::WA_NoMousePropagation);
    setTextColour(helpButton_, Qt::red);
    connect(helpButton_, &QToolButton::clicked, this, [this] { act([this] { openSettings(); }); });

    buildKeyboard();
}

void MainWindow::buildKeyboard() {
    keyboard_ = new QFrame(this);
    keyboard_->setObjectName(QStringLiteral("keyboard"));
    keyboard_->setAccessibleName(QStringLiteral("Буквы"));
    keyboard_->setGeometry(toQRect(layout::kKeyboard));
    keyboard_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    keyboard_->setLineWidth(1);
    keyboard_->setPalette(palette());
    keyboard_->setAutoFillBackground(true);
    keyboard_->setAttribute(Qt::WA_NoMousePropagation);
    keyboard_->setMouseTracking(true);
    for (std::size_t i = 0; i < layout::kLetters.size(); ++i) {
        auto* key = new LetterButton(static_cast<char>(layout::kLetters[i]), keyboard_);
        key->setGeometry(toQRect(layout::letterKey(static_cast<int>(i))));
        setTextColour(key, kLetterColour);
        connect(key, &QToolButton::clicked, this, [this, key] { act([this, key] { guessLetter(key); }); });
        letterKeys_[i] = key;
    }
}

void MainWindow::buildFigures() {
    // The figures stack in the order they are made: cat, mouse, cheese.
    cat_ = new Sprite(pictures_, art::Sheet::Cat, this);
    mouse_ = new Sprite(pictures_, art::Sheet::Mouse, this);
    cheese_ = new Sprite(pictures_, art::Sheet::Cheese, this);
    for (Sprite* figure : figures())
        figure->setMissingPictureHandler([this] { showMissingPictureBox(); });
    sendFiguresHome();
}

bool MainWindow::start() {
    switch (game_.start()) {
    case core::FirstWordResult::Status::MarkerMissing:
        showBox(this,
                {QStringLiteral("WARNING!"),
                 QStringLiteral("Файл\"vocabulary.ini\"поврежден, или не соответствует версии.\n"
                                "          Программа прекращает работу!"),
                 QMessageBox::Warning, std::nullopt},
                boxObserver_);
        return false;
    case core::FirstWordResult::Status::NoWords:
        showBox(this,
                {appTitle(),
                 QStringLiteral("В файле \"vocabulary.ini\" нет ни одного слова!!!\n"
                                "                   Без слов играть невозможно!  "),
                 QMessageBox::NoIcon, std::nullopt},
                boxObserver_);
        return false;
    case core::FirstWordResult::Status::Ok:
    case core::FirstWordResult::Status::FileMissing:  // the presence check that follows ends the game
        break;
    }
    showWord();
    announce(QStringLiteral("Новое слово: %1").arg(spokenWord()));
    return true;
}

void MainWindow::showWord() {
    const core::Round& round = game_.round();
    wordLabel_->setText(fromGameText(round.displayText()));
    wordLabel_->setAccessibleDescription(spokenWord());
}

QString MainWindow::spokenWord() const {
    // Letter by letter, each gap as a gap.
    const core::Round& round = game_.round();
    const QString word = fromGameText(round.secretWord());
    QStringList spoken;
    for (qsizetype i = 0; i < word.size(); ++i)
        spoken << (round.isShown(static_cast<std::size_t>(i)) ? QString(word[i]) : QStringLiteral("пропуск"));
    return spoken.join(QStringLiteral(", "));
}

void MainWindow::announce(const QString& what) {
    const QString roundNow = QStringLiteral("Слово: %1. Ошибок: %2 из %3")
                                 .arg(spokenWord())
                                 .arg(game_.round().misses())
                                 .arg(core::kMaxMisses);
    announcer_->announce(what, roundNow);
}

void MainWindow::act(std::function<void()> action) {
    // Asked when it runs: an action held through an animation may find a box open by then.
    heldInput_->runOrHold([action = std::move(action)] {
        if (!QGuiApplication::modalWindow())
            action();
    });
}

void MainWindow::guessLetter(LetterButton* key) {
    if (!key->isEnabled() || winningRunComing())
        return;  // tried already, a second press held behind the first; or the round is won
    const core::Guess guess = game_.guess(key->letter());
    if (guess == core::Guess::Ignored)
        return;  // the round is over; its box will start the next
    showWord();
    key->setEnabled(false);  // each letter can be tried once per round
    if (guess == core::Guess::Hit) {
        announce(QStringLiteral("Буква %1 есть. %2").arg(key->text(), spokenWord()));
        arm(mouseTimer_);
        return;
    }
    announce(QStringLiteral("Буквы %1 нет. Ошибок: %2 из %3")
                 .arg(key->text())
                 .arg(game_.round().misses())
                 .arg(core::kMaxMisses));
    arm(catTimer_);  // armed first: the catch plays inside the loss box
    if (guess == core::Guess::Loss)
        openEndBox(QStringLiteral("Warning"),
                   QStringLiteral("          ВЫ ПРОИГРАЛИ  !!!\nЗАГАДАННОЕ СЛОВО: ") +
                       fromGameText(game_.round().secretWord()),
                   QMessageBox::Warning);
}

bool MainWindow::winningRunComing() const { return isArmed(mouseTimer_) && game_.round().isWordComplete(); }

void MainWindow::startNewRound() {
    for (LetterButton* key : letterKeys_)
        key->setEnabled(true);
    game_.newRound();
    showWord();
    sendFiguresHome();
    announce(QStringLiteral("Новое слово: %1").arg(spokenWord()));
}

void MainWindow::openSettings() {
    if (settingsDialog_)
        return;  // open already
    settingsDialog_ = SettingsDialog::openOver(
        this, settings_, pictures_, [this](const core::GameSettings& edited) { settings_ = edited; }, boxOkIcon());
    connect(settingsDialog_, &QDialog::finished, this, &MainWindow::takeKeyboardBack);
}

void MainWindow::takeKeyboardBack() {
    // Without a window manager the keyboard would go nowhere once a box or the dialog is gone,
    // and the exit key would work only with the pointer over the hut.
    activateWindow();
}

void MainWindow::sendFiguresHome() {
    cat_->setFrame(0);
    cat_->move(toQPoint(layout::kCatHome));
    mouse_->setFrame(0);
    mouse_->move(toQPoint(layout::kMouseHome));
    cheese_->setFrame(0);
    cheese_->move(toQPoint(layout::kCheeseHome));
}

void MainWindow::openEndBox(const QString& caption, const QString& text, QMessageBox::Icon icon) {
    // The next round starts once the box is closed, after any animation that plays then.
    const QPoint offset = toQPoint(layout::kEndBoxOffset);
    announcer_->flush();  // before the box, which the reader reads next
    openBox(
        this, {caption, text, icon, pos() + keyboard_->pos() + offset}, boxObserver_,
        [this] {
            takeKeyboardBack();
            heldInput_->runOrHold([this] { startNewRound(); });
        },
        boxOkIcon());
}

const QIcon& MainWindow::boxOkIcon() {
    if (boxOkIcon_.isNull())
        boxOkIcon_ = style()->standardIcon(QStyle::SP_DialogOkButton);
    return boxOkIcon_;
}

void MainWindow::showMissingPictureBox() {
    // The game ends when the box is closed; further frames that fail until then add no box.
    if (missingPictureBoxOpen_)
        return;
    missingPictureBoxOpen_ = true;
    openBox(
        this, {appTitle(), QStringLiteral("CAN`T OPEN! BIG TROUBLE :0"), QMessageBox::NoIcon, std::nullopt},
        boxObserver_, [this] { heldInput_->runOrHold([] { QCoreApplication::quit(); }); }, boxOkIcon());
}

bool MainWindow::isArmed(const QPauseAnimation* timer) const {
    // A deferral that has ended while an animation played stays armed until its own plays.
    return timer->state() != QAbstractAnimation::Stopped ||
           std::find(waiting_.begin(), waiting_.end(), timer) != waiting_.end();
}

void MainWindow::arm(QPauseAnimation* timer) {
    if (!isArmed(timer))
        clock_->arm(timer);
}

void MainWindow::animationDue(QPauseAnimation* timer) {
    if (clock_->isPlaying()) {
        waiting_.push_back(timer);  // after the animation that plays, and the input held meanwhile
        return;
    }
    playAnimationOf(timer);
}

void MainWindow::playAnimationOf(QPauseAnimation* timer) {
    if (timer == mouseTimer_)
        playMouseRun();
    else
        playCatReaction();
}

void MainWindow::play(std::vector<RoundClock::Step> steps) {
    if (steps.empty())
        return;
    heldInput_->hold();
    clock_->play(std::move(steps));
}

void MainWindow::animationFinished() {
    // The clicks made meanwhile, in order, then what came due; either may start an animation.
    heldInput_->release();
    while (!clock_->isPlaying() && !heldInput_->isHolding() && !waiting_.empty()) {
        QPauseAnimation* next = waiting_.front();
        waiting_.pop_front();
        playAnimationOf(next);
    }
}

std::vector<RoundClock::Step> MainWindow::mouseSteps(QPoint from, const std::vector<core::MouseStep>& steps) {
    // A step's frame shows where the mouse stands; its move shows with the next step's frame.
    std::vector<RoundClock::Step> played;
    played.reserve(steps.size());
    for (const core::MouseStep& step : steps) {
        played.push_back({[this, step, from] {
                              mouse_->setFrame(step.frame);
                              mouse_->move(from);
                          },
                          step.pauseMs});
        from = QPoint(step.left, step.top);
    }
    return played;
}

void MainWindow::playMouseRun() {
    // There and back; a bite that wins the round ends the run at the cheese. A round lost since
    // the hit still sees the run, inside its box, but no bite.
    const int speed = settings_.mouseSpeed;
    const QPoint start = mouse_->pos();
    const std::vector<core::MouseStep> out = core::mouseRunOut(start.x(), speed);
    const QPoint atCheese(out.back().left, out.back().top);
    std::vector<RoundClock::Step> steps = mouseSteps(start, out);
    steps.push_back({[this, atCheese] {
                         mouse_->move(atCheese);
                         eatCheese();
                     },
                     0});
    for (RoundClock::Step& step : mouseSteps(atCheese, core::mouseRunBack(atCheese.x(), speed)))
        steps.push_back(std::move(step));
    steps.push_back({[this] {
                         mouse_->setFrame(0);
                         mouse_->move(toQPoint(layout::kMouseHome));
                     },
                     0});
    play(std::move(steps));
}

void MainWindow::eatCheese() {
    // From the eleventh piece on the cheese has no picture left to show.
    const std::optional<core::CheeseBite> bite = game_.eatCheese();
    if (bite)
        cheese_->setFrame(bite->piecesEaten);
    if (!bite || !bite->wordGuessed)
        return;
    cheese_->setFrame(core::kCheeseCrumbsFrame);
    mouse_->setFrame(core::kMouseWinFrame);
    openEndBox(appTitle(), QStringLiteral("         ВЫ ПОБЕДИЛИ !!!\nСЛОВО УГАДАНО ВЕРНО!!! "), QMessageBox::NoIcon);
    clock_->stopPlaying();  // the mouse stays at the cheese
}

void MainWindow::playCatReaction() {
    std::vector<RoundClock::Step> steps;
    for (const core::CatStep& step : core::catReaction(game_.round().misses()))
        steps.push_back({[this, step] {
                             cat_->setFrame(step.catFrame);
                             if (step.hideMouse)
                                 mouse_->setFrame(core::kMouseCaughtFrame);
                         },
                         step.pauseMs});
    play(std::move(steps));
}

std::array<Sprite*, 3> MainWindow::figures() const { return {cat_, mouse_, cheese_}; }

void MainWindow::prepareFigureFrames() {
    const qreal ratio = devicePixelRatioF();
    for (art::Sheet sheet : kSheets)
        for (int n = 0; n < art::frameCount(sheet); ++n)
            if (!pictures_.hasKeyedFrame(sheet, n, ratio))
                prepareFrame(pictures_, sheet, n, ratio);
}

void MainWindow::takeHutForScreen() {
    const QImage hut = art::cutOutHut(devicePixelRatioF());
    shapeWindowToHut(windowHandle(), hut);
    // At the game's own size the hut is painted through its colour table where it lies in the
    // program, and the window holds no 2.2 MB copy of it in four bytes a pixel. Looking up each
    // pixel costs time: a paint of the whole window took about 2.2 ms, against 1.2 ms from such
    // a copy; the small paints under a moving figure keep a run within its pauses all the same.
    // Twice as large the hut is decoded anyway, and converted once to the backing store's form,
    // so that four times as many pixels are copied rather than looked up.
    if (art::renderingScale(devicePixelRatioF()) == 1)
        background_ = hut;
    else
        background_ = hut.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void MainWindow::followScreen() {
    // Another screen may want the other rendering of every picture, and the outline with it.
    takeHutForScreen();
    prepareFigureFrames();
    for (Sprite* figure : figures())
        figure->setFrame(figure->shownFrame());
    update();
}

void MainWindow::paintEvent(QPaintEvent* event) {
    // The hut replaces whatever was there, its transparent pixels included.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRectF area = event->rect();
    const qreal ratio = background_.devicePixelRatio();
    painter.drawImage(area, background_, QRectF(area.topLeft() * ratio, area.size() * ratio));
    if (!firstFramePainted_) {
        firstFramePainted_ = true;
        // Queued: the frame reaches the screen before whatever waits for it.
        QMetaObject::invokeMethod(this, &MainWindow::firstFramePainted, Qt::QueuedConnection);
    }
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // The system move, as if a caption bar had been grabbed. The window manager is told where the
    // pointer grabbed the window from Qt's own idea of the window's place, which right after a
    // window manager took the window over can still be stale; then, and without a window manager,
    // the window follows the pointer by our own moves.
    const QPoint grabbedAt = event->globalPosition().toPoint();
    const QPoint topLeft = grabbedAt - event->position().toPoint();
    QWindow* native = windowHandle();
    if (native && native->geometry().topLeft() == topLeft && native->startSystemMove())
        return;
    dragging_ = true;
    dragOffset_ = grabbedAt - pos();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    setNewWordHover(false);  // the pointer is over the hut itself
    if (dragging_ && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - dragOffset_);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        dragging_ = false;
}

void MainWindow::setNewWordHover(bool hover) {
    if (hover == newWordHover_)
        return;  // moves come by the hundred; repaint only on a change
    newWordHover_ = hover;
    setTextColour(newWordButton_, hover ? Qt::red : Qt::yellow);
    newWordButton_->setCursor(hover ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool MainWindow::isExitKey(const QKeyEvent& key) const { return exitKeyOf(key.key()) == settings_.exitKey; }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        if (isExitKey(*static_cast<QKeyEvent*>(event)))
            QCoreApplication::quit();
    } else if (auto* key = qobject_cast<LetterButton*>(watched);
               key && !key->isEnabled() && event->type() == QEvent::MouseButtonRelease) {
        // A used key takes no click; whoever clicks it blind is told why nothing happens.
        act([this, letter = key->text()] { announce(QStringLiteral("Букву %1 уже называли").arg(letter)); });
    } else if (watched == newWordButton_ && event->type() == QEvent::MouseMove) {
        setNewWordHover(true);
    }
    return QWidget::eventFilter(watched, event);
}
