// The settings and information dialog under the offscreen platform: its openings over a main
// window, the two settings and how they are confirmed or thrown away, the keys, the hover looks
// of the credits, the link and the game's page, and the speed field on its own.

#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStringDecoder>
#include <QTabBar>
#include <QTabWidget>
#include <QTextLayout>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "CSpinEdit.h"
#include "Catalogue.h"
#include "CreditImage.h"
#include "ExitKeyComboBox.h"
#include "Fonts.h"
#include "HomePage.h"
#include "Text.h"
#include "Unit2.h"

namespace {

// The navy that all three credit labels show in their normal look. IsNormalLook tests against it,
// and so does the font table in layoutTextsAndFontsAsDescribed.
const QColor kNavy(0, 0, 128);

// Stands in for the game's window: it counts the keys it is given.
class MainWindowStub final : public QWidget {
public:
    // Counts the key presses that reach this window. theMainWindowTakesNoInputButItsTimersRun sets
    // it to 0, expects it still to be 0 while the dialog is open, and expects 1 after one Space
    // once the dialog is gone.
    int keys = 0;

protected:
    // The event itself is ignored; only the count matters, so any key at all raises it by one.
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

// Builds the stored settings from test values. The name arrives as UTF-8 and is converted with
// core::utf8ToCp1251, so the tests compare it with a CP1251 string as well. For example,
// Settings(64, "Delete", 46) gives speed 64, the CP1251 bytes of "Delete" and code 46.
core::GameSettings Settings(int speed, const std::string& nameUtf8, int code) {
    // The code is narrowed to std::int8_t. The codes used in these tests (27, 32, 35 and 46) all
    // fit that range.
    return {speed, core::utf8ToCp1251(nameUtf8), static_cast<std::int8_t>(code)};
}

// Keys reach the dialog as the window system delivers them: to the dialog's window, or to the
// open drop-down list, which holds the keyboard while it is open.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // activePopupWidget is non-null only while a popup such as the combo box's list is open. In
    // that case the key must go to that popup's window, or the list would never see it.
    QWidget* popup = QApplication::activePopupWidget();
    // Keys travel as int because the data rows store them that way, so they are cast back to
    // Qt::Key here. Keypad Enter needs Qt::KeypadModifier from the caller.
    QTest::keyClick(popup ? popup->windowHandle() : FormSet->windowHandle(), static_cast<Qt::Key>(key), modifiers);
}

// Types text into the focus widget, one character at a time (Cyrillic included).
void Type(const QString& text) {
    // Each character is sent with Qt::Key_unknown and the character as the event text. The line
    // edit inserts the text, and Cyrillic letters have no Qt::Key of their own, so the text is the
    // only carrier.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Puts the focus into a field on the settings page and replaces its whole text by typing.
void Retype(QWidget* field, QLineEdit* edit, const QString& text) {
    // Switches to the settings page first, so the field is shown when it is given the focus.
    FormSet->PageControl1->setCurrentWidget(FormSet->TabSheet2);
    // Mouse focus is used so the line edit's own select-on-tab behaviour plays no part; the next
    // line selects the text explicitly.
    field->setFocus(Qt::MouseFocusReason);
    // With everything selected, the first typed character or a Backspace replaces the whole old
    // text. For the speed field the widget and its edit are the same object; for the exit key they
    // are the combo box and its line edit.
    edit->selectAll();
    // For an empty target text, typing nothing would leave the old text in place, so one Backspace
    // deletes the selection instead. For example, a selected "30" becomes "".
    if (text.isEmpty())
        Press(Qt::Key_Backspace);
    else
        Type(text);
}

// Moves the mouse through the dialog's window, the way the window system would, so the dialog's
// own hover handling sees it. pos is in the widget's coordinates and may lie outside the widget,
// as the tab-row move in hoverLooksAndTheirRestore shows.
void MouseOver(QWidget* widget, QPoint pos) {
    // mapTo needs the dialog itself as the ancestor, so the guarded pointer is unwrapped with
    // data().
    QTest::mouseMove(FormSet->windowHandle(), widget->mapTo(FormSet.data(), pos));
}

// The look changes under test are changes to this palette role of the label.
QColor FontColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

// The normal look means all three labels are navy and the two images show "M1" and "N1". The
// pictures are compared by address, so this holds only when each image shows the very object that
// art::LoadPicture returns for that name.
bool IsNormalLook(const TFormSet& dialog) {
    return FontColour(dialog.FirstAuthorLabel) == kNavy && FontColour(dialog.SecondAuthorLabel) == kNavy &&
           FontColour(dialog.AuthorsLabel) == kNavy && dialog.FirstAuthorImage->Picture() == &art::LoadPicture("M1") &&
           dialog.SecondAuthorImage->Picture() == &art::LoadPicture("N1");
}

// The lines that word wrap makes of text in font at width.
QStringList WrappedLines(const QString& text, const QFont& font, int width) {
    // The layout uses the label's font, so the breaks match those the label makes at the same
    // width.
    QTextLayout layout(text, font);
    QTextOption option;
    // Word wrap breaks only between words. A single word longer than the width would still take a
    // line of its own.
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // createLine returns an invalid line once all the text has been placed, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Setting the width is what makes the layout choose where this line ends.
        line.setLineWidth(width);
        // The blanks at a break stay at the end of the line before it; trimming removes them, so
        // "Name    Town" yields "Name" and "Town".
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    // endLayout must follow beginLayout before the layout is destroyed.
    layout.endLayout();
    return lines;
}

// Takes the place of the system's URL opener: QDesktopServices::setUrlHandler routes openUrl calls
// for one scheme to the slot named "open", which only records the address.
class UrlCatcher final : public QObject {
    Q_OBJECT
public:
    // Every address handed over, in order. The link test expects exactly one.
    QList<QUrl> urls;
public slots:
    // Must remain a slot, because setUrlHandler finds it by name at run time.
    void open(const QUrl& url) { urls << url; }
};

}  // namespace

// Each test opens the real dialog through AboutClick over one shared main window. The test acts
// inside the modal loop and then checks the GameSettings that AboutClick was given, once the loop
// has returned.
class DialogTest : public QObject {
    Q_OBJECT

    MainWindowStub* main_ = nullptr;

    // Opens the dialog over the main window with settings and runs act inside its modal loop;
    // act must close the dialog. False when act failed or left the dialog open.
    bool Open(core::GameSettings& settings, const std::function<void(TFormSet&)>& act) {
        // Stays false unless act ran to its end with no failed check.
        bool done = false;
        // The zero timer is queued before AboutClick starts its modal loop. It therefore runs
        // inside that loop, while the dialog is open, and is tied to main_ so it dies with the
        // window.
        QTimer::singleShot(0, main_, [&] {
            // The checks sit in their own lambda because QVERIFY returns from the function it is
            // in on failure. The code after this lambda still runs, so a failed check cannot leave
            // the dialog open and hang the test.
            [&] {
                // FormSet must already exist here; it is the dialog that AboutClick has opened.
                QVERIFY(FormSet);
                // Actions are only meaningful once the dialog's window is active, since Press
                // sends keys to that window.
                QVERIFY(QTest::qWaitForWindowActive(FormSet));
                // A failed QCOMPARE inside act returns from act only, which is why the failure
                // state is read afterwards rather than assumed.
                act(*FormSet);
                // currentTestFailed also covers failures raised inside act, which would otherwise
                // pass unnoticed here.
                done = !QTest::currentTestFailed();
            }();
            // A dialog still showing means act either failed or forgot to close it. It counts as a
            // failure, and reject() ends the modal loop so AboutClick can return.
            if (FormSet && FormSet->isVisible()) {
                done = false;
                FormSet->reject();
            }
        });
        // Blocks until the dialog has closed; act runs during this call.
        AboutClick(main_, settings);
        // Callers wrap this in QVERIFY, so any failure inside act fails the test function as well.
        return done;
    }

    // The title bar's close box, as the window manager reports it.
    static void CloseBox() { FormSet->windowHandle()->close(); }

private slots:
    // Runs once before every test. The substitutions go in before any dialog is built, because the
    // font checks read the families the widgets end up with.
    void initTestCase() {
        art::InstallFontSubstitutions();
        main_ = new MainWindowStub;
        // The centring test compares the dialog's centre with this window's frame centre.
        main_->setGeometry(120, 60, 840, 652);
        main_->show();
        // The dialog is only opened over a window that is already on screen.
        QVERIFY(QTest::qWaitForWindowExposed(main_));
    }
    // Runs after the last test, when no dialog is open any more.
    void cleanupTestCase() { delete main_; }

    // Checks the defaults and the dialog's lifetime: speed 30 and name "Escape" without any list
    // item chosen, so ChosenIndex and currentIndex are both -1 even though the text reads
    // "Escape".
    void firstOpeningShowsTheDefaultsAndTheDialogGoesWithItsClosing() {
        core::GameSettings settings;
        // A QPointer becomes null when its object is deleted, which is what shows that the dialog
        // has gone.
        QPointer<TFormSet> seen;
        QVERIFY(Open(settings, [&](TFormSet& dialog) {
            seen = &dialog;
            QCOMPARE(dialog.CSpinEdit1->text(), QStringLiteral("30"));
            QCOMPARE(dialog.ComboBox1->currentText(), QStringLiteral("Escape"));
            QCOMPARE(dialog.ComboBox1->ChosenIndex(), -1);
            QCOMPARE(dialog.ComboBox1->currentIndex(), -1);
            // The dialog must be modal, and the one active modal widget, for the main window to be
            // cut off from input.
            QVERIFY(dialog.isModal());
            QCOMPARE(QApplication::activeModalWidget(), &dialog);
            CloseBox();
        }));
        QVERIFY(seen.isNull());  // destroyed by AboutClick itself, not left for the event loop
        QVERIFY(FormSet.isNull());
    }

    // The rows cover the defaults, the upper speed bound of 200 with a Cyrillic name, and the
    // lowest speed of 1 with an empty name.
    void okUntouchedKeepsAllThree_data() {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("defaults") << 30 << "Escape" << 27;
        QTest::newRow("bounds and a typed Cyrillic name") << 200 << "Пробел" << 32;
        QTest::newRow("slowest, empty name") << 1 << "" << 35;
    }
    // Confirming with OK and nothing changed must store all three values unchanged, including a
    // name that went through CP1251 and back.
    void okUntouchedKeepsAllThree() {
        QFETCH(int, speed);
        QFETCH(QString, name);
        QFETCH(int, code);
        // toStdString yields UTF-8, so Settings converts the name to CP1251; the check after OK
        // converts the expected value the same way.
        core::GameSettings settings = Settings(speed, name.toStdString(), code);
        QVERIFY(Open(settings, [&](TFormSet& dialog) {
            // The stored CP1251 name must come back as the same Unicode text in the field.
            QCOMPARE(dialog.ComboBox1->currentText(), name);
            // OK sits on the settings page, so that page is made current before the click.
            dialog.PageControl1->setCurrentWidget(dialog.TabSheet2);
            QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        }));
        QCOMPARE(settings.MouseSpeed, speed);
        QCOMPARE(settings.ExitKeyName, core::utf8ToCp1251(name.toStdString()));
        QCOMPARE(settings.ExitKeyCode, code);
    }

    // Each row gives how the choice is made and an index into core::kExitKeys. Index 0 checks the
    // first item; index 3, stepped to by keys with the list closed, checks a later one.
    void aChoiceFromTheListSetsTheKeyAndShowsNextTime_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("index");
        QTest::newRow("mouse in the open list") << "list mouse" << 4;
        QTest::newRow("arrow keys in the open list") << "list keys" << 4;
        QTest::newRow("arrow keys, list closed") << "closed keys" << 4;
        QTest::newRow("the first item") << "list mouse" << 0;
        QTest::newRow("End by the arrow keys") << "closed keys" << 3;
    }
    // A list choice must set both the name and the code from core::kExitKeys. On the next opening
    // the name shows again, but as plain text, not as a chosen item.
    void aChoiceFromTheListSetsTheKeyAndShowsNextTime() {
        QFETCH(QString, how);
        QFETCH(int, index);
        // The expected name and code come straight from the table, so the test follows any change
        // to it.
        const core::ExitKey key = core::kExitKeys[static_cast<std::size_t>(index)];
        core::GameSettings settings;
        QVERIFY(Open(settings, [&](TFormSet& dialog) {
            TExitKeyComboBox* box = dialog.ComboBox1;
            dialog.PageControl1->setCurrentWidget(dialog.TabSheet2);
            // The combo box needs the focus for the arrow keys to reach it.
            box->setFocus(Qt::MouseFocusReason);
            // With nothing chosen yet (index -1), the first Down selects item 0, so index + 1
            // presses are needed. For index 4 that is five presses.
            if (how == "closed keys") {
                for (int i = 0; i <= index; ++i)
                    Press(Qt::Key_Down);
            } else {
                // The list opens through the event loop, so the next line polls until it is
                // visible.
                box->showPopup();
                QAbstractItemView* list = box->view();
                QTRY_VERIFY(list->isVisible());
                // Press sends these keys to the open list, because it is the active popup.
                if (how == "list keys") {
                    for (int i = 0; i <= index; ++i)
                        Press(Qt::Key_Down);
                    Press(Qt::Key_Return);
                } else {
                    // The centre of the item's rectangle is clicked, after the mouse has been
                    // moved there, so the hover and the click fall on the same item.
                    const QPoint at = list->visualRect(list->model()->index(index, 0)).center();
                    QTest::mouseMove(list->viewport(), at);
                    // The final argument delays the click by 300 ms.
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at, 300);
                }
                // The list closes after the choice, again through the event loop.
                QTRY_VERIFY(!list->isVisible());
                QVERIFY(dialog.isVisible());  // Enter in the list closes the list only
            }
            // Names are Latin-1 in the table, hence fromLatin1.
            QCOMPARE(box->currentText(), QString::fromLatin1(key.name));
            QCOMPARE(box->ChosenIndex(), index);
            QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        }));
        // Choices from the list are stored as the table's name, which needs no conversion.
        QCOMPARE(settings.ExitKeyName, std::string(key.name));
        QCOMPARE(settings.ExitKeyCode, key.code);
        // The second opening uses the settings just stored.
        QVERIFY(Open(settings, [&](TFormSet& dialog) {
            QCOMPARE(dialog.ComboBox1->currentText(), QString::fromLatin1(key.name));
            // -1 shows that the choice was not kept as a list position; only the text came back.
            QCOMPARE(dialog.ComboBox1->ChosenIndex(), -1);
            CloseBox();
        }));
    }

    // Each row gives the typed text, how the dialog is confirmed, an optional earlier list choice
    // and the expected name. The "\b" row deletes one character from the chosen item, turning item
    // 4's "Space" into "Spac".
    void typedTextSetsTheNameOnly_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<int>("chooseFirst");  // list item chosen by arrow keys before typing, or -1
        QTest::addColumn<QString>("name");
        QTest::newRow("Space, Enter") << "Space" << "enter" << -1 << "Space";
        QTest::newRow("Space, OK clicked") << "Space" << "click" << -1 << "Space";
        QTest::newRow("Space, Tab away, Enter") << "Space" << "tab enter" << -1 << "Space";
        QTest::newRow("emptied field") << "" << "click" << -1 << "";
        QTest::newRow("the first letter of an item") << "D" << "enter" << -1 << "D";
        QTest::newRow("Cyrillic") << "Пробел" << "enter" << -1 << "Пробел";
        QTest::newRow("choice edited afterwards") << "\b" << "click" << 4 << "Spac";
        QTest::newRow("choice retyped to the same text") << "Space" << "enter" << 4 << "Space";
    }
    // Typed text changes only the name. ChosenIndex drops to -1, and the code stays at the default
    // 27 even when the text equals a list item, as in the "retyped to the same text" row.
    void typedTextSetsTheNameOnly() {
        QFETCH(QString, typed);
        QFETCH(QString, confirm);
        QFETCH(int, chooseFirst);
        QFETCH(QString, name);
        core::GameSettings settings;
        QVERIFY(Open(settings, [&](TFormSet& dialog) {
            QLineEdit* field = dialog.ComboBox1->lineEdit();
            // When a list choice comes first, the test checks that it took before any typing
            // starts.
            if (chooseFirst >= 0) {
                dialog.PageControl1->setCurrentWidget(dialog.TabSheet2);
                dialog.ComboBox1->setFocus(Qt::MouseFocusReason);
                for (int i = 0; i <= chooseFirst; ++i)
                    Press(Qt::Key_Down);
                QCOMPARE(dialog.ComboBox1->ChosenIndex(), chooseFirst);
            }
            // end(false) moves the cursor to the end without selecting, so Backspace removes only
            // the last character.
            if (typed == "\b") {
                field->end(false);
                Press(Qt::Key_Backspace);
            } else {
                Retype(dialog.ComboBox1, field, typed);
            }
            QCOMPARE(dialog.ComboBox1->currentText(), name);
            // Any edit of the field cancels an earlier list choice.
            QCOMPARE(dialog.ComboBox1->ChosenIndex(), -1);
            if (confirm == "click") {
                QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
            } else {
                // Tab moves the focus away from the field first; Enter must still confirm from
                // there.
                if (confirm == "tab enter")
                    Press(Qt::Key_Tab);
                Press(Qt::Key_Return);
            }
        }));
        QCOMPARE(settings.ExitKeyName, core::utf8ToCp1251(name.toStdString()));
        // 27 is the default code, untouched because no list choice survived.
        QCOMPARE(settings.ExitKeyCode, 27);
    }

    // Each typed text is tried twice, once confirmed by Enter and once by clicking OK. The stored
    // speed is clamped to 1..200: "500" gives 200, while "0", "-5", "" and "abc" all give 1.
    void theSpeedIsClampedAtOk_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("speed");
        const std::pair<const char*, int> cases[] = {{"500", 200}, {"0", 1}, {"-5", 1}, {"", 1},
                                                     {"abc", 1}, {"45", 45}, {"200", 200}};
        for (const auto& [typed, speed] : cases) {
            // The tags end in "Enter" or "clicked", which the test reads back to pick the way of
            // confirming.
            QTest::addRow("'%s', Enter", typed) << typed << speed;
            QTest::addRow("'%s', OK clicked", typed) << typed << speed;
        }
    }
    void theSpeedIsClampedAtOk() {
        QFETCH(QString, typed);
        QFETCH(int, speed);
        // Both rows of a pair share their columns, so the data tag is the only thing that tells
        // them apart.
        const bool byEnter = QString::fromLatin1(QTest::currentDataTag()).endsWith("Enter");
        core::GameSettings settings;
        QVERIFY(Open(settings, [&](TFormSet& dialog) {
            // The speed field is its own line edit, so it is passed as both the widget to focus
            // and the edit to select in.
            Retype(dialog.CSpinEdit1, dialog.CSpinEdit1, typed);
            QCOMPARE(dialog.CSpinEdit1->text(), typed);  // any text can be typed
            if (byEnter)
                Press(Qt::Key_Return);
            else
                QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
        }));
        QCOMPARE(settings.MouseSpeed, speed);
        // The exit key must keep its default while only the speed is changed.
        QCOMPARE(settings.ExitKeyName, std::string("Escape"));
        QCOMPARE(settings.ExitKeyCode, 27);
    }

    // Changes the speed to 99 and picks a list item, then closes with the title bar's box. All
    // three stored values must stay as they were before.
    void theCloseBoxDiscardsEveryChange() {
        core::GameSettings settings = Settings(64, "Delete", 46);
        QVERIFY(Open(settings, [&](TFormSet& dialog) {
            Retype(dialog.CSpinEdit1, dialog.CSpinEdit1, "99");
            dialog.ComboBox1->setFocus(Qt::MouseFocusReason);
            Press(Qt::Key_Down);  // a list choice: "Enter"
            QCOMPARE(dialog.ComboBox1->ChosenIndex(), 0);
            CloseBox();
        }));
        QCOMPARE(settings.MouseSpeed, 64);
        QCOMPARE(settings.ExitKeyName, std::string("Delete"));
        QCOMPARE(settings.ExitKeyCode, 46);
    }

    // Page 0 is the rules, 1 the settings and 2 the credits. Escape never confirms. Enter confirms
    // only on the settings page, whichever control there has the focus, including the tab row.
    void escapeAndEnterByPage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("confirms");
        QTest::newRow("rules, Enter") << 0 << "" << int(Qt::Key_Return) << false;
        QTest::newRow("rules, Enter in the text") << 0 << "memo" << int(Qt::Key_Enter) << false;
        QTest::newRow("rules, Escape") << 0 << "memo" << int(Qt::Key_Escape) << false;
        QTest::newRow("credits, Enter") << 2 << "" << int(Qt::Key_Return) << false;
        QTest::newRow("credits, Escape") << 2 << "" << int(Qt::Key_Escape) << false;
        QTest::newRow("settings, Escape in the speed") << 1 << "speed" << int(Qt::Key_Escape) << false;
        QTest::newRow("settings, Escape on OK") << 1 << "ok" << int(Qt::Key_Escape) << false;
        QTest::newRow("settings, Escape in the exit key") << 1 << "exit" << int(Qt::Key_Escape) << false;
        QTest::newRow("settings, Enter in the speed") << 1 << "speed" << int(Qt::Key_Return) << true;
        QTest::newRow("settings, keypad Enter in the exit key") << 1 << "exit" << int(Qt::Key_Enter) << true;
        QTest::newRow("settings, Enter on the tabs") << 1 << "tabs" << int(Qt::Key_Return) << true;
        QTest::newRow("settings, Enter on OK") << 1 << "ok" << int(Qt::Key_Return) << true;
    }
    void escapeAndEnterByPage() {
        QFETCH(int, page);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, confirms);
        core::GameSettings settings;
        bool stayed = false;
        QVERIFY(Open(settings, [&](TFormSet& dialog) {
            dialog.CSpinEdit1->SetValue(77);  // shows whether the dialog closed with OK
            dialog.PageControl1->setCurrentIndex(page);
            // An empty focus name leaves the focus where the page put it.
            QWidget* target = focus == "memo"    ? static_cast<QWidget*>(dialog.Memo1)
                              : focus == "speed" ? static_cast<QWidget*>(dialog.CSpinEdit1)
                              : focus == "ok"    ? static_cast<QWidget*>(dialog.BitBtn1)
                              : focus == "exit"  ? static_cast<QWidget*>(dialog.ComboBox1)
                              : focus == "tabs"  ? static_cast<QWidget*>(dialog.PageControl1->tabBar())
                                                 : nullptr;
            if (target != nullptr) {
                target->setFocus(Qt::TabFocusReason);
                // The check makes sure the key goes to the intended control and not to whatever
                // had the focus before.
                QVERIFY(target->hasFocus());
            }
            // Keypad Enter carries Qt::KeypadModifier, as it does when it comes from a real
            // keyboard.
            Press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            // A dialog still showing means the key did not close it. It is then closed by the box,
            // which keeps the stored speed at 30.
            stayed = dialog.isVisible();
            if (stayed)
                CloseBox();
        }));
        QCOMPARE(stayed, !confirms);
        // 77 reaches the settings only through a confirmed OK; otherwise the default of 30
        // remains.
        QCOMPARE(settings.MouseSpeed, confirms ? 77 : 30);
    }

    // While the dialog is open, keys sent to the main window must not arrive, yet a timer owned by
    // that window must still fire, since the modal loop keeps processing events.
    void theMainWindowTakesNoInputButItsTimersRun() {
        core::GameSettings settings;
        bool armedBeforeFired = false;
        // The 150 ms timer is armed before the dialog opens, so it runs out during the modal loop.
        QTimer::singleShot(150, main_, [&] { armedBeforeFired = true; });
        main_->keys = 0;
        QVERIFY(Open(settings, [&](TFormSet&) {
            // Sent to the main window's own window, not through Press, so the modal block is what
            // is being tested.
            QTest::keyClick(main_->windowHandle(), Qt::Key_Escape);
            QTest::keyClick(main_->windowHandle(), Qt::Key_Space);
            // QTRY_VERIFY keeps the event loop running while it waits, which lets the timer fire.
            QTRY_VERIFY(armedBeforeFired);
            CloseBox();
        }));
        QCOMPARE(main_->keys, 0);
        QTest::keyClick(main_->windowHandle(), Qt::Key_Space);
        QCOMPARE(main_->keys, 1);  // the same key reaches the window once the dialog is gone
    }

    // Whatever page was current when the dialog last closed, and whatever look the hover left,
    // each opening starts on the credits page in the normal look, centred over the main window.
    // Pages 0 and 2 are closed by the box and page 1 by OK.
    void opensCentredOnTheCreditsPageEveryTime() {
        core::GameSettings settings;
        for (int page : {0, 1, 2, 1}) {
            QVERIFY(Open(settings, [&](TFormSet& dialog) {
                QCOMPARE(dialog.PageControl1->currentWidget(), dialog.TabSheet3);
                QVERIFY(IsNormalLook(dialog));
                // Both centres come from frame geometry, and a difference of up to 2 pixels in
                // total is allowed.
                const QPoint offset = dialog.frameGeometry().center() - main_->frameGeometry().center();
                QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
                // Hovering changes the look just before closing, so the next opening shows whether
                // the look is reset.
                MouseOver(dialog.FirstAuthorLabel, dialog.FirstAuthorLabel->rect().center());
                dialog.PageControl1->setCurrentIndex(page);
                if (page == 1)
                    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
                else
                    CloseBox();
            }));
        }
    }

    // Follows the hover looks. The first name turns red with picture M2, the second turns (188,
    // 205, 0) with picture N2, and the link turns blue. A look lasts until the bare page is
    // hovered, while the hand cursor, once set, stays.
    void hoverLooksAndTheirRestore() {
        core::GameSettings settings;
        QVERIFY(Open(settings, [&](TFormSet& dialog) {
            const QImage* m1 = &art::LoadPicture("M1");
            const QImage* m2 = &art::LoadPicture("M2");
            const QImage* n1 = &art::LoadPicture("N1");
            const QImage* n2 = &art::LoadPicture("N2");
            QLabel* first = dialog.FirstAuthorLabel;
            QLabel* second = dialog.SecondAuthorLabel;
            QLabel* link = dialog.AuthorsLabel;
            for (QLabel* label : {first, second, link})
                QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);

            QTest::mouseMove(dialog.windowHandle(), QPoint(-20, -20));  // wherever an earlier test left it
            // The first hover changes only the first label and its picture; the second pair stays
            // normal.
            MouseOver(first, first->rect().center());
            QCOMPARE(FontColour(first), QColor(255, 0, 0));
            QCOMPARE(first->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(dialog.FirstAuthorImage->Picture(), m2);
            QCOMPARE(FontColour(second), kNavy);
            QCOMPARE(dialog.SecondAuthorImage->Picture(), n1);

            // Straight up onto the tab row and out of the dialog: the look stays.
            MouseOver(first, QPoint(first->width() / 2, 7));
            // The tab row's centre is taken in the tab control's coordinates, straight above the
            // first label's centre.
            const QTabBar* tabs = dialog.PageControl1->tabBar();
            MouseOver(dialog.PageControl1, QPoint(first->mapTo(dialog.PageControl1, first->rect().center()).x(),
                                                  tabs->geometry().center().y()));
            // A negative y in window coordinates lies outside the dialog.
            QTest::mouseMove(dialog.windowHandle(), QPoint(dialog.width() / 3, -10));
            QCOMPARE(FontColour(first), QColor(255, 0, 0));
            QCOMPARE(dialog.FirstAuthorImage->Picture(), m2);

            // Moving onto the second name gives it its own look without resetting the first.
            MouseOver(second, second->rect().center());
            QCOMPARE(FontColour(second), QColor(188, 205, 0));
            QCOMPARE(second->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(dialog.SecondAuthorImage->Picture(), n2);
            QCOMPARE(FontColour(first), QColor(255, 0, 0));  // the other label keeps its look

            // The link changes colour, but the pictures stay as the names left them.
            MouseOver(link, link->rect().center());
            QCOMPARE(FontColour(link), QColor(0, 0, 255));
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(dialog.SecondAuthorImage->Picture(), n2);

            // The pictures are no bare page.
            MouseOver(dialog.FirstAuthorImage, dialog.FirstAuthorImage->rect().center());
            // Neither picture counts as bare page, so neither resets anything.
            MouseOver(dialog.SecondAuthorImage, QPoint(5, 5));
            QCOMPARE(dialog.FirstAuthorImage->Picture(), m2);
            QCOMPARE(FontColour(link), QColor(0, 0, 255));

            // (40, 158) on the credits page is hit by none of the hover targets and resets all
            // three looks at once.
            MouseOver(dialog.TabSheet3, QPoint(40, 158));
            QVERIFY(IsNormalLook(dialog));
            QCOMPARE(dialog.FirstAuthorImage->Picture(), m1);
            QCOMPARE(dialog.SecondAuthorImage->Picture(), n1);
            for (QLabel* label : {first, second, link})
                QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);  // once the hand, always the hand
            // The page itself never takes the hand cursor.
            QCOMPARE(dialog.TabSheet3->cursor().shape(), Qt::ArrowCursor);
            CloseBox();
        }));
    }

    // When kHomePageUrl is empty, the link shows "syrokot.html" and points at that file beside the
    // executable; otherwise it shows the address and opens it. A click must hand exactly this
    // address to QDesktopServices, and the dialog must stay.
    void theLinkOpensItsAddressAndTheDialogStays() {
        const bool ownPage = kHomePageUrl[0] == '\0';
        const QString caption = ownPage ? QStringLiteral("syrokot.html") : QString::fromUtf8(kHomePageUrl);
        const QUrl address = ownPage ? QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/syrokot.html")
                                     : QUrl::fromUserInput(caption);
        core::GameSettings settings;
        UrlCatcher catcher;
        // Registered for the address's own scheme, so the click is caught instead of launching
        // anything.
        QDesktopServices::setUrlHandler(address.scheme(), &catcher, "open");
        QVERIFY(Open(settings, [&](TFormSet& dialog) {
            QCOMPARE(dialog.AuthorsLabel->text(), caption);
            // (3, 3) lies inside the label's text area.
            QTest::mouseClick(dialog.AuthorsLabel, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
            QCOMPARE(catcher.urls, QList<QUrl>{address});
            QVERIFY(dialog.isVisible());

            // No handler for the address: nothing is shown and the dialog stays as it was.
            QDesktopServices::unsetUrlHandler(address.scheme());
            // Remembered so that any window the failed opening might bring up can be spotted.
            const QWidgetList before = QApplication::topLevelWidgets();
            QTest::mouseClick(dialog.AuthorsLabel, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
            QTest::qWait(50);
            // A top-level window that was not there before may exist, but it must not be visible.
            for (QWidget* top : QApplication::topLevelWidgets())
                QVERIFY(before.contains(top) || !top->isVisible());
            // The dialog must remain the modal widget, on the page it was on.
            QCOMPARE(QApplication::activeModalWidget(), &dialog);
            QCOMPARE(dialog.PageControl1->currentWidget(), dialog.TabSheet3);
            CloseBox();
        }));
        // Unsets the handler again, in case act stopped before doing so, so later tests never meet
        // it.
        QDesktopServices::unsetUrlHandler(address.scheme());
        // One address only: the click made after the handler was removed was not caught.
        QCOMPARE(catcher.urls.size(), 1);
    }

    // On the settings page, Tab goes from the speed to OK to the exit key, and two Backtabs come
    // back to the speed.
    void tabMovesThroughTheSettingsInOrder() {
        core::GameSettings settings;
        QVERIFY(Open(settings, [&](TFormSet& dialog) {
            dialog.PageControl1->setCurrentWidget(dialog.TabSheet2);
            dialog.CSpinEdit1->setFocus(Qt::MouseFocusReason);
            Press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), dialog.BitBtn1);
            Press(Qt::Key_Tab);
            QVERIFY(dialog.ComboBox1->hasFocus());
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY(dialog.CSpinEdit1->hasFocus());
            QVERIFY(!dialog.CSpinEdit1->hasSelectedText());  // entering the field selects nothing
            CloseBox();
        }));
    }

    // Checks the dialog's fixed layout, one control at a time, against a table of parent, place,
    // size, text and tooltip, then fonts, the rules text, the list order and the OK button.
    void layoutTextsAndFontsAsDescribed() {
        core::GameSettings settings;
        QVERIFY(Open(settings, [&](TFormSet& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Что это такое ?"));
            // 350 by 220, with equal minimum and maximum sizes, so the user cannot resize it.
            QCOMPARE(d.size(), QSize(350, 220));
            QCOMPARE(d.minimumSize(), d.maximumSize());
            const Qt::WindowFlags flags = d.windowFlags();
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint)));
            // (3, 3) lies in the 8-pixel margin outside Panel1, so the grab shows the dialog's own
            // background colour there.
            QCOMPARE(d.grab().toImage().pixelColor(3, 3), QColor(128, 128, 0));
            QCOMPARE(d.Panel1->frameShape(), QFrame::Panel);
            QCOMPARE(d.Panel1->frameShadow(), QFrame::Sunken);
            QCOMPARE(d.Panel1->lineWidth(), 1);

            const QStringList tabs = {QStringLiteral("Справка"), QStringLiteral("Настройки игры"), QStringLiteral("Авторы")};
            QCOMPARE(d.PageControl1->count(), 3);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(d.PageControl1->tabText(i), tabs[i]);
            QCOMPARE(d.PageControl1->widget(0), d.TabSheet1);
            QCOMPARE(d.PageControl1->widget(1), d.TabSheet2);
            QCOMPARE(d.PageControl1->widget(2), d.TabSheet3);

            // Control, parent, place and size (an empty size: sized to its text), text, tooltip.
            struct Row {
                // Used in the failure message, so a failed row names its control.
                const char* name;
                QWidget* widget;
                QWidget* parent;
                QRect geometry;
                QString text;
                QString tip;
            };
            // A width or height of 0 means "sized to its content", which the loop below works out
            // from the widget. SecondAuthorLabel, for example, is 141 wide, and its height comes
            // from heightForWidth(141).
            const Row rows[] = {
                {"Panel1", d.Panel1, &d, {8, 8, 337, 201}, {}, {}},
                {"PageControl1", d.PageControl1, d.Panel1, {1, 1, 335, 199}, {}, {}},
                {"Memo1", d.Memo1, d.TabSheet1, {8, 16, 305, 145}, {}, {}},
                {"GroupBox1", d.GroupBox1, d.TabSheet2, {8, 10, 200, 55}, QStringLiteral("Скорость:"), {}},
                {"Label1", d.Label1, d.GroupBox1, {8, 14, 113, 26}, QStringLiteral("Установите скорость движения мышки"), {}},
                {"CSpinEdit1", d.CSpinEdit1, d.GroupBox1, {128, 20, 60, 22}, QStringLiteral("30"),
                 QStringLiteral("Чем больше значение,тем медленнее бежит мышь")},
                {"BitBtn1", d.BitBtn1, d.TabSheet2, {240, 138, 73, 25}, QStringLiteral("OK"), QStringLiteral("Принять настройки")},
                {"GroupBox2", d.GroupBox2, d.TabSheet2, {8, 72, 200, 55}, QStringLiteral("Выход:"), {}},
                {"Label2", d.Label2, d.GroupBox2, {8, 17, 107, 26}, QStringLiteral("Выберите  клавишу для выхода из игры :"), {}},
                {"ComboBox1", d.ComboBox1, d.GroupBox2, {128, 20, 60, 21}, QStringLiteral("Escape"),
                 QStringLiteral("Назначить клавишу для выхода из игры")},
                {"FirstAuthorLabel", d.FirstAuthorLabel, d.TabSheet3, {8, -6, 136, 49}, {}, {}},
                {"SecondAuthorLabel", d.SecondAuthorLabel, d.TabSheet3, {168, 4, 141, 0}, {}, {}},
                {"AuthorsLabel", d.AuthorsLabel, d.TabSheet3, {72, 152, 0, 0}, {}, {}},
                {"FirstAuthorImage", d.FirstAuthorImage, d.TabSheet3, {8, 48, 150, 100}, {}, {}},
                {"SecondAuthorImage", d.SecondAuthorImage, d.TabSheet3, {168, 48, 150, 100}, {}, {}},
            };
            // Collects the controls that are meant to have a tooltip, so that any other child with
            // one can be caught afterwards.
            QSet<const QWidget*> withTips;
            for (const Row& row : rows) {
                const QString what = QString::fromLatin1(row.name);
                QVERIFY2(row.widget->parentWidget() == row.parent, qPrintable(what));
                QVERIFY2(row.widget->pos() == row.geometry.topLeft(), qPrintable(what));
                QSize size = row.geometry.size();
                // A zero width is replaced by the widget's preferred width.
                if (size.width() == 0)
                    size.setWidth(row.widget->sizeHint().width());
                // Word-wrapped labels report heightForWidth, so their height depends on the width
                // just settled; other widgets use their preferred height.
                if (size.height() == 0)
                    size.setHeight(row.widget->hasHeightForWidth() ? row.widget->heightForWidth(size.width())
                                                                   : row.widget->sizeHint().height());
                QVERIFY2(row.widget->size() == size, qPrintable(what));
                QString text;
                // The text is read through whichever widget type applies; a widget of none of
                // these types gives an empty text.
                if (auto* label = qobject_cast<QLabel*>(row.widget)) text = label->text();
                if (auto* box = qobject_cast<QGroupBox*>(row.widget)) text = box->title();
                if (auto* button = qobject_cast<QPushButton*>(row.widget)) text = button->text();
                if (auto* edit = qobject_cast<QLineEdit*>(row.widget)) text = edit->text();
                if (auto* combo = qobject_cast<QComboBox*>(row.widget)) text = combo->currentText();
                // Rows written with {} hold a null QString, which skips the text check. An empty
                // literal would be non-null and would demand an empty text.
                if (!row.text.isNull())
                    QVERIFY2(text == row.text, qPrintable(what + ": " + text));
                QVERIFY2(row.widget->toolTip() == row.tip, qPrintable(what));
                if (!row.tip.isEmpty())
                    withTips << row.widget;
            }
            // Every child widget, not just the listed ones, must be free of a tooltip unless it
            // was listed with one.
            for (const QWidget* child : d.findChildren<QWidget*>())
                QVERIFY2(child->toolTip().isEmpty() || withTips.contains(child), qPrintable(child->metaObject()->className()));

            // Fonts: family, character height, bold, underlined, colour.
            struct FontRow {
                // The widget whose font and text colour are checked.
                QWidget* widget;
                QString family;
                bool bold;
                bool underline;
                QColor colour;
            };
            // Controls that are not specially coloured must keep the application's default text
            // colour.
            const QColor text = QApplication::palette().color(QPalette::WindowText);
            const FontRow fonts[] = {
                {&d, QStringLiteral("MS Sans Serif"), false, false, text},
                {d.Label2, QStringLiteral("MS Sans Serif"), false, false, text},
                {d.Memo1, QStringLiteral("MS Sans Serif"), false, false, text},
                {d.FirstAuthorLabel, QStringLiteral("Bookman Old Style"), true, false, kNavy},
                {d.SecondAuthorLabel, QStringLiteral("Bookman Old Style"), true, false, kNavy},
                {d.AuthorsLabel, QStringLiteral("MS Sans Serif"), false, true, kNavy},
            };
            for (const FontRow& row : fonts) {
                const QFont font = row.widget->font();
                const QString what = QString::fromLatin1(row.widget->metaObject()->className()) + font.toString();
                QVERIFY2(font.family() == row.family, qPrintable(what));
                // MS Sans Serif is expected at 11 pixels and Bookman Old Style at 13.
                QVERIFY2(font.pixelSize() == (row.family == "MS Sans Serif" ? 11 : 13), qPrintable(what));
                QVERIFY2(font.bold() == row.bold && font.underline() == row.underline, qPrintable(what));
                QVERIFY2(row.widget->palette().color(QPalette::WindowText) == row.colour, qPrintable(what));
            }

            // The rules: nine lines, read-only on the tooltip colour, wrapped, no scroll bars.
            const QStringList rules = {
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
            // Splitting at newlines compares the nine lines exactly, including the blanks some of
            // them end with.
            QCOMPARE(d.Memo1->toPlainText().split(QLatin1Char('\n')), rules);
            QVERIFY(d.Memo1->isReadOnly());
            QCOMPARE(d.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            // The rules are shown on the palette's tooltip base colour.
            QCOMPARE(d.Memo1->palette().color(QPalette::Base), QApplication::palette().color(QPalette::ToolTipBase));
            // Scroll bars report as visible only when their page is shown, so the rules page is
            // made current first.
            d.PageControl1->setCurrentWidget(d.TabSheet1);
            // With neither bar showing, all the wrapped rules fit inside the field.
            QVERIFY(!d.Memo1->verticalScrollBar()->isVisible() && !d.Memo1->horizontalScrollBar()->isVisible());

            // The exit keys in list order, unsorted.
            QCOMPARE(d.ComboBox1->count(), int(core::kExitKeys.size()));
            // The list keeps the table's order, item for item.
            for (int i = 0; i < d.ComboBox1->count(); ++i)
                QCOMPARE(d.ComboBox1->itemText(i), QString::fromLatin1(core::kExitKeys[std::size_t(i)].name));
            // Every exit key fits the field whole (a line edit keeps 2 pixels clear on each side).
            d.PageControl1->setCurrentWidget(d.TabSheet2);
            // The check measures in the line edit's own font and width, on the shown settings
            // page.
            const QLineEdit* field = d.ComboBox1->lineEdit();
            for (const core::ExitKey& key : core::kExitKeys)
                QVERIFY2(field->fontMetrics().horizontalAdvance(QString::fromLatin1(key.name)) < field->width() - 4, key.name);
            // OK is the default button, which is how Enter confirms on the settings page.
            QVERIFY(d.BitBtn1->isDefault());
            QVERIFY(!d.BitBtn1->icon().isNull());
            CloseBox();
        }));
    }

    // Each name's label holds exactly one run of blanks, four in the first and five in the second,
    // and word wrap at the label's width must break exactly there. So "Name    Town" shows as
    // "Name" over "Town".
    void theNamesPutTheirTownsOnTheSecondLine() {
        core::GameSettings settings;
        QVERIFY(Open(settings, [&](TFormSet& d) {
            for (const auto& [label, blanks] : {std::pair{d.FirstAuthorLabel, 4}, std::pair{d.SecondAuthorLabel, 5}}) {
                const QString text = label->text();
                const QString run(blanks, QLatin1Char(' '));
                const qsizetype at = text.indexOf(run);
                // The run must start after the first character, must not be part of a longer run,
                // and must appear only once.
                QVERIFY2(at > 0 && text.at(at + blanks) != QLatin1Char(' ') && text.count(run) == 1, qPrintable(text));
                const QStringList lines = WrappedLines(text, label->font(), label->width());
                // WrappedLines trims the lines, so the blanks themselves do not appear in either
                // line.
                QCOMPARE(lines, (QStringList{text.left(at), text.mid(at + blanks)}));
                QVERIFY(label->wordWrap());
                QCOMPARE(label->alignment(), Qt::AlignCenter);
            }
            CloseBox();
        }));
    }

    // The page named by SYROKOT_PAGE_PATH must be valid UTF-8, declare utf-8, contain the listed
    // texts, and refer to nothing outside itself.
    void thePageShipsBesideTheGame() {
        QFile page(QStringLiteral(SYROKOT_PAGE_PATH));
        QVERIFY2(page.open(QIODevice::ReadOnly), SYROKOT_PAGE_PATH);
        const QByteArray bytes = page.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(bytes);
        // hasError is set by any byte sequence that is not UTF-8.
        QVERIFY(!utf8.hasError());
        QVERIFY(text.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        for (const QString& must : {QStringLiteral("vocabulary.ini"), QStringLiteral("[Главное]"),
                                    QStringLiteral("Игра -Сырокот-"), QStringLiteral("syrokot-words check"),
                                    QStringLiteral("Windows-1251"), QStringLiteral("UTF-8"), QStringLiteral("Мышка Сырушка"),
                                    QStringLiteral("Котофей Дрёмыч")})
            QVERIFY2(text.contains(must), qPrintable(must));
        // The matching ignores case, so "HTTPS:" or "<SCRIPT" would fail the check too.
        for (const char* outside : {"http:", "https:", "src=", "url(", "@import", "<link", "<script"})
            QVERIFY2(!text.contains(QLatin1String(outside), Qt::CaseInsensitive), outside);
    }

    // The speed field on its own. The step buttons and arrow keys stay within 1..200, and so does
    // leaving the field. Text that is not a number counts as 1: "abc" steps down to 1 and up to 2.
    // Out-of-range text is clamped first, so "500" stepped up shows 200 rather than 201.
    void theSpeedFieldStepsWithinItsBounds_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("shown");
        QTest::newRow("up button") << "30" << "up button" << "31";
        QTest::newRow("up button at the top") << "200" << "up button" << "200";
        QTest::newRow("down button at the bottom") << "1" << "down button" << "1";
        QTest::newRow("down button from no integer") << "abc" << "down button" << "1";
        QTest::newRow("up key from no integer") << "abc" << "up key" << "2";
        QTest::newRow("up key from too much") << "500" << "up key" << "200";
        QTest::newRow("down key") << "45" << "down key" << "44";
        QTest::newRow("down key from below") << "-5" << "down key" << "1";
        QTest::newRow("focus out, too much") << "500" << "focus out" << "200";
        QTest::newRow("focus out, zero") << "0" << "focus out" << "1";
        QTest::newRow("focus out, no integer") << "1x" << "focus out" << "1";
        QTest::newRow("focus out, empty") << "" << "focus out" << "1";
        QTest::newRow("focus out, in range") << "45" << "focus out" << "45";
    }
    void theSpeedFieldStepsWithinItsBounds() {
        QFETCH(QString, start);
        QFETCH(QString, action);
        QFETCH(QString, shown);
        // A plain window with a line edit placed before the field, so that Backtab has somewhere
        // to move the focus.
        QWidget window;
        auto* before = new QLineEdit(&window);
        auto* field = new TCSpinEdit(&window);
        before->setGeometry(0, 0, 60, 22);
        field->setGeometry(0, 30, 60, 22);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus(Qt::MouseFocusReason);
        // Any text can be set directly, including text that is not a number.
        field->setText(start);
        QToolButton* up = nullptr;
        QToolButton* down = nullptr;
        // Every tool button other than the up arrow is taken as the down button.
        for (QToolButton* button : field->findChildren<QToolButton*>())
            (button->arrowType() == Qt::UpArrow ? up : down) = button;
        QVERIFY(up && down && up->isVisible() && down->isVisible());
        // Both buttons must lie inside the field's rectangle.
        QVERIFY(field->rect().contains(up->geometry()) && field->rect().contains(down->geometry()));
        // Because the up button takes no focus, clicking it leaves the focus in the field, which
        // the last check relies on.
        QCOMPARE(up->focusPolicy(), Qt::NoFocus);
        if (action == "up button")
            QTest::mouseClick(up, Qt::LeftButton);
        else if (action == "down button")
            QTest::mouseClick(down, Qt::LeftButton);
        else if (action == "up key")
            QTest::keyClick(window.windowHandle(), Qt::Key_Up);
        else if (action == "down key")
            QTest::keyClick(window.windowHandle(), Qt::Key_Down);
        else
            QTest::keyClick(window.windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(field->text(), shown);
        // Leaving by Backtab must land in the line edit placed before the field; the other actions
        // must keep the focus in the field.
        QVERIFY(action == "focus out" ? before->hasFocus() : field->hasFocus());
    }
};

// A QApplication is needed before any widget exists. qExec then runs the private slots in the
// order they are declared.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    DialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_dialog.moc"
