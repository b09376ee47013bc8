// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings and information dialog under the offscreen platform: its openings over a main
// window, the two settings and how they are confirmed or thrown away, the keys, the hover looks
// of the credits, the link and the game's page, where its controls stand, and the speed field on
// its own.

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QStringDecoder>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextLayout>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

#include "art/Fonts.h"
#include "art/Pictures.h"
#include "core/Settings.h"
#include "core/Text.h"
#include "dialog/CreditImage.h"
#include "dialog/ExitKeyComboBox.h"
#include "dialog/HomePage.h"
#include "dialog/SettingsDialog.h"
#include "dialog/SpeedEdit.h"

namespace core {

// How a failed comparison shows the settings.
char* toString(const GameSettings& settings) {
    // QTest prints a failed QCOMPARE of GameSettings through this overload and frees the returned
    // buffer with delete[], which is why qstrdup allocates it. The exit key name is held in
    // Windows-1251 and is converted to UTF-8 for the message.
    const QString text = QStringLiteral("{speed %1, name \"%2\", key %3}")
                             .arg(settings.mouseSpeed)
                             .arg(QString::fromStdString(cp1251ToUtf8(settings.exitKeyName)))
                             .arg(static_cast<int>(settings.exitKey));
    return qstrdup(text.toUtf8().constData());
}

}  // namespace core

namespace {

// The normal text colour of the two names and the link; each hover colour checked in
// hoverLooksAndTheirRestore differs from it.
const QColor kNavy(0, 0, 128);
// The dialog's background, checked at pixel (3, 3) and in the margin around the sunken panel.
const QColor kOlive(128, 128, 0);

// Stands in for the game's window: it counts the keys it is given.
class MainWindowStub final : public QWidget {
public:
    // Counts every key press that reaches this widget. Tests reset it to zero and expect it to
    // stay there while the modal dialog is open.
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

// GameSettings holds the name in Windows-1251, so a UTF-8 test name is converted before it is
// compared with what the dialog gives.
core::GameSettings settingsOf(int speed, const QString& name, core::ExitKey key) {
    return {speed, core::utf8ToCp1251(name.toStdString()), key};
}

// The open dialog, found as the active modal window, and its controls, found by their names.
struct OpenDialog {
    // dialog is set by open(). The other pointers stay null until findControls fills them by
    // object name.
    SettingsDialog* dialog = nullptr;
    QFrame* frame = nullptr;
    QTabWidget* pages = nullptr;
    QWidget* rulesPage = nullptr;
    QWidget* settingsPage = nullptr;
    QWidget* creditsPage = nullptr;
    QPlainTextEdit* rulesText = nullptr;
    QGroupBox* speedGroup = nullptr;
    QLabel* speedLabel = nullptr;
    SpeedEdit* speedEdit = nullptr;
    QPushButton* okButton = nullptr;
    QGroupBox* exitGroup = nullptr;
    QLabel* exitKeyLabel = nullptr;
    ExitKeyComboBox* exitKeyComboBox = nullptr;
    QLabel* firstAuthorLabel = nullptr;
    QLabel* secondAuthorLabel = nullptr;
    QLabel* homePageLink = nullptr;
    CreditImage* firstAuthorImage = nullptr;
    CreditImage* secondAuthorImage = nullptr;
};

// findChild searches every descendant for that type and object name. A miss leaves control null
// and appends the name, so the caller can report every missing control at once.
template <typename Control>
void findControl(const QWidget* dialog, Control*& control, const char* name, QStringList& missing) {
    control = dialog->findChild<Control*>(QLatin1String(name));
    if (control == nullptr)
        missing << QLatin1String(name);
}

// The names of the controls the dialog lacks; empty when open holds them all.
QStringList findControls(OpenDialog& open) {
    // Each control is looked up on its own under the dialog, so the order of these calls does not
    // matter.
    QStringList missing;
    const QWidget* d = open.dialog;
    findControl(d, open.frame, "frame", missing);
    findControl(d, open.pages, "pages", missing);
    findControl(d, open.rulesPage, "rulesPage", missing);
    findControl(d, open.settingsPage, "settingsPage", missing);
    findControl(d, open.creditsPage, "creditsPage", missing);
    findControl(d, open.rulesText, "rulesText", missing);
    findControl(d, open.speedGroup, "speedGroup", missing);
    findControl(d, open.speedLabel, "speedLabel", missing);
    findControl(d, open.speedEdit, "speedEdit", missing);
    findControl(d, open.okButton, "okButton", missing);
    findControl(d, open.exitGroup, "exitGroup", missing);
    findControl(d, open.exitKeyLabel, "exitKeyLabel", missing);
    findControl(d, open.exitKeyComboBox, "exitKeyComboBox", missing);
    findControl(d, open.firstAuthorLabel, "firstAuthorLabel", missing);
    findControl(d, open.secondAuthorLabel, "secondAuthorLabel", missing);
    findControl(d, open.homePageLink, "homePageLink", missing);
    findControl(d, open.firstAuthorImage, "firstAuthorImage", missing);
    findControl(d, open.secondAuthorImage, "secondAuthorImage", missing);
    return missing;
}

// Keys reach the dialog as the window system delivers them: to the open drop-down list, which
// holds the keyboard while it is open, or else to the modal dialog's window.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // An open drop-down list grabs the keyboard, so keys go to it first. The key is sent to the
    // window handle, not the widget, so the application routes it to the focus widget as real
    // input. A failing QVERIFY here returns only from press, but the failure stays recorded for
    // the test.
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* target = popup ? popup : QApplication::activeModalWidget();
    QVERIFY(target != nullptr);
    QTest::keyClick(target->windowHandle(), static_cast<Qt::Key>(key), modifiers);
}

// Types text into the focus widget, one character at a time (Cyrillic included).
void type(const QString& text) {
    // Key_unknown with a text makes each event carry only the character, so letters without a key
    // code, such as Cyrillic ones, still arrive.
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Puts the focus into a field on the settings page and replaces its whole text by typing.
void retype(const OpenDialog& d, QWidget* field, QLineEdit* edit, const QString& text) {
    // The settings page must be current first, or a field on a hidden page cannot take the focus.
    // Selecting all makes the typed text replace the old; an empty replacement is a Backspace over
    // the selection.
    d.pages->setCurrentWidget(d.settingsPage);
    field->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    if (text.isEmpty())
        press(Qt::Key_Backspace);
    else
        type(text);
}

void mouseOver(QWidget* widget, QPoint pos) {
    // QTest::mouseMove on a QWindow takes window coordinates, so pos, given in the widget's own
    // coordinates, is first mapped to its top-level window.
    QWidget* window = widget->window();
    QTest::mouseMove(window->windowHandle(), widget->mapTo(window, pos));
}

// The title bar's close box, as the window manager reports it.
void closeBox(const OpenDialog& d) { d.dialog->windowHandle()->close(); }

// Reads the label's WindowText colour, the one the hover looks change.
QColor fontColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

// The lines that word wrap makes of text in font at width.
QStringList wrappedLines(const QString& text, const QFont& font, int width) {
    // Lays out the text with the same font and width as a word-wrapped label, breaking only
    // between words. Each line is trimmed, so the blanks where a line breaks do not count against
    // its width.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// A part of a group box with a plain title, as its style places it.
QRect groupPart(const QGroupBox* group, QStyle::SubControl part) {
    // Fills the option as for a plain, uncheckable group box with a one-pixel frame, then asks the
    // group's own style for the rectangle of the given part.
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = Qt::AlignLeft;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, part, group);
}

// The room for a group box's controls: inside the line of its frame.
QRect groupInside(const QGroupBox* group) { return groupPart(group, QStyle::SC_GroupBoxFrame).adjusted(1, 1, -1, -1); }

// Where a group box's title stands: one line of text, centred in the title's place.
QRect groupTitle(const QGroupBox* group) {
    // For example, a title place 20 pixels high with a font 14 pixels high puts the line's top 3
    // pixels below the place's top.
    const QRect place = groupPart(group, QStyle::SC_GroupBoxLabel);
    const int height = group->fontMetrics().height();
    return {place.left(), place.top() + (place.height() - height) / 2, place.width(), height};
}

// Where a word-wrapped label's lines stand on its parent, by its vertical alignment.
QRect labelLines(const QLabel* label) {
    // heightForWidth is the text's own height at the label's width; the rest is spare room, placed
    // by the alignment. None of it goes above for top alignment, all of it for bottom, half
    // otherwise. A centred label 40 high with 26 of text has its lines start 7 below its top.
    const int height = label->heightForWidth(label->width());
    const int spare = label->height() - height;
    const int top = label->alignment() & Qt::AlignTop ? 0 : label->alignment() & Qt::AlignBottom ? spare : spare / 2;
    return {label->x(), label->y() + top, label->width(), height};
}

QString describe(const QRect& rect) {
    return QStringLiteral("(%1, %2, %3 x %4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Registered through QDesktopServices::setUrlHandler with the slot name "open", so each URL the
// dialog asks the desktop to open lands in urls instead.
class UrlCatcher final : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

}  // namespace

class SettingsDialogTest : public QObject {
    Q_OBJECT

    MainWindowStub* mainWindow_ = nullptr;
    // The dialog's pictures are compared by address with this object's own, so they must be taken
    // from it, not copied.
    art::Pictures pictures_;  // lent to every opening, as the main window lends its own

    // Opens the dialog over the main window with settings and runs act while it is open; act
    // must close the dialog. edited is what the opening gave. False when act failed, left the
    // dialog open or the dialog outlived its closing.
    bool open(const core::GameSettings& settings, std::optional<core::GameSettings>& edited,
              const std::function<void(const OpenDialog&)>& act) {
        // edited is cleared first, so a value from an earlier opening cannot pass for this one's.
        edited.reset();
        bool done = false;
        // The callback is the only way the dialog gives its settings. The tests expect it after OK
        // or accept, and not after the close box or destruction.
        const QPointer<SettingsDialog> dialog = SettingsDialog::openOver(
            mainWindow_, settings, pictures_, [&edited](const core::GameSettings& given) { edited = given; });
        // The lambda runs at once, so a failing QVERIFY or QCOMPARE returns from it alone and the
        // clean-up below still runs for the next test.
        [&] {
            OpenDialog d;
            d.dialog = dialog;
            QVERIFY(d.dialog != nullptr);
            QCOMPARE(QApplication::activeModalWidget(), d.dialog);
            QVERIFY(QTest::qWaitForWindowActive(d.dialog));
            const QStringList missing = findControls(d);
            QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no control ") + missing.join(", ")));
            act(d);
            // done becomes true only when act ran to its end without a failure.
            done = !QTest::currentTestFailed();
        }();
        // A dialog that act left open is rejected, so the next test finds no modal window; this
        // opening then counts as failed.
        if (dialog && dialog->isVisible()) {
            done = false;
            dialog->reject();
        }
        // The dialog is expected to delete itself once closed. The QPointer turns null then, and
        // qWaitFor gives up after its default timeout.
        return QTest::qWaitFor([&dialog] { return dialog.isNull(); }) && done;
    }

    // Opens the dialog, clicks the credits link once and closes the dialog; opened is every file
    // address the click asked the desktop to open. False when the dialog did not play along.
    bool clickTheLink(QList<QUrl>& opened) {
        std::optional<core::GameSettings> edited;
        UrlCatcher catcher;
        // A click on the game's own page asks for a file URL. This handler records such URLs
        // instead, and it is removed once the dialog is gone, so no later test sees it.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        const bool shown = open(core::GameSettings{}, edited, [&](const OpenDialog& d) {
            QTest::mouseClick(d.homePageLink, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
            closeBox(d);
        });
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        opened = catcher.urls;
        return shown;
    }

    bool isNormalLook(const OpenDialog& d) {
        // Pictures are compared by address with those in pictures_. The normal look means all
        // three labels are navy and the images are the unhovered M1 and N1 themselves.
        return fontColour(d.firstAuthorLabel) == kNavy && fontColour(d.secondAuthorLabel) == kNavy &&
               fontColour(d.homePageLink) == kNavy && d.firstAuthorImage->picture() == &pictures_.picture("M1") &&
               d.secondAuthorImage->picture() == &pictures_.picture("N1");
    }

private slots:
    void initTestCase() {
        // As with a screen reader running: Qt then makes a control's interface as soon as the
        // control tells of a change, while it is still being built.
        QAccessible::setActive(true);
        // Substitutions go in before any dialog is built, so its fonts resolve the same way in
        // every test.
        art::installFontSubstitutions();
        // The stub stands at a fixed place and size so that the dialog's centring over it can be
        // measured. It lives for the whole run and is deleted in cleanupTestCase.
        mainWindow_ = new MainWindowStub;
        mainWindow_->setGeometry(120, 60, 840, 652);
        mainWindow_->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow_));
    }
    void cleanupTestCase() { delete mainWindow_; }

    // The first of the tests that open the dialog: the first opening of a run is the one at stake.
    void theLinkIsALinkWithPressFromTheFirstOpening() {
        // Two openings in one run. The Link role and the press action must already hold on the
        // first, when the link is built with accessibility active, and again on the second.
        std::optional<core::GameSettings> edited;
        for (int opening = 1; opening <= 2; ++opening)
            QVERIFY(open(core::GameSettings{}, edited, [&](const OpenDialog& d) {
                QAccessibleInterface* link = QAccessible::queryAccessibleInterface(d.homePageLink);
                QCOMPARE(link->role(), QAccessible::Link);
                QVERIFY(link->actionInterface());
                QVERIFY2(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
                         qPrintable(QStringLiteral("opening %1").arg(opening)));
                closeBox(d);
            }));
    }

    // A chosenIndex and currentIndex of -1 mean the name stands as text, not as a chosen list
    // item, even though it matches an item's text.
    void firstOpeningShowsTheDefaultsAndTheDialogGoesWithItsClosing() {
        std::optional<core::GameSettings> edited;
        QPointer<SettingsDialog> seen;
        QVERIFY(open(core::GameSettings{}, edited, [&](const OpenDialog& d) {
            seen = d.dialog;
            QCOMPARE(d.speedEdit->text(), QStringLiteral("30"));
            QCOMPARE(d.exitKeyComboBox->currentText(), QStringLiteral("Escape"));
            QCOMPARE(d.exitKeyComboBox->chosenIndex(), -1);
            QCOMPARE(d.exitKeyComboBox->currentIndex(), -1);
            QVERIFY(d.dialog->isModal());
            QCOMPARE(d.dialog->parentWidget(), mainWindow_);
            closeBox(d);
        }));
        QVERIFY2(!edited, "the close box gives no settings");
        QVERIFY(seen.isNull());  // destroyed once closed
        // Closing leaves no settings dialog among the main window's children.
        QVERIFY(mainWindow_->findChildren<SettingsDialog*>().isEmpty());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // The rows hold speeds at both ends of 1 to 200, a Cyrillic name and an empty one, none of
    // them changed before OK.
    void okUntouchedKeepsAllThree_data() {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<core::ExitKey>("key");
        QTest::newRow("defaults") << 30 << "Escape" << core::ExitKey::Escape;
        QTest::newRow("bounds and a typed Cyrillic name") << 200 << "Пробел" << core::ExitKey::Space;
        QTest::newRow("slowest, empty name") << 1 << "" << core::ExitKey::End;
    }
    void okUntouchedKeepsAllThree() {
        QFETCH(int, speed);
        QFETCH(QString, name);
        QFETCH(core::ExitKey, key);
        const core::GameSettings settings = settingsOf(speed, name, key);
        std::optional<core::GameSettings> edited;
        // currentText is compared with the UTF-8 name, so the dialog must show the stored
        // Windows-1251 name converted back.
        QVERIFY(open(settings, edited, [&](const OpenDialog& d) {
            QCOMPARE(d.exitKeyComboBox->currentText(), name);
            d.pages->setCurrentWidget(d.settingsPage);
            QTest::mouseClick(d.okButton, Qt::LeftButton);
        }));
        QVERIFY2(edited, "OK gives the settings");
        QCOMPARE(*edited, settings);
    }

    // index is a position in core::kExitKeys. The rows choose by mouse in the open list, by arrow
    // keys in it, or by arrow keys with the list closed.
    void aChoiceFromTheListSetsTheKeyAndShowsNextTime_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("index");
        QTest::newRow("mouse in the open list") << "list mouse" << 4;
        QTest::newRow("arrow keys in the open list") << "list keys" << 4;
        QTest::newRow("arrow keys, list closed") << "closed keys" << 4;
        QTest::newRow("the first item") << "list mouse" << 0;
        QTest::newRow("End by the arrow keys") << "closed keys" << 3;
    }
    void aChoiceFromTheListSetsTheKeyAndShowsNextTime() {
        QFETCH(QString, how);
        QFETCH(int, index);
        // The expected name and key come from the same table the list is filled from.
        const core::ExitKeyChoice choice = core::kExitKeys[static_cast<std::size_t>(index)];
        std::optional<core::GameSettings> edited;
        QVERIFY(open(core::GameSettings{}, edited, [&](const OpenDialog& d) {
            ExitKeyComboBox* box = d.exitKeyComboBox;
            d.pages->setCurrentWidget(d.settingsPage);
            box->setFocus(Qt::MouseFocusReason);
            if (how == "closed keys") {
                // Nothing is chosen at first, so the first Down reaches item 0, and index + 1
                // presses reach item index.
                for (int i = 0; i <= index; ++i)
                    press(Qt::Key_Down);
            } else {
                box->showPopup();
                QAbstractItemView* list = box->view();
                QTRY_VERIFY(list->isVisible());
                if (how == "list keys") {
                    for (int i = 0; i <= index; ++i)
                        press(Qt::Key_Down);
                    press(Qt::Key_Return);
                } else {
                    const QPoint at = list->visualRect(list->model()->index(index, 0)).center();
                    QTest::mouseMove(list->viewport(), at);
                    // The click is sent after a 300 ms delay, at the centre of the item as the
                    // view itself lays it out.
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at, 300);
                }
                QTRY_VERIFY(!list->isVisible());
                QVERIFY(d.dialog->isVisible());  // Enter in the list closes the list only
            }
            QCOMPARE(box->currentText(), QString::fromLatin1(choice.name));
            QCOMPARE(box->chosenIndex(), index);
            QTest::mouseClick(d.okButton, Qt::LeftButton);
        }));
        QVERIFY2(edited, "OK gives the settings");
        // Only the name and key change; the speed keeps its default of 30.
        QCOMPARE(*edited, (core::GameSettings{30, choice.name, choice.key}));

        // Reopened with what OK gave, the box shows that name as text, but no item counts as
        // chosen, so chosenIndex starts at -1 again.
        std::optional<core::GameSettings> reopened;
        QVERIFY(open(*edited, reopened, [&](const OpenDialog& d) {
            QCOMPARE(d.exitKeyComboBox->currentText(), QString::fromLatin1(choice.name));
            QCOMPARE(d.exitKeyComboBox->chosenIndex(), -1);
            closeBox(d);
        }));
        QVERIFY(!reopened);
    }

    // A chooseFirst of 4 picks "Space" by arrow keys, and "\b" then deletes the last letter at the
    // end of the text, leaving "Spac".
    void typedTextSetsTheNameOnly_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<int>("chooseFirst");  // list item chosen by arrow keys before typing, or -1
        QTest::addColumn<QString>("name");
        QTest::newRow("Space, Enter") << "Space"
                                      << "enter" << -1 << "Space";
        QTest::newRow("Space, OK clicked") << "Space"
                                           << "click" << -1 << "Space";
        QTest::newRow("Space, Tab away, Enter") << "Space"
                                                << "tab enter" << -1 << "Space";
        QTest::newRow("emptied field") << ""
                                       << "click" << -1 << "";
        QTest::newRow("the first letter of an item") << "D"
                                                     << "enter" << -1 << "D";
        QTest::newRow("Cyrillic") << "Пробел"
                                  << "enter" << -1 << "Пробел";
        QTest::newRow("choice edited afterwards") << "\b"
                                                  << "click" << 4 << "Spac";
        QTest::newRow("choice retyped to the same text") << "Space"
                                                         << "enter" << 4 << "Space";
    }
    void typedTextSetsTheNameOnly() {
        QFETCH(QString, typed);
        QFETCH(QString, confirm);
        QFETCH(int, chooseFirst);
        QFETCH(QString, name);
        std::optional<core::GameSettings> edited;
        QVERIFY(open(core::GameSettings{}, edited, [&](const OpenDialog& d) {
            QLineEdit* field = d.exitKeyComboBox->lineEdit();
            // The choice is made and checked first, so the typing below is what must undo it.
            if (chooseFirst >= 0) {
                d.pages->setCurrentWidget(d.settingsPage);
                d.exitKeyComboBox->setFocus(Qt::MouseFocusReason);
                for (int i = 0; i <= chooseFirst; ++i)
                    press(Qt::Key_Down);
                QCOMPARE(d.exitKeyComboBox->chosenIndex(), chooseFirst);
            }
            if (typed == "\b") {
                field->end(false);
                press(Qt::Key_Backspace);
            } else {
                retype(d, d.exitKeyComboBox, field, typed);
            }
            // After any typing no item counts as chosen, even when the text equals an item's name.
            // The key therefore stays at its default Escape, and only the name changes.
            QCOMPARE(d.exitKeyComboBox->currentText(), name);
            QCOMPARE(d.exitKeyComboBox->chosenIndex(), -1);
            // There are three ways to confirm: a click on OK, Enter in the field, or Enter after
            // Tab has moved the focus on.
            if (confirm == "click") {
                QTest::mouseClick(d.okButton, Qt::LeftButton);
            } else {
                if (confirm == "tab enter")
                    press(Qt::Key_Tab);
                press(Qt::Key_Return);
            }
        }));
        QVERIFY2(edited, "OK gives the settings");
        QCOMPARE(*edited, settingsOf(30, name, core::ExitKey::Escape));
    }

    // Above 200 gives 200, while zero, negatives, empty text and non-digits give 1. Each case is
    // added twice, and the end of its tag names how it is confirmed.
    void theSpeedIsClampedAtOk_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("speed");
        const std::pair<const char*, int> cases[] = {{"500", 200}, {"0", 1},   {"-5", 1},   {"", 1},
                                                     {"abc", 1},   {"45", 45}, {"200", 200}};
        for (const auto& [typed, speed] : cases) {
            QTest::addRow("'%s', Enter", typed) << typed << speed;
            QTest::addRow("'%s', OK clicked", typed) << typed << speed;
        }
    }
    void theSpeedIsClampedAtOk() {
        QFETCH(QString, typed);
        QFETCH(int, speed);
        // Only the data tag says whether the case confirms by Enter or by click, so the tag is
        // read back here.
        const bool byEnter = QString::fromLatin1(QTest::currentDataTag()).endsWith("Enter");
        std::optional<core::GameSettings> edited;
        QVERIFY(open(core::GameSettings{}, edited, [&](const OpenDialog& d) {
            retype(d, d.speedEdit, d.speedEdit, typed);
            QCOMPARE(d.speedEdit->text(), typed);  // any text can be typed
            if (byEnter)
                press(Qt::Key_Return);
            else
                QTest::mouseClick(d.okButton, Qt::LeftButton);
        }));
        QVERIFY2(edited, "OK gives the settings");
        QCOMPARE(*edited, (core::GameSettings{speed, "Escape", core::ExitKey::Escape}));
    }

    // A typed speed and a list choice are both made before the close box, and neither reaches the
    // caller.
    void theCloseBoxDiscardsEveryChange() {
        std::optional<core::GameSettings> edited;
        QVERIFY(open(settingsOf(64, "Delete", core::ExitKey::Delete), edited, [&](const OpenDialog& d) {
            retype(d, d.speedEdit, d.speedEdit, "99");
            d.exitKeyComboBox->setFocus(Qt::MouseFocusReason);
            press(Qt::Key_Down);  // a list choice: "Enter"
            QCOMPARE(d.exitKeyComboBox->chosenIndex(), 0);
            closeBox(d);
        }));
        QVERIFY2(!edited, "the close box gives no settings");
    }

    void aDialogDestroyedWhileOpenGivesNothingButAnAcceptCounts_data() {
        QTest::addColumn<bool>("acceptFirst");
        QTest::newRow("destroyed") << false;
        QTest::newRow("accepted, then destroyed at once") << true;
    }
    // Deleting the open dialog must not call back, but an accept just before the deletion has
    // already counted; the 77 shows which speed was taken. open() then finds the QPointer already
    // null.
    void aDialogDestroyedWhileOpenGivesNothingButAnAcceptCounts() {
        QFETCH(bool, acceptFirst);
        std::optional<core::GameSettings> edited;
        QVERIFY(open(core::GameSettings{}, edited, [&](const OpenDialog& d) {
            d.speedEdit->setValue(77);
            if (acceptFirst)
                d.dialog->accept();
            delete d.dialog;
        }));
        QCOMPARE(edited.has_value(), acceptFirst);
        if (acceptFirst)
            QCOMPARE(edited->mouseSpeed, 77);
        // The deleted dialog leaves no modal window behind.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // In these rows Escape closes the dialog on no page. Enter confirms only on the settings page,
    // whether the focus is in a field, on OK or on the tab bar.
    void escapeAndEnterByPage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("confirms");
        QTest::newRow("rules, Enter") << 0 << "" << int(Qt::Key_Return) << false;
        QTest::newRow("rules, Enter in the text") << 0 << "rules" << int(Qt::Key_Enter) << false;
        QTest::newRow("rules, Escape") << 0 << "rules" << int(Qt::Key_Escape) << false;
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
        std::optional<core::GameSettings> edited;
        bool stayed = false;
        QVERIFY(open(core::GameSettings{}, edited, [&](const OpenDialog& d) {
            d.speedEdit->setValue(77);  // shows whether the dialog closed with OK
            d.pages->setCurrentIndex(page);
            // An empty focus name leaves the focus where the dialog put it.
            QWidget* target = focus == "rules"   ? static_cast<QWidget*>(d.rulesText)
                              : focus == "speed" ? static_cast<QWidget*>(d.speedEdit)
                              : focus == "ok"    ? static_cast<QWidget*>(d.okButton)
                              : focus == "exit"  ? static_cast<QWidget*>(d.exitKeyComboBox)
                              : focus == "tabs"  ? static_cast<QWidget*>(d.pages->tabBar())
                                                 : nullptr;
            if (target != nullptr) {
                target->setFocus(Qt::TabFocusReason);
                QVERIFY(target->hasFocus());
            }
            const QPointer<SettingsDialog> dialog = d.dialog;  // gone soon after it closes
            // Key_Enter is sent with the keypad modifier, as the keypad's own Enter key arrives.
            press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            // Read right after the key: a dialog that accepted may still exist for a moment, but
            // it is no longer visible.
            stayed = dialog && dialog->isVisible();
            if (stayed)
                closeBox(d);
        }));
        // stayed and confirms are opposites in every row.
        QCOMPARE(stayed, !confirms);
        QCOMPARE(edited.has_value(), confirms);
        if (confirms)
            QCOMPARE(*edited, (core::GameSettings{77, "Escape", core::ExitKey::Escape}));
    }

    void theRulesAreReadByLineWordAndLetter_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("caret");     // where the caret goes from the text's beginning
        QTest::addColumn<QString>("line");  // how the line the reader reads there begins
        // second is the length of the first rules line with its newline, so it is the offset where
        // the second line starts, and second - 1 is the end of the first line. Ctrl+Right stops at
        // 7, after the six letters of the first word and its blank.
        const auto second =
            static_cast<int>(QStringLiteral("Данная игра написана  для домашнего пользования \n").size());
        const QString first = QStringLiteral("Данная игра");
        QTest::newRow("Down: the next line")
            << int(Qt::Key_Down) << int(Qt::NoModifier) << second << QStringLiteral("и является аналогом");
        QTest::newRow("Right: the next letter") << int(Qt::Key_Right) << int(Qt::NoModifier) << 1 << first;
        QTest::newRow("Ctrl+Right: the next word") << int(Qt::Key_Right) << int(Qt::ControlModifier) << 7 << first;
        QTest::newRow("End: the line's end") << int(Qt::Key_End) << int(Qt::NoModifier) << second - 1 << first;
        QTest::newRow("a letter typed: nothing") << int(Qt::Key_A) << int(Qt::NoModifier) << 0 << first;
    }
    void theRulesAreReadByLineWordAndLetter() {
        // The caret moves by the usual keys in the read-only text, and the reader is told where
        // it stands, so that it reads what the caret reached.
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, caret);
        QFETCH(QString, line);
        std::optional<core::GameSettings> edited;
        QVERIFY(open(core::GameSettings{}, edited, [&](const OpenDialog& d) {
            // The text is taken before the key, to show that a typed letter changes nothing.
            const QString rules = d.rulesText->toPlainText();
            d.pages->setCurrentWidget(d.rulesPage);
            d.rulesText->setFocus(Qt::TabFocusReason);
            press(key, Qt::KeyboardModifiers(modifiers));
            // The accessible text interface reports the caret the screen reader follows, and
            // textAtOffset with LineBoundary gives the whole line around it.
            QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(d.rulesText)->textInterface();
            QVERIFY(text);
            QCOMPARE(text->cursorPosition(), caret);
            int start = 0;
            int end = 0;
            const QString read = text->textAtOffset(caret, QAccessible::LineBoundary, &start, &end);
            QVERIFY2(read.startsWith(line), qPrintable(read));
            QCOMPARE(d.rulesText->toPlainText(), rules);
            press(Qt::Key_Tab);  // and Tab still leaves it
            QVERIFY(!d.rulesText->hasFocus());
            closeBox(d);
        }));
    }

    // The timer belongs to the main window and must fire while the modal dialog is open. The two
    // keys sent to the main window's handle meanwhile must never reach its keyPressEvent.
    void theMainWindowTakesNoInputButItsTimersRun() {
        std::optional<core::GameSettings> edited;
        bool armedBeforeFired = false;
        QTimer::singleShot(150, mainWindow_, [&] { armedBeforeFired = true; });
        mainWindow_->keys = 0;
        QVERIFY(open(core::GameSettings{}, edited, [&](const OpenDialog& d) {
            QTest::keyClick(mainWindow_->windowHandle(), Qt::Key_Escape);
            QTest::keyClick(mainWindow_->windowHandle(), Qt::Key_Space);
            QTRY_VERIFY(armedBeforeFired);
            closeBox(d);
        }));
        // While the dialog was open, neither key reached the main window.
        QCOMPARE(mainWindow_->keys, 0);
        QTest::keyClick(mainWindow_->windowHandle(), Qt::Key_Space);
        QCOMPARE(mainWindow_->keys, 1);  // the same key reaches the window once the dialog is gone
    }

    void opensCentredOnTheCreditsPageEveryTime() {
        // Whatever page the previous opening was left on, each opening starts on the credits page
        // with the normal look, even after the mouse was last over the first name.
        for (int page : {0, 1, 2, 1}) {
            std::optional<core::GameSettings> edited;
            QVERIFY(open(core::GameSettings{}, edited, [&](const OpenDialog& d) {
                QCOMPARE(d.pages->currentWidget(), d.creditsPage);
                QVERIFY(isNormalLook(d));
                // The centres of the two frames may differ by at most 2 pixels in all, allowing
                // for rounding.
                const QPoint offset = d.dialog->frameGeometry().center() - mainWindow_->frameGeometry().center();
                QVERIFY2(offset.manhattanLength() <= 2,
                         qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
                mouseOver(d.firstAuthorLabel, d.firstAuthorLabel->rect().center());
                d.pages->setCurrentIndex(page);
                // Only page 1 closes by OK, so only its openings give settings.
                if (page == 1)
                    QTest::mouseClick(d.okButton, Qt::LeftButton);
                else
                    closeBox(d);
            }));
            QCOMPARE(edited.has_value(), page == 1);
        }
    }

    void aScreenReaderHearsWhatEachFieldIsFor() {
        std::optional<core::GameSettings> edited;
        QVERIFY(open(core::GameSettings{}, edited, [&](const OpenDialog& d) {
            // A widget without an interface yields a marker text, so the comparison fails with a
            // readable message instead of dereferencing null.
            const auto text = [](QWidget* widget, QAccessible::Text which) {
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
                return face ? face->text(which) : QStringLiteral("(no interface)");
            };
            const struct {
                QWidget* control;
                QString name;
            } named[] = {
                {d.speedEdit, QStringLiteral("Скорость мышки")},
                {d.okButton, QStringLiteral("OK")},
                {d.rulesText, QStringLiteral("Правила игры")},
                {d.firstAuthorImage, QStringLiteral("Портрет: мышка")},
                {d.secondAuthorImage, QStringLiteral("Портрет: кот")},
            };
            for (const auto& c : named)
                QCOMPARE(text(c.control, QAccessible::Name), c.name);
            // An editable list is read by its text; its label says what it is for.
            bool labelled = false;
            // The box's accessible name comes from its text, so being labelled by exitKeyLabel is
            // what tells its purpose.
            for (const auto& [other, relation] :
                 QAccessible::queryAccessibleInterface(d.exitKeyComboBox)->relations(QAccessible::Label))
                labelled = labelled || other->object() == d.exitKeyLabel;
            QVERIFY(labelled);
            // The speed field is a spin box of 1 to 200 that gives the speed as its value, with
            // named step buttons.
            QAccessibleInterface* speed = QAccessible::queryAccessibleInterface(d.speedEdit);
            QCOMPARE(speed->role(), QAccessible::SpinBox);
            QAccessibleValueInterface* value = speed->valueInterface();
            QVERIFY(value);
            QCOMPARE(value->currentValue().toInt(), 30);
            QCOMPARE(value->minimumValue().toInt(), 1);
            QCOMPARE(value->maximumValue().toInt(), 200);
            QCOMPARE(value->minimumStepSize().toInt(), 1);
            // A value of 250 set through the reader's value interface is clamped to the maximum of
            // 200, both in the field's text and in the reported value.
            value->setCurrentValue(250);
            QCOMPARE(d.speedEdit->text(), QStringLiteral("200"));
            QCOMPARE(speed->text(QAccessible::Value), QStringLiteral("200"));
            QStringList steps;
            // The spin box's accessible children are its two step buttons, the one for more first.
            for (int i = 0; i < speed->childCount(); ++i)
                steps << speed->child(i)->text(QAccessible::Name);
            QCOMPARE(steps, (QStringList{QStringLiteral("На единицу больше"), QStringLiteral("На единицу меньше")}));
            // The fields say what they do, from their tooltips or on their own.
            for (QWidget* control : {static_cast<QWidget*>(d.speedEdit), static_cast<QWidget*>(d.exitKeyComboBox),
                                     static_cast<QWidget*>(d.okButton), static_cast<QWidget*>(d.homePageLink)})
                QVERIFY2(!text(control, QAccessible::Description).isEmpty(), qPrintable(control->objectName()));
            closeBox(d);
        }));
    }

    // A hover look lasts until the pointer reaches a bare part of the credits page. Moving onto
    // another label changes only that label.
    void hoverLooksAndTheirRestore() {
        std::optional<core::GameSettings> edited;
        QVERIFY(open(core::GameSettings{}, edited, [&](const OpenDialog& d) {
            const QImage* m1 = &pictures_.picture("M1");
            const QImage* m2 = &pictures_.picture("M2");
            const QImage* n1 = &pictures_.picture("N1");
            const QImage* n2 = &pictures_.picture("N2");
            QLabel* first = d.firstAuthorLabel;
            QLabel* second = d.secondAuthorLabel;
            QLabel* link = d.homePageLink;
            for (QLabel* label : {first, second, link})
                QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);

            QTest::mouseMove(d.dialog->windowHandle(), QPoint(-20, -20));  // wherever an earlier test left it
            // The first entry turns the first name red, with the hand cursor and picture M2, and
            // leaves the second name and its picture as they were.
            mouseOver(first, first->rect().center());
            QCOMPARE(fontColour(first), QColor(255, 0, 0));
            QCOMPARE(first->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(d.firstAuthorImage->picture(), m2);
            QCOMPARE(fontColour(second), kNavy);
            QCOMPARE(d.secondAuthorImage->picture(), n1);

            // Straight up onto the tab row and out of the dialog: the look stays.
            mouseOver(first, QPoint(first->width() / 2, 7));
            const QTabBar* tabs = d.pages->tabBar();
            mouseOver(d.pages,
                      QPoint(first->mapTo(d.pages, first->rect().center()).x(), tabs->geometry().center().y()));
            QTest::mouseMove(d.dialog->windowHandle(), QPoint(d.dialog->width() / 3, -10));
            QCOMPARE(fontColour(first), QColor(255, 0, 0));
            QCOMPARE(d.firstAuthorImage->picture(), m2);

            // The second name has its own hover colour and its own picture, N2.
            mouseOver(second, second->rect().center());
            QCOMPARE(fontColour(second), QColor(188, 205, 0));
            QCOMPARE(second->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(d.secondAuthorImage->picture(), n2);
            QCOMPARE(fontColour(first), QColor(255, 0, 0));  // the other label keeps its look

            // The link turns blue and shows the hand, and the second picture keeps its hover form.
            mouseOver(link, link->rect().center());
            QCOMPARE(fontColour(link), QColor(0, 0, 255));
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(d.secondAuthorImage->picture(), n2);

            // The pictures are no bare page.
            mouseOver(d.firstAuthorImage, d.firstAuthorImage->rect().center());
            mouseOver(d.secondAuthorImage, QPoint(5, 5));
            QCOMPARE(d.firstAuthorImage->picture(), m2);
            QCOMPARE(fontColour(link), QColor(0, 0, 255));

            // A point on the bare credits page restores every label colour and both pictures,
            // while the cursors keep their hand shape.
            mouseOver(d.creditsPage, QPoint(40, 158));
            QVERIFY(isNormalLook(d));
            QCOMPARE(d.firstAuthorImage->picture(), m1);
            QCOMPARE(d.secondAuthorImage->picture(), n1);
            for (QLabel* label : {first, second, link})
                QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);  // once the hand, always the hand
            QCOMPARE(d.creditsPage->cursor().shape(), Qt::ArrowCursor);
            closeBox(d);
        }));
    }

    void theLinkOpensItsAddressAndTheDialogStays() {
        // An empty kHomePageUrl means the link opens the game's own page, a file beside the
        // program, shown by its file name. Otherwise the link opens the build's own address, which
        // is also its caption.
        const bool ownPage = kHomePageUrl[0] == '\0';
        const QString caption = ownPage ? QStringLiteral("syrokot.html") : QString::fromUtf8(kHomePageUrl);
        const QString besideProgram = QCoreApplication::applicationDirPath() + "/syrokot.html";
        const QUrl address = ownPage ? QUrl::fromLocalFile(besideProgram) : QUrl::fromUserInput(caption);
        // The own page opens only where it is: one beside the test program, for the test.
        QFile page(besideProgram);
        // A page is made only when none lies there, and the guard removes only a page the test
        // made.
        const bool madeHere = ownPage && !page.exists();
        if (madeHere)
            QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        const auto removeMade = qScopeGuard([&] {
            if (madeHere)
                QFile::remove(besideProgram);
        });
        std::optional<core::GameSettings> edited;
        UrlCatcher catcher;
        // The handler takes the address's scheme, so no click here reaches the desktop.
        QDesktopServices::setUrlHandler(address.scheme(), &catcher, "open");
        QVERIFY(open(core::GameSettings{}, edited, [&](const OpenDialog& d) {
            QCOMPARE(d.homePageLink->text(), caption);
            QTest::mouseClick(d.homePageLink, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
            QCOMPARE(catcher.urls, QList<QUrl>{address});
            QVERIFY(d.dialog->isVisible());
            // The link takes the focus; Enter or Space there, or a screen reader's action on it,
            // follow it as a click does.
            d.homePageLink->setFocus(Qt::TabFocusReason);
            QVERIFY(d.homePageLink->hasFocus());
            QTest::keyClick(d.homePageLink, Qt::Key_Return);
            QTest::keyClick(d.homePageLink, Qt::Key_Space);
            QAccessibleInterface* link = QAccessible::queryAccessibleInterface(d.homePageLink);
            QCOMPARE(link->role(), QAccessible::Link);
            QCOMPARE(link->text(QAccessible::Name), caption);
            QVERIFY(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
            link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            // The click, Enter, Space and the reader's press each open the address once: four in
            // all.
            QCOMPARE(catcher.urls, (QList<QUrl>{address, address, address, address}));
            QVERIFY(d.dialog->isVisible());

            // No handler for the address: nothing is shown and the dialog stays as it was.
            QDesktopServices::unsetUrlHandler(address.scheme());
            const QWidgetList before = QApplication::topLevelWidgets();
            QTest::mouseClick(d.homePageLink, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
            // A short wait lets anything the click queued show up before the top-level widgets are
            // compared.
            QTest::qWait(50);
            for (QWidget* top : QApplication::topLevelWidgets())
                QVERIFY(before.contains(top) || !top->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), d.dialog);
            QCOMPARE(d.pages->currentWidget(), d.creditsPage);
            closeBox(d);
        }));
        QDesktopServices::unsetUrlHandler(address.scheme());
        // The click without a handler added nothing, so the count stays at four.
        QCOMPARE(catcher.urls.size(), 4);
    }

    // Installed, the page lies with the docs rather than beside the program: the link opens it there.
    void aFolderOrNothingOfThePagesNameOpensNothing() {
        // Only the game's own page opens, as a regular file: a folder of its name beside the
        // program, and no page anywhere, open nothing at all.
        if (kHomePageUrl[0] != '\0')
            QSKIP("this build's link opens an address of its own");
        // A page already beside the program would hide whether the folder is refused, so the test
        // is skipped.
        const QString besideProgram = QCoreApplication::applicationDirPath() + "/syrokot.html";
        if (QFileInfo::exists(besideProgram))
            QSKIP("a page lies beside the test program");
        QVERIFY(QDir().mkdir(besideProgram));
        // The folder is removed however the test ends.
        const auto removeMade = qScopeGuard([&] { QDir().rmdir(besideProgram); });
        QList<QUrl> opened;
        QVERIFY(clickTheLink(opened));
        // A folder is not a regular file, so the link opens nothing.
        QCOMPARE(opened, QList<QUrl>{});
    }

    void theOwnPageIsFoundWithTheInstalledDocs() {
        if (kHomePageUrl[0] != '\0')
            QSKIP("this build's link opens an address of its own");
        const QString programFolder = QCoreApplication::applicationDirPath();
        // The page's place is built from the program folder and kHomePageFromProgram, where the
        // dialog is expected to find it.
        const QString page = QDir::cleanPath(programFolder + '/' + kHomePageFromProgram + "/syrokot.html");
        const QString createdFrom = QDir::cleanPath(programFolder + "/../share");
        QVERIFY2(!QFileInfo::exists(createdFrom), qPrintable(createdFrom));  // the test's own, removed after it
        QVERIFY(QDir().mkpath(QFileInfo(page).path()));
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QList<QUrl> opened;
        const bool shown = clickTheLink(opened);
        // The folders are removed before the checks, so even a failed check leaves nothing behind
        // for later runs.
        QDir(createdFrom).removeRecursively();
        QVERIFY(shown);
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(page)});
    }

    // The order is speed, OK, exit key. Two back-tabs return to the speed, and coming back by the
    // keyboard leaves none of its text selected.
    void tabMovesThroughTheSettingsInOrder() {
        std::optional<core::GameSettings> edited;
        QVERIFY(open(core::GameSettings{}, edited, [&](const OpenDialog& d) {
            d.pages->setCurrentWidget(d.settingsPage);
            d.speedEdit->setFocus(Qt::MouseFocusReason);
            press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), d.okButton);
            press(Qt::Key_Tab);
            QVERIFY(d.exitKeyComboBox->hasFocus());
            press(Qt::Key_Backtab, Qt::ShiftModifier);
            press(Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY(d.speedEdit->hasFocus());
            QVERIFY(!d.speedEdit->hasSelectedText());  // entering the field selects nothing
            closeBox(d);
        }));
    }

    void layoutTextsAndFontsAsDescribed() {
        std::optional<core::GameSettings> edited;
        QVERIFY(open(core::GameSettings{}, edited, [&](const OpenDialog& d) {
            QCOMPARE(d.dialog->windowTitle(), QStringLiteral("Что это такое ?"));
            // The window the player sees has this one size and cannot be resized.
            QCOMPARE(d.dialog->size(), QSize(350, 220));
            QCOMPARE(d.dialog->minimumSize(), d.dialog->maximumSize());
            const Qt::WindowFlags flags = d.dialog->windowFlags();
            // The title bar asks for a close button and for none of the minimise, maximise or help
            // buttons.
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QVERIFY(!(flags &
                      (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint)));
            // Pixel (3, 3) lies outside the panel, where the olive background shows.
            QCOMPARE(d.dialog->grab().toImage().pixelColor(3, 3), kOlive);
            QCOMPARE(d.frame->frameShape(), QFrame::Panel);
            QCOMPARE(d.frame->frameShadow(), QFrame::Sunken);
            QCOMPARE(d.frame->lineWidth(), 1);

            const QStringList tabs = {QStringLiteral("Справка"), QStringLiteral("Настройки игры"),
                                      QStringLiteral("Авторы")};
            QCOMPARE(d.pages->count(), 3);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(d.pages->tabText(i), tabs[i]);
            QCOMPARE(d.pages->widget(0), d.rulesPage);
            QCOMPARE(d.pages->widget(1), d.settingsPage);
            QCOMPARE(d.pages->widget(2), d.creditsPage);

            // Control, the widget it sits on, text (null: not checked here), tooltip.
            struct Row {
                QWidget* widget;
                QWidget* parent;
                QString text;
                QString tip;
            };
            // Each row checks the control's direct parent, and its text where one is given. A null
            // QString skips the text check, while an empty one would require empty text.
            const Row rows[] = {
                {d.frame, d.dialog, {}, {}},
                {d.pages, d.frame, {}, {}},
                {d.rulesText, d.rulesPage, {}, {}},
                {d.speedGroup, d.settingsPage, QStringLiteral("Скорость:"), {}},
                {d.speedLabel, d.speedGroup, QStringLiteral("Установите скорость движения мышки"), {}},
                {d.speedEdit, d.speedGroup, QStringLiteral("30"),
                 QStringLiteral("Чем больше значение,тем медленнее бежит мышь")},
                {d.okButton, d.settingsPage, QStringLiteral("OK"), QStringLiteral("Принять настройки")},
                {d.exitGroup, d.settingsPage, QStringLiteral("Выход:"), {}},
                {d.exitKeyLabel, d.exitGroup, QStringLiteral("Выберите  клавишу для выхода из игры :"), {}},
                {d.exitKeyComboBox, d.exitGroup, QStringLiteral("Escape"),
                 QStringLiteral("Назначить клавишу для выхода из игры")},
                {d.firstAuthorLabel, d.creditsPage, QStringLiteral("Мышка Сырушка    г. Сыроград"), {}},
                {d.secondAuthorLabel, d.creditsPage, QStringLiteral("Котофей Дрёмыч     с. Тёплая Печка"), {}},
                {d.homePageLink, d.creditsPage, {}, {}},
                {d.firstAuthorImage, d.creditsPage, {}, {}},
                {d.secondAuthorImage, d.creditsPage, {}, {}},
            };
            // Holds the controls whose tooltips were checked; any other child with a tooltip fails
            // below.
            QSet<const QWidget*> withTips;
            for (const Row& row : rows) {
                const QString what = row.widget->objectName();
                QVERIFY2(row.widget->parentWidget() == row.parent, qPrintable(what));
                QString text;
                // The text is read according to the control's kind; a control of none of these
                // kinds keeps an empty text.
                if (auto* label = qobject_cast<QLabel*>(row.widget))
                    text = label->text();
                if (auto* box = qobject_cast<QGroupBox*>(row.widget))
                    text = box->title();
                if (auto* button = qobject_cast<QPushButton*>(row.widget))
                    text = button->text();
                if (auto* edit = qobject_cast<QLineEdit*>(row.widget))
                    text = edit->text();
                if (auto* combo = qobject_cast<QComboBox*>(row.widget))
                    text = combo->currentText();
                if (!row.text.isNull())
                    QVERIFY2(text == row.text, qPrintable(what + ": " + text));
                QVERIFY2(row.widget->toolTip() == row.tip, qPrintable(what));
                if (!row.tip.isEmpty())
                    withTips << row.widget;
            }
            for (const QWidget* child : d.dialog->findChildren<QWidget*>())
                QVERIFY2(child->toolTip().isEmpty() || withTips.contains(child),
                         qPrintable(child->metaObject()->className()));

            // Fonts: family, character height, bold, underlined, colour.
            struct FontRow {
                QWidget* widget;
                QString family;
                bool bold;
                bool underline;
                QColor colour;
            };
            // The plain controls use the application's normal text colour; the two names and the
            // link use navy.
            const QColor text = QApplication::palette().color(QPalette::WindowText);
            const FontRow fonts[] = {
                {d.dialog, QStringLiteral("MS Sans Serif"), false, false, text},
                {d.exitKeyLabel, QStringLiteral("MS Sans Serif"), false, false, text},
                {d.rulesText, QStringLiteral("MS Sans Serif"), false, false, text},
                {d.firstAuthorLabel, QStringLiteral("Bookman Old Style"), true, false, kNavy},
                {d.secondAuthorLabel, QStringLiteral("Bookman Old Style"), true, false, kNavy},
                {d.homePageLink, QStringLiteral("MS Sans Serif"), false, true, kNavy},
            };
            for (const FontRow& row : fonts) {
                const QFont font = row.widget->font();
                const QString what = row.widget->objectName() + QLatin1Char(' ') + font.toString();
                QVERIFY2(font.family() == row.family, qPrintable(what));
                // One family is expected at 11 pixels, the other at 13.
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
            // The rules hold exactly these nine lines, joined by newlines and with their blanks as
            // given; any wrapping is left to the widget's width.
            QCOMPARE(d.rulesText->toPlainText().split(QLatin1Char('\n')), rules);
            QVERIFY(d.rulesText->isReadOnly());
            QCOMPARE(d.rulesText->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            // The text area is painted in the tooltip background colour of the application
            // palette.
            QCOMPARE(d.rulesText->palette().color(QPalette::Base),
                     QApplication::palette().color(QPalette::ToolTipBase));
            // The rules page must be current for its scroll bars to be laid out and shown.
            d.pages->setCurrentWidget(d.rulesPage);
            QVERIFY(!d.rulesText->verticalScrollBar()->isVisible() && !d.rulesText->horizontalScrollBar()->isVisible());

            // The exit keys in list order, unsorted.
            QCOMPARE(d.exitKeyComboBox->count(), int(core::kExitKeys.size()));
            for (int i = 0; i < d.exitKeyComboBox->count(); ++i)
                QCOMPARE(d.exitKeyComboBox->itemText(i), QString::fromLatin1(core::kExitKeys[std::size_t(i)].name));
            QVERIFY(d.okButton->isDefault());
            QVERIFY(!d.okButton->icon().isNull());
            closeBox(d);
        }));
    }

    void everyControlIsWholeAndClearOfTheOthers() {
        std::optional<core::GameSettings> edited;
        QVERIFY(open(core::GameSettings{}, edited, [&](const OpenDialog& d) {
            // The sunken panel stands inside the dialog with the olive showing on all four sides,
            // and the pages fill the panel's inside.
            const QRect panel = d.frame->geometry();
            // The panel lies at least one pixel inside every edge. A pixel midway between each of
            // its sides and the dialog's edge must show olive.
            QVERIFY2(d.dialog->rect().adjusted(1, 1, -1, -1).contains(panel), qPrintable(describe(panel)));
            const QImage shot = d.dialog->grab().toImage();
            for (const QPoint at : {QPoint(panel.left() / 2, panel.center().y()),
                                    QPoint((panel.right() + d.dialog->width()) / 2, panel.center().y()),
                                    QPoint(panel.center().x(), panel.top() / 2),
                                    QPoint(panel.center().x(), (panel.bottom() + d.dialog->height()) / 2)})
                QVERIFY2(shot.pixelColor(at) == kOlive, qPrintable(QStringLiteral("%1, %2").arg(at.x()).arg(at.y())));
            // The pages fill exactly the inside of the panel's frame.
            QCOMPARE(d.pages->geometry(), d.frame->contentsRect());

            // Each control lies whole inside the page it sits on, or inside the line of its group's frame.
            for (QWidget* page : {d.rulesPage, d.settingsPage, d.creditsPage}) {
                // Each page is shown once, so the tab widget lays it out and gives it a size
                // before any geometry is compared.
                d.pages->setCurrentWidget(page);
                QVERIFY(!page->rect().isEmpty());
            }
            struct Placed {
                QWidget* widget;
                QRect room;
            };
            // Controls inside a group are measured against the inside of the group's frame line;
            // the rest are measured against their page.
            const Placed placed[] = {
                {d.rulesText, d.rulesPage->rect()},           {d.speedGroup, d.settingsPage->rect()},
                {d.exitGroup, d.settingsPage->rect()},        {d.okButton, d.settingsPage->rect()},
                {d.speedLabel, groupInside(d.speedGroup)},    {d.speedEdit, groupInside(d.speedGroup)},
                {d.exitKeyLabel, groupInside(d.exitGroup)},   {d.exitKeyComboBox, groupInside(d.exitGroup)},
                {d.secondAuthorLabel, d.creditsPage->rect()}, {d.homePageLink, d.creditsPage->rect()},
                {d.firstAuthorImage, d.creditsPage->rect()},  {d.secondAuthorImage, d.creditsPage->rect()},
            };
            for (const Placed& p : placed)
                QVERIFY2(p.room.contains(p.widget->geometry()),
                         qPrintable(p.widget->objectName() + describe(p.widget->geometry()) + " outside " +
                                    describe(p.room)));
            // A group's title stays clear: the fields keep below it, the labels' lines too.
            for (const auto& [group, label, field] :
                 {std::tuple{d.speedGroup, d.speedLabel, static_cast<QWidget*>(d.speedEdit)},
                  std::tuple{d.exitGroup, d.exitKeyLabel, static_cast<QWidget*>(d.exitKeyComboBox)}}) {
                // The title must not cover the group's field, nor its label's lines, although the
                // label's box may reach under the title.
                const QRect title = groupTitle(group);
                QVERIFY2(!title.intersects(field->geometry()), qPrintable(field->objectName()));
                QVERIFY2(!title.intersects(labelLines(label)),
                         qPrintable(label->objectName() + describe(labelLines(label))));
            }
            // The first name's label reaches above the page, but its two centred lines lie inside.
            QVERIFY2(d.creditsPage->rect().contains(labelLines(d.firstAuthorLabel)),
                     qPrintable(describe(labelLines(d.firstAuthorLabel))));

            // No two controls on one page or in one group overlap.
            const QList<QList<QWidget*>> neighbours = {
                {d.speedGroup, d.exitGroup, d.okButton},
                {d.speedLabel, d.speedEdit},
                {d.exitKeyLabel, d.exitKeyComboBox},
                {d.firstAuthorLabel, d.secondAuthorLabel, d.homePageLink, d.firstAuthorImage, d.secondAuthorImage},
            };
            // Only controls on one page or in one group are compared, pair by pair; pages and
            // groups have their own rows.
            for (const QList<QWidget*>& group : neighbours)
                for (qsizetype i = 0; i < group.size(); ++i)
                    for (qsizetype j = i + 1; j < group.size(); ++j)
                        QVERIFY2(!group[i]->geometry().intersects(group[j]->geometry()),
                                 qPrintable(group[i]->objectName() + " overlaps " + group[j]->objectName()));

            // The texts fit their controls.
            for (const QLabel* label : {d.speedLabel, d.exitKeyLabel, d.firstAuthorLabel, d.secondAuthorLabel}) {
                // Each label must wrap and fit its height, and every wrapped line must fit its
                // width.
                QVERIFY(label->wordWrap());
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->objectName()));
                for (const QString& line : wrappedLines(label->text(), label->font(), label->width()))
                    QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= label->width(), qPrintable(line));
            }
            // The link and the second name take just their lines' room, so that only the text
            // itself answers the pointer.
            QCOMPARE(d.homePageLink->size(), d.homePageLink->sizeHint());
            QCOMPARE(d.secondAuthorLabel->height(), d.secondAuthorLabel->heightForWidth(d.secondAuthorLabel->width()));
            {
                const QPushButton* ok = d.okButton;
                // The room for OK's text is the button's width minus the style's button margin on
                // both sides. Text and icon together must fit it, and the taller of the two must
                // fit the height with 4 pixels to spare.
                const int room = ok->width() - 2 * ok->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, ok);
                QVERIFY(ok->fontMetrics().horizontalAdvance(ok->text()) + ok->iconSize().width() <= room);
                QVERIFY(std::max(ok->fontMetrics().height(), ok->iconSize().height()) <= ok->height() - 4);
            }
            // The rules page is made current, so its viewport and scroll bar reflect the real
            // size.
            d.pages->setCurrentWidget(d.rulesPage);
            {
                // The rules show whole: nothing to scroll to, the last line's end inside the view.
                QPlainTextEdit* rules = d.rulesText;
                QCOMPARE(rules->verticalScrollBar()->maximum(), 0);
                QTextCursor end(rules->document());
                end.movePosition(QTextCursor::End);
                const QRect caret = rules->cursorRect(end);
                QVERIFY2(rules->viewport()->rect().contains(caret), qPrintable(describe(caret)));
            }
            // A line edit keeps 2 pixels clear on each side of its text.
            d.pages->setCurrentWidget(d.settingsPage);
            {
                const SpeedEdit* field = d.speedEdit;
                // For example, a field 60 wide with a 2-pixel frame and no right text margin
                // leaves 60 - 4 - 0 - 4 = 52 pixels for the widest speed.
                const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
                const int room = field->width() - 2 * frame - field->textMargins().right() - 4;
                QVERIFY(field->fontMetrics().horizontalAdvance(QString::number(core::kMaxMouseSpeed)) < room);
            }
            // Every exit key fits its field whole.
            const QLineEdit* exitField = d.exitKeyComboBox->lineEdit();
            // Every exit key name must fit the field whole, again with 2 pixels clear on each
            // side.
            for (const core::ExitKeyChoice& choice : core::kExitKeys)
                QVERIFY2(exitField->fontMetrics().horizontalAdvance(QString::fromLatin1(choice.name)) <
                             exitField->width() - 4,
                         choice.name);

            // The pictures sit at their own size, the hover pictures at the same.
            for (const CreditImage* image : {d.firstAuthorImage, d.secondAuthorImage}) {
                QVERIFY(image->picture() != nullptr);
                QCOMPARE(image->size(), image->picture()->size());
            }
            // The hover pictures are the same size as the normal ones, so swapping them never
            // moves the layout.
            QCOMPARE(pictures_.picture("M2").size(), pictures_.picture("M1").size());
            QCOMPARE(pictures_.picture("N2").size(), pictures_.picture("N1").size());
            closeBox(d);
        }));
    }

    void theNamesPutTheirTownsOnTheSecondLine() {
        std::optional<core::GameSettings> edited;
        QVERIFY(open(core::GameSettings{}, edited, [&](const OpenDialog& d) {
            // The first name has a run of four blanks between name and town, the second a run of
            // five.
            for (const auto& [label, blanks] : {std::pair{d.firstAuthorLabel, 4}, std::pair{d.secondAuthorLabel, 5}}) {
                const QString text = label->text();
                const QString run(blanks, QLatin1Char(' '));
                const qsizetype at = text.indexOf(run);
                // The run must occur once and end just before a non-blank, so text.left(at) is the
                // name and text.mid(at + blanks) the town.
                QVERIFY2(at > 0 && text.at(at + blanks) != QLatin1Char(' ') && text.count(run) == 1, qPrintable(text));
                const QStringList lines = wrappedLines(text, label->font(), label->width());
                // Wrapping at the label's width must break exactly at the run, with the name on
                // the first line and the town on the second.
                QCOMPARE(lines, (QStringList{text.left(at), text.mid(at + blanks)}));
                QVERIFY(label->wordWrap());
                QCOMPARE(label->alignment(), Qt::AlignCenter);
            }
            closeBox(d);
        }));
    }

    void thePageShipsBesideTheGame() {
        // SYROKOT_PAGE_PATH is set by the build and names the page that is shipped beside the
        // game.
        QFile page(QStringLiteral(SYROKOT_PAGE_PATH));
        QVERIFY2(page.open(QIODevice::ReadOnly), SYROKOT_PAGE_PATH);
        const QByteArray bytes = page.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The decoder flags any bytes that are not valid UTF-8.
        const QString text = utf8(bytes);
        QVERIFY(!utf8.hasError());
        QVERIFY(text.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        // The page must describe the word list, its marker, its encodings and the two names.
        for (const QString& must :
             {QStringLiteral("vocabulary.ini"), QStringLiteral("[Главное]"), QStringLiteral("Игра -Сырокот-"),
              QStringLiteral("syrokot-words check"), QStringLiteral("Windows-1251"), QStringLiteral("UTF-8"),
              QStringLiteral("Мышка Сырушка"), QStringLiteral("Котофей Дрёмыч")})
            QVERIFY2(text.contains(must), qPrintable(must));
        // The page must refer to nothing outside itself in any of these ways, matched without
        // regard to letter case.
        for (const char* outside : {"http:", "https:", "src=", "url(", "@import", "<link", "<script"})
            QVERIFY2(!text.contains(QLatin1String(outside), Qt::CaseInsensitive), outside);
    }

    // When stepping, text that is no integer counts as 1, and a step from outside 1 to 200 lands
    // on the nearest end. Leaving the field clamps its text the same way.
    void theSpeedFieldStepsWithinItsBounds_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("shown");
        QTest::newRow("up button") << "30"
                                   << "up button"
                                   << "31";
        QTest::newRow("up button at the top") << "200"
                                              << "up button"
                                              << "200";
        QTest::newRow("down button at the bottom") << "1"
                                                   << "down button"
                                                   << "1";
        QTest::newRow("down button from no integer") << "abc"
                                                     << "down button"
                                                     << "1";
        QTest::newRow("up key from no integer") << "abc"
                                                << "up key"
                                                << "2";
        QTest::newRow("up key from too much") << "500"
                                              << "up key"
                                              << "200";
        QTest::newRow("down key") << "45"
                                  << "down key"
                                  << "44";
        QTest::newRow("down key from below") << "-5"
                                             << "down key"
                                             << "1";
        QTest::newRow("focus out, too much") << "500"
                                             << "focus out"
                                             << "200";
        QTest::newRow("focus out, zero") << "0"
                                         << "focus out"
                                         << "1";
        QTest::newRow("focus out, no integer") << "1x"
                                               << "focus out"
                                               << "1";
        QTest::newRow("focus out, empty") << ""
                                          << "focus out"
                                          << "1";
        QTest::newRow("focus out, in range") << "45"
                                             << "focus out"
                                             << "45";
    }
    void theSpeedFieldStepsWithinItsBounds() {
        QFETCH(QString, start);
        QFETCH(QString, action);
        QFETCH(QString, shown);
        // A field before the speed field gives Shift+Tab somewhere to go, so "focus out" really
        // leaves the speed field.
        QWidget window;
        auto* before = new QLineEdit(&window);
        auto* field = new SpeedEdit(&window);
        before->setGeometry(0, 0, 60, 22);
        field->setGeometry(0, 30, 60, 22);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus(Qt::MouseFocusReason);
        // The text is set directly, so the field can start from any text, in range or not.
        field->setText(start);
        QToolButton* up = nullptr;
        QToolButton* down = nullptr;
        // The step buttons are the field's tool buttons, told apart by their arrows; any button
        // that is not an up arrow is taken as the down one.
        for (QToolButton* button : field->findChildren<QToolButton*>())
            (button->arrowType() == Qt::UpArrow ? up : down) = button;
        QVERIFY(up && down && up->isVisible() && down->isVisible());
        QVERIFY(field->rect().contains(up->geometry()) && field->rect().contains(down->geometry()));
        QVERIFY(!up->geometry().intersects(down->geometry()));
        // The up button takes no focus, so clicking it leaves the focus in the field, as the last
        // check requires.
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
        // The field's value must agree with the text it shows.
        QCOMPARE(field->value(), shown.toInt());
        QVERIFY(action == "focus out" ? before->hasFocus() : field->hasFocus());
    }
};

// A QApplication is needed for widgets, so the test object runs under qExec here.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    SettingsDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SettingsDialogTest.moc"
