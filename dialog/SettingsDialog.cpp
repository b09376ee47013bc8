// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/SettingsDialog.h"

#include <QApplication>
#include <QColor>
#include <QDesktopServices>
#include <QFile>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QTabWidget>
#include <QUrl>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "art/Faces.h"
#include "art/Fonts.h"
#include "art/Pictures.h"
#include "core/FilePlaces.h"
#include "core/ProgramEnvironment.h"
#include "core/Text.h"
#include "core/Vocabulary.h"
#include "desktop/ModalWindowInView.h"
#include "desktop/ScreenPlacement.h"
#include "dialog/CreditImage.h"
#include "dialog/DialogAccessibility.h"
#include "dialog/ExitKeyComboBox.h"
#include "dialog/HomePage.h"
#include "dialog/HomePageLink.h"
#include "dialog/NarrowArrowStyle.h"
#include "dialog/SpeedEdit.h"

namespace {

const QColor kOlive(128, 128, 0);
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kSecondAuthorHover(188, 205, 0);
const QColor kBlue(0, 0, 255);

// The two figures of the credit pictures sign the game; word wrap puts the town on line two.
const QString kFirstAuthor = QStringLiteral("Мышка Сырушка    г. Сыроград");
const QString kSecondAuthor = QStringLiteral("Котофей Дрёмыч     с. Тёплая Печка");

const QStringList kRules = {
    QStringLiteral("Данная игра написана  для домашнего пользования "),
    QStringLiteral("и является аналогом старой игры \"сырокот\"."),
    QStringLiteral("В загаданном слове отображется первая и последняя "),
    QStringLiteral("буквы. Принцип игры простой - надо угадать слово. "),
    QStringLiteral("За каждую верно угаданную букву мышь сьедает кусок"),
    QStringLiteral("сыра. За каждый неправильный ответ - кот постепенно"),
    QStringLiteral("будет просыпаться, пока не поймает мышь."),
    QStringLiteral("Можно настроить скорость мыши и назначить клавишу"),
    QStringLiteral("на выход. По умолчанию - Escape (см.Настройки) "),
};

// The control, given its object name.
template <typename Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QFont gameFont(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

QFont authorFont() {
    QFont font = gameFont(QStringLiteral("Bookman Old Style"), 13);
    font.setBold(true);
    return font;
}

void setFontColour(QLabel* label, const QColor& colour) {
    if (label->palette().color(QPalette::WindowText) == colour)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel* authorLabel(const QString& text, QWidget* page) {
    auto* label = new QLabel(text, page);
    label->setTextFormat(Qt::PlainText);
    label->setFont(authorFont());
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

QString homePageCaption() {
    return kHomePageUrl[0] == '\0' ? QString::fromLatin1(core::kHomePageFileName) : QString::fromUtf8(kHomePageUrl);
}

// The game's own page, a regular file beside the program, else with the installed docs, by its
// absolute address; none when neither place holds one.
std::optional<QUrl> ownPageAddress() {
    // The folder's bytes as the system has them: a folder's name need not be UTF-8 (one unpacked
    // from a Windows archive is in its code page), and a Qt string of it would lose it.
    const std::string folder = core::runningProgramFolder();
    if (folder.empty())
        return std::nullopt;
    const std::vector<std::string> places = core::homePagePlaces(folder, kHomePageFromProgram);
    const std::optional<std::string> page = core::firstExisting(places, core::isRegularFile);
    if (!page)
        return std::nullopt;
    return QUrl::fromEncoded(QByteArray::fromStdString(core::fileAddress(*page)), QUrl::StrictMode);
}

}  // namespace

SettingsDialog::SettingsDialog(QWidget* owner, art::Pictures& pictures, const QIcon& okIcon)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      pictures_(pictures),
      frame_(named(new QFrame(this), "frame")),
      pages_(named(new QTabWidget(frame_), "pages")),
      rulesPage_(named(new QWidget(pages_), "rulesPage")),
      settingsPage_(named(new QWidget(pages_), "settingsPage")),
      creditsPage_(named(new QWidget(pages_), "creditsPage")),
      speedGroup_(named(new QGroupBox(QStringLiteral("Скорость:"), settingsPage_), "speedGroup")),
      speedEdit_(named(new SpeedEdit(speedGroup_), "speedEdit")),
      okButton_(named(new QPushButton(QStringLiteral("OK"), settingsPage_), "okButton")),
      speedLabel_(named(new QLabel(QStringLiteral("Установите скорость движения мышки"), speedGroup_), "speedLabel")),
      firstAuthorLabel_(named(authorLabel(kFirstAuthor, creditsPage_), "firstAuthorLabel")),
      secondAuthorLabel_(named(authorLabel(kSecondAuthor, creditsPage_), "secondAuthorLabel")),
      homePageLink_(named(new HomePageLink(homePageCaption(), creditsPage_), "homePageLink")),
      rulesText_(named(new QPlainTextEdit(rulesPage_), "rulesText")),
      firstAuthorImage_(named(new CreditImage(creditsPage_), "firstAuthorImage")),
      secondAuthorImage_(named(new CreditImage(creditsPage_), "secondAuthorImage")),
      exitGroup_(named(new QGroupBox(QStringLiteral("Выход:"), settingsPage_), "exitGroup")),
      exitKeyLabel_(
          named(new QLabel(QStringLiteral("Выберите  клавишу для выхода из игры :"), exitGroup_), "exitKeyLabel")),
      exitKeyComboBox_(named(new ExitKeyComboBox(exitGroup_), "exitKeyComboBox")) {
    // The authors' face is mapped onto the installed fonts only now, when it is first needed.
    art::installDialogFontSubstitution();
    setObjectName(QStringLiteral("settingsDialog"));
    setWindowTitle(QStringLiteral("Что это такое ?"));
    setFixedSize(350, 220);
    setFont(art::controlsFont());

    frame_->setGeometry(8, 8, 337, 201);
    frame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame_->setLineWidth(1);
    frame_->setAutoFillBackground(true);

    pages_->setGeometry(1, 1, 335, 199);
    pages_->addTab(rulesPage_, QStringLiteral("Справка"));
    pages_->addTab(settingsPage_, QStringLiteral("Настройки игры"));
    pages_->addTab(creditsPage_, QStringLiteral("Авторы"));

    // The rules.
    rulesText_->setGeometry(8, 16, 305, 145);
    rulesText_->setReadOnly(true);
    // The caret moves in it by the usual keys, so that a screen reader reads it line by line,
    // word by word or letter by letter.
    rulesText_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    rulesText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    rulesText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rulesText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette rulesPalette = rulesText_->palette();
    rulesPalette.setColor(QPalette::Base, rulesPalette.color(QPalette::ToolTipBase));
    rulesText_->setPalette(rulesPalette);
    rulesText_->setPlainText(kRules.join(QLatin1Char('\n')));
    rulesText_->setAccessibleName(QStringLiteral("Правила игры"));

    // The settings.
    speedGroup_->setGeometry(8, 10, 200, 55);
    speedLabel_->setGeometry(8, 14, 113, 26);
    speedLabel_->setWordWrap(true);
    speedLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    speedEdit_->setGeometry(128, 20, 60, 22);
    speedEdit_->setToolTip(QStringLiteral("Чем больше значение,тем медленнее бежит мышь"));
    speedEdit_->setAccessibleName(QStringLiteral("Скорость мышки"));

    okButton_->setGeometry(240, 138, 73, 25);
    okButton_->setIcon(okIcon.isNull() ? style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, okButton_) : okIcon);
    okButton_->setToolTip(QStringLiteral("Принять настройки"));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    exitGroup_->setGeometry(8, 72, 200, 55);
    exitKeyLabel_->setGeometry(8, 17, 107, 26);
    exitKeyLabel_->setWordWrap(true);
    exitKeyLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    exitKeyComboBox_->setGeometry(128, 20, 60, 21);
    // Owned by the dialog and made after its controls, so it goes only after them.
    exitKeyComboBox_->setStyle(new NarrowArrowStyle(this));
    exitKeyComboBox_->setToolTip(QStringLiteral("Назначить клавишу для выхода из игры"));
    exitKeyComboBox_->setAccessibleName(QStringLiteral("Клавиша выхода"));
    // A screen reader reads an editable list by its text, and what it is for from its label.
    exitKeyLabel_->setBuddy(exitKeyComboBox_);

    QWidget::setTabOrder(speedEdit_, okButton_);
    QWidget::setTabOrder(okButton_, exitKeyComboBox_);

    // The credits.
    firstAuthorLabel_->setGeometry(8, -6, 136, 49);
    secondAuthorLabel_->setGeometry(168, 4, 141, secondAuthorLabel_->heightForWidth(141));
    QFont linkFont = art::controlsFont();
    linkFont.setUnderline(true);
    homePageLink_->setFont(linkFont);
    homePageLink_->move(72, 152);
    homePageLink_->adjustSize();
    for (QLabel* label : {firstAuthorLabel_, secondAuthorLabel_, static_cast<QLabel*>(homePageLink_)})
        setFontColour(label, kNavy);
    firstAuthorImage_->setGeometry(8, 48, 150, 100);
    secondAuthorImage_->setGeometry(168, 48, 150, 100);
    firstAuthorImage_->setAccessibleName(QStringLiteral("Портрет: мышка"));
    secondAuthorImage_->setAccessibleName(QStringLiteral("Портрет: кот"));
    homePageLink_->setAccessibleDescription(QStringLiteral("Открыть страницу игры"));
    connect(homePageLink_, &HomePageLink::followed, this, &SettingsDialog::showHomePage);

    // Mouse moves over the bare page and the labels set the hover look; the pictures take no
    // part, so a move over them leaves the look as it is.
    for (QWidget* watched : {creditsPage_, static_cast<QWidget*>(firstAuthorLabel_),
                             static_cast<QWidget*>(secondAuthorLabel_), static_cast<QWidget*>(homePageLink_)}) {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }

    pages_->setCurrentWidget(creditsPage_);

    firstAuthorImage_->setPicture(creditPicture("M1"));
    secondAuthorImage_->setPicture(creditPicture("N1"));
}

SettingsDialog* SettingsDialog::openOver(QWidget* mainWindow, const core::GameSettings& settings,
                                         art::Pictures& pictures, const Accepted& accepted, const QIcon& okIcon) {
    // Before any control is made: a screen reader may look at one while it is being built, and
    // Qt keeps what it told the reader then.
    installDialogAccessibility();
    auto* dialog = new SettingsDialog(mainWindow, pictures, okIcon);
    dialog->speedEdit_->setValue(settings.mouseSpeed);
    // The name goes into the empty field as text, not as a choice: no list item is chosen by it.
    dialog->exitKeyComboBox_->lineEdit()->insert(QString::fromStdString(core::cp1251ToUtf8(settings.exitKeyName)));
    connect(dialog, &QDialog::finished, dialog, [dialog, keptKey = settings.exitKey, accepted](int result) {
        const std::optional<core::GameSettings> edited =
            result == QDialog::Accepted ? std::optional(dialog->editedSettings(keptKey)) : std::nullopt;
        // Destroyed, whatever the result, as soon as its own code has returned.
        QMetaObject::invokeMethod(
            qApp,
            [dialog = QPointer<SettingsDialog>(dialog)] {
                delete dialog.data();
#if defined(__GLIBC__)
                malloc_trim(0);  // give the freed dialog's memory back to the system
#endif
            },
            Qt::QueuedConnection);
        if (edited && accepted)
            accepted(*edited);
    });

    // Centred over the main window, its frame included, wherever the window stands.
    std::function<QPoint()> centre;
    if (mainWindow)
        centre = [mainWindow] { return windowCentre(mainWindow); };
    keepModalWindowInView(dialog, std::move(centre));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    dialog->activateWindow();  // without a window manager nothing else gives it the keyboard
    return dialog;
}

core::GameSettings SettingsDialog::editedSettings(core::ExitKey keptKey) const {
    return {
        speedEdit_->value(),
        core::utf8ToCp1251(exitKeyComboBox_->currentText().toStdString()),
        core::exitKeyForChoice(exitKeyComboBox_->chosenIndex(), keptKey),
    };
}

const QImage& SettingsDialog::creditPicture(const char* name) const {
    return pictures_.picture(name, devicePixelRatioF());  // drawn a second time for dense screens
}

void SettingsDialog::showHomePage() {
    const std::optional<QUrl> address =
        kHomePageUrl[0] == '\0' ? ownPageAddress() : QUrl::fromUserInput(homePageLink_->text());
    if (address)
        QDesktopServices::openUrl(*address);  // no handler, no page: nothing to tell the player
}

void SettingsDialog::showNormalLook() {
    firstAuthorImage_->setPicture(creditPicture("M1"));
    secondAuthorImage_->setPicture(creditPicture("N1"));
    for (QLabel* label : {firstAuthorLabel_, secondAuthorLabel_, static_cast<QLabel*>(homePageLink_)})
        setFontColour(label, kNavy);
}

void SettingsDialog::showHomePageHover() {
    homePageLink_->setCursor(Qt::PointingHandCursor);
    setFontColour(homePageLink_, kBlue);
}

void SettingsDialog::showSecondAuthorHover() {
    secondAuthorLabel_->setCursor(Qt::PointingHandCursor);
    setFontColour(secondAuthorLabel_, kSecondAuthorHover);
    secondAuthorImage_->setPicture(creditPicture("N2"));
}

void SettingsDialog::showFirstAuthorHover() {
    firstAuthorLabel_->setCursor(Qt::PointingHandCursor);
    setFontColour(firstAuthorLabel_, kRed);
    firstAuthorImage_->setPicture(creditPicture("M2"));
}

bool SettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        // The move is taken here, so that it never reaches the page behind a label.
        if (watched == firstAuthorLabel_)
            showFirstAuthorHover();
        else if (watched == secondAuthorLabel_)
            showSecondAuthorHover();
        else if (watched == homePageLink_)
            showHomePageHover();
        else if (watched == creditsPage_)
            showNormalLook();
        else
            return QDialog::eventFilter(watched, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SettingsDialog::keyPressEvent(QKeyEvent* event) {
    // No cancel button: Escape leaves the dialog open. Enter is OK, but only where OK is shown.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (pages_->currentWidget() == settingsPage_)
            okButton_->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SettingsDialog::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), kOlive); }
