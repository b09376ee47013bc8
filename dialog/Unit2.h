#pragma once
// The settings and information dialog opened by the main window's "?" button.

#include <QDialog>
#include <QPointer>

#include "Settings.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TCSpinEdit;
class TCreditImage;
class TExitKeyComboBox;

class TFormSet;

// The dialog while it is open; null while it is closed.
extern QPointer<TFormSet> FormSet;

// What the "?" button does: builds the dialog centred over mainWindow, fills it from settings,
// runs it modally, applies it on OK, destroys it and gives memory back to the system.
void AboutClick(QWidget* mainWindow, core::GameSettings& settings);

// Sets settings.ExitKeyCode from the list item chosen in FormSet's exit-key field (none: unchanged).
void ApplyExitKeyChoice(core::GameSettings& settings);

// The dialog: rules, the two settings with the OK button, and the credits. Its controls belong to
// it through their parents; the pointers stay valid for the dialog's whole life.
class TFormSet final : public QDialog {
public:
    // Builds the dialog on the credits page with the normal pictures "M1" and "N1";
    // throws art::ResourceError when a picture is missing.
    explicit TFormSet(QWidget* owner);

    QFrame* const Panel1;
    QTabWidget* const PageControl1;
    QWidget* const TabSheet1;  // "Справка"
    QWidget* const TabSheet2;  // "Настройки игры"
    QWidget* const TabSheet3;  // "Авторы"
    QGroupBox* const GroupBox1;
    TCSpinEdit* const CSpinEdit1;
    QPushButton* const BitBtn1;
    QLabel* const Label1;
    QLabel* const FirstAuthorLabel;
    QLabel* const SecondAuthorLabel;
    QLabel* const AuthorsLabel;
    QPlainTextEdit* const Memo1;
    TCreditImage* const FirstAuthorImage;
    TCreditImage* const SecondAuthorImage;
    QGroupBox* const GroupBox2;
    QLabel* const Label2;
    TExitKeyComboBox* const ComboBox1;

    // Opens the caption of AuthorsLabel with the desktop's default handler; a failure shows nothing.
    void AuthorsLabelClick();
    // The bare credits page: all three labels navy, the pictures back to "M1" and "N1".
    void TabSheet3MouseMove();
    // Hover looks of the three labels: hand pointer and their own colour, the name's second picture.
    void AuthorsLabelMouseMove();
    void SecondAuthorLabelMouseMove();
    void FirstAuthorLabelMouseMove();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
