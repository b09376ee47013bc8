/*
 * Builds and runs the settings dialog through one global pointer. TFormSet lays out three tab
 * pages at fixed pixel positions: the rules, the speed and exit-key settings with OK, and the
 * credits. Its event filter turns mouse moves over the credits page and labels into hover looks,
 * and a left click on the link into opening the home page. AboutClick builds the dialog over the
 * main window, fills it from settings, runs it modally with exec, and on OK writes the speed, the
 * exit-key name and the key code back, with ApplyExitKeyChoice reading the combo box through
 * FormSet before the dialog is deleted.
 */
#include "Unit2.h"

#include <QApplication>
#include <QColor>
#include <QDesktopServices>
#include <QDir>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QTabWidget>
#include <QUrl>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "CSpinEdit.h"
#include "Catalogue.h"
#include "CreditImage.h"
#include "ExitKeyComboBox.h"
#include "HomePage.h"
#include "Text.h"

// Shared by AboutClick and ApplyExitKeyChoice; it is null outside an AboutClick call, and both
// check it before use.
QPointer<TFormSet> FormSet;

namespace {

// Olive fills the dialog behind the panel; navy is every label's resting colour; red,
// kSecondAuthorHover and blue are the hover colours of the first author, the second author and the
// link.
const QColor kOlive(128, 128, 0);
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kSecondAuthorHover(188, 205, 0);
const QColor kBlue(0, 0, 255);

// The two figures of the credit pictures sign the game; word wrap puts the town on line two.
const QString kFirstAuthor = QStringLiteral("Мышка Сырушка    г. Сыроград");
const QString kSecondAuthor = QStringLiteral("Котофей Дрёмыч     с. Тёплая Печка");

// Each string becomes one line when joined with newlines; the memo wraps at its own width, so a
// line wider than 305 pixels continues below.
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

// Sized in pixels rather than points, so the text keeps the pixel size the fixed 350x220 layout
// was measured for.
QFont GameFont(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

QFont AuthorFont() {
    QFont font = GameFont(QStringLiteral("Bookman Old Style"), 13);
    font.setBold(true);
    return font;
}

// Returns early when the colour already matches, because every mouse move calls this and
// setPalette would otherwise send a palette change each time.
void SetFontColour(QLabel* label, const QColor& colour) {
    if (label->palette().color(QPalette::WindowText) == colour)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Plain text so the caption is never read as rich text; centred word wrap breaks it at the run of
// spaces into name and town.
QLabel* AuthorLabel(const QString& text, QWidget* page) {
    auto* label = new QLabel(text, page);
    label->setTextFormat(Qt::PlainText);
    label->setFont(AuthorFont());
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// With no address in kHomePageUrl the caption is the local file's name, otherwise the address
// itself; AuthorsLabelClick later reads the caption back as what to open.
QString HomePageCaption() {
    return kHomePageUrl[0] == '\0' ? QString::fromLatin1(kHomePageFile) : QString::fromUtf8(kHomePageUrl);
}

}  // namespace

// Members are initialised in the order the class declares them, so each parent must be declared
// before the controls built inside it.
TFormSet::TFormSet(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Panel1(new QFrame(this)),
      PageControl1(new QTabWidget(Panel1)),
      TabSheet1(new QWidget(PageControl1)),
      TabSheet2(new QWidget(PageControl1)),
      TabSheet3(new QWidget(PageControl1)),
      GroupBox1(new QGroupBox(QStringLiteral("Скорость:"), TabSheet2)),
      CSpinEdit1(new TCSpinEdit(GroupBox1)),
      BitBtn1(new QPushButton(QStringLiteral("OK"), TabSheet2)),
      Label1(new QLabel(QStringLiteral("Установите скорость движения мышки"), GroupBox1)),
      FirstAuthorLabel(AuthorLabel(kFirstAuthor, TabSheet3)),
      SecondAuthorLabel(AuthorLabel(kSecondAuthor, TabSheet3)),
      AuthorsLabel(new QLabel(HomePageCaption(), TabSheet3)),
      Memo1(new QPlainTextEdit(TabSheet1)),
      FirstAuthorImage(new TCreditImage(TabSheet3)),
      SecondAuthorImage(new TCreditImage(TabSheet3)),
      GroupBox2(new QGroupBox(QStringLiteral("Выход:"), TabSheet2)),
      Label2(new QLabel(QStringLiteral("Выберите  клавишу для выхода из игры :"), GroupBox2)),
      ComboBox1(new TExitKeyComboBox(GroupBox2)) {
    setWindowTitle(QStringLiteral("Что это такое ?"));
    setFixedSize(350, 220);
    // Children inherit this font unless they set their own, as the author labels and the link do.
    setFont(GameFont(QStringLiteral("MS Sans Serif"), 11));

    Panel1->setGeometry(8, 8, 337, 201);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setAutoFillBackground(true);

    // Placed one pixel inside the panel, whose line width is 1: 1 + 335 + 1 = 337, so the sunken
    // border stays visible on every side.
    PageControl1->setGeometry(1, 1, 335, 199);
    PageControl1->addTab(TabSheet1, QStringLiteral("Справка"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Настройки игры"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Авторы"));

    // The rules.
    Memo1->setGeometry(8, 16, 305, 145);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette memoPalette = Memo1->palette();
    // The memo takes the tooltip background colour from its own palette.
    memoPalette.setColor(QPalette::Base, memoPalette.color(QPalette::ToolTipBase));
    Memo1->setPalette(memoPalette);
    Memo1->setPlainText(kRules.join(QLatin1Char('\n')));

    // The settings.
    GroupBox1->setGeometry(8, 10, 200, 55);
    Label1->setGeometry(8, 14, 113, 26);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    CSpinEdit1->setGeometry(128, 20, 60, 22);
    CSpinEdit1->setToolTip(QStringLiteral("Чем больше значение,тем медленнее бежит мышь"));

    BitBtn1->setGeometry(240, 138, 73, 25);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, BitBtn1));
    BitBtn1->setToolTip(QStringLiteral("Принять настройки"));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    GroupBox2->setGeometry(8, 72, 200, 55);
    Label2->setGeometry(8, 17, 107, 26);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ComboBox1->setGeometry(128, 20, 60, 21);
    // Owned by the dialog and made after its controls, so it goes only after them.
    ComboBox1->setStyle(new TNarrowArrowStyle(this));
    ComboBox1->setToolTip(QStringLiteral("Назначить клавишу для выхода из игры"));

    // Tab goes from the speed field to OK and then to the exit-key list.
    QWidget::setTabOrder(CSpinEdit1, BitBtn1);
    QWidget::setTabOrder(BitBtn1, ComboBox1);

    // The credits.
    FirstAuthorLabel->setGeometry(8, -6, 136, 49);
    // Height from heightForWidth(141), so the two wrapped lines fit whole at that width.
    SecondAuthorLabel->setGeometry(168, 4, 141, SecondAuthorLabel->heightForWidth(141));
    AuthorsLabel->setTextFormat(Qt::PlainText);
    QFont linkFont = GameFont(QStringLiteral("MS Sans Serif"), 11);
    linkFont.setUnderline(true);
    AuthorsLabel->setFont(linkFont);
    AuthorsLabel->move(72, 152);
    // Sized only after its text and underlined font are set, so the label's box, and with it the
    // clickable area, matches the caption.
    AuthorsLabel->adjustSize();
    for (QLabel* label : {FirstAuthorLabel, SecondAuthorLabel, AuthorsLabel})
        SetFontColour(label, kNavy);
    FirstAuthorImage->setGeometry(8, 48, 150, 100);
    SecondAuthorImage->setGeometry(168, 48, 150, 100);

    // Mouse moves over the bare page and the labels set the hover look; the pictures take no
    // part, so a move over them leaves the look as it is.
    for (QWidget* watched : {TabSheet3, static_cast<QWidget*>(FirstAuthorLabel),
                             static_cast<QWidget*>(SecondAuthorLabel), static_cast<QWidget*>(AuthorsLabel)}) {
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }

    // The dialog opens on the credits page, not on the rules.
    PageControl1->setCurrentWidget(TabSheet3);

    FirstAuthorImage->SetPicture(art::LoadPicture("M1"));
    SecondAuthorImage->SetPicture(art::LoadPicture("N1"));
}

// A local page is looked up beside the program: a caption "name" opens applicationDirPath()/name
// as a file address.
void TFormSet::AuthorsLabelClick() {
    const QString caption = AuthorsLabel->text();
    const QUrl address = kHomePageUrl[0] == '\0'
                             ? QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath()).filePath(caption))
                             : QUrl::fromUserInput(caption);
    QDesktopServices::openUrl(address);  // no handler, no page: nothing to tell the player
}

// Loads both resting pictures again and resets all three colours on each move over the bare page.
void TFormSet::TabSheet3MouseMove() {
    FirstAuthorImage->SetPicture(art::LoadPicture("M1"));
    SecondAuthorImage->SetPicture(art::LoadPicture("N1"));
    for (QLabel* label : {FirstAuthorLabel, SecondAuthorLabel, AuthorsLabel})
        SetFontColour(label, kNavy);
}

void TFormSet::AuthorsLabelMouseMove() {
    AuthorsLabel->setCursor(Qt::PointingHandCursor);
    SetFontColour(AuthorsLabel, kBlue);
}

void TFormSet::SecondAuthorLabelMouseMove() {
    SecondAuthorLabel->setCursor(Qt::PointingHandCursor);
    SetFontColour(SecondAuthorLabel, kSecondAuthorHover);
    SecondAuthorImage->SetPicture(art::LoadPicture("N2"));
}

void TFormSet::FirstAuthorLabelMouseMove() {
    FirstAuthorLabel->setCursor(Qt::PointingHandCursor);
    SetFontColour(FirstAuthorLabel, kRed);
    FirstAuthorImage->SetPicture(art::LoadPicture("M2"));
}

bool TFormSet::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        // The move is taken here, so that it never reaches the page behind a label.
        if (watched == FirstAuthorLabel)
            FirstAuthorLabelMouseMove();
        else if (watched == SecondAuthorLabel)
            SecondAuthorLabelMouseMove();
        else if (watched == AuthorsLabel)
            AuthorsLabelMouseMove();
        else if (watched == TabSheet3)
            TabSheet3MouseMove();
        else
            return QDialog::eventFilter(watched, event);
        return true;
    }
    // Counts as a click only when the left button is released inside the link, so pressing on it
    // and letting go elsewhere opens nothing.
    if (watched == AuthorsLabel && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && AuthorsLabel->rect().contains(mouse->position().toPoint())) {
            AuthorsLabelClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormSet::keyPressEvent(QKeyEvent* event) {
    // No cancel button: Escape leaves the dialog open. Enter is OK, but only where OK is shown.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad flag is masked off so keypad Enter acts like Return; with Shift or Ctrl the key
    // goes on to QDialog instead.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (PageControl1->currentWidget() == TabSheet2)
            BitBtn1->click();
        // Accepted on the other pages too, so QDialog's default-button handling cannot press the
        // hidden OK there.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The panel fills its own background, so the olive shows only in the margins: 8 pixels left and
// top, 350 - 8 - 337 = 5 right, 220 - 8 - 201 = 11 below.
void TFormSet::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), kOlive);
}

void AboutClick(QWidget* mainWindow, core::GameSettings& settings) {
    // Owned by mainWindow as its parent.
    FormSet = new TFormSet(mainWindow);
    FormSet->CSpinEdit1->SetValue(settings.MouseSpeed);
    // The name goes into the empty field as text, not as a choice: no list item is chosen by it.
    FormSet->ComboBox1->lineEdit()->insert(QString::fromStdString(core::cp1251ToUtf8(settings.ExitKeyName)));

    // The result is kept before FormSet is checked, because the dialog may already be gone when
    // exec's nested loop returns.
    const int result = FormSet->exec();
    if (FormSet && result == QDialog::Accepted) {
        settings.MouseSpeed = FormSet->CSpinEdit1->Value();
        settings.ExitKeyName = core::utf8ToCp1251(FormSet->ComboBox1->currentText().toStdString());
        // Must run before the delete below, while FormSet still points at the dialog whose combo
        // box it reads.
        ApplyExitKeyChoice(settings);
    }
    delete FormSet;  // at once, whatever the result; the pointer turns null with it

#if defined(__GLIBC__)
    malloc_trim(0);  // give the freed dialog's memory back to the system
#endif
}

// Does nothing when FormSet is null, so outside AboutClick the settings stay as they are; the
// current code is passed in as the fallback for the chosen index.
void ApplyExitKeyChoice(core::GameSettings& settings) {
    if (FormSet)
        settings.ExitKeyCode = core::ExitKeyCodeForChoice(FormSet->ComboBox1->ChosenIndex(), settings.ExitKeyCode);
}
