// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The settings and information dialog opened by the main window's "?" button.

#include <QDialog>
#include <QIcon>
#include <QImage>
#include <functional>

#include "core/Settings.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class CreditImage;
class ExitKeyComboBox;
class HomePageLink;
class SpeedEdit;

namespace art {
class Pictures;
}

// The dialog: rules, the two settings with the OK button, and the credits. Its controls belong to
// it through their parents and are named for what they are (speedEdit, okButton, ...).
class SettingsDialog final : public QDialog {
    Q_OBJECT

public:
    using Accepted = std::function<void(const core::GameSettings& edited)>;

    // What the "?" button does: builds the dialog centred over mainWindow, fills it from settings
    // and opens it modally, returning at once. OK passes the edited settings to accepted: the
    // speed field's value, the exit-key field's text and the key of the list item last chosen
    // (none chosen: settings.exitKey); any other way of closing passes nothing. Once closed the
    // dialog is destroyed and its memory given back to the system. The credit pictures come
    // from pictures, which must outlive the dialog; throws art::ResourceError when one is missing.
    // okIcon is the OK button's icon, one the window keeps for all its boxes and every opening
    // (Qt's pixmap cache keeps what an icon has drawn by the icon); none: the style's own.
    static SettingsDialog* openOver(QWidget* mainWindow, const core::GameSettings& settings, art::Pictures& pictures,
                                    const Accepted& accepted, const QIcon& okIcon = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Opens the link's caption with the desktop's default handler; a failure shows nothing.
    void showHomePage();
    // The bare credits page: all three labels navy, the pictures back to "M1" and "N1".
    void showNormalLook();
    // Hover looks of the three labels: hand pointer and their own colour, the name's second picture.
    void showHomePageHover();
    void showSecondAuthorHover();
    void showFirstAuthorHover();

    // Builds the dialog on the credits page with the normal pictures "M1" and "N1".
    SettingsDialog(QWidget* owner, art::Pictures& pictures, const QIcon& okIcon);
    // A credit picture in the rendering that suits the screen.
    const QImage& creditPicture(const char* name) const;
    // The settings as the fields show them; unchosen, the exit key stays keptKey.
    core::GameSettings editedSettings(core::ExitKey keptKey) const;

    art::Pictures& pictures_;
    QFrame* const frame_;
    QTabWidget* const pages_;
    QWidget* const rulesPage_;     // "Справка"
    QWidget* const settingsPage_;  // "Настройки игры"
    QWidget* const creditsPage_;   // "Авторы"
    QGroupBox* const speedGroup_;
    SpeedEdit* const speedEdit_;
    QPushButton* const okButton_;
    QLabel* const speedLabel_;
    QLabel* const firstAuthorLabel_;
    QLabel* const secondAuthorLabel_;
    HomePageLink* const homePageLink_;
    QPlainTextEdit* const rulesText_;
    CreditImage* const firstAuthorImage_;
    CreditImage* const secondAuthorImage_;
    QGroupBox* const exitGroup_;
    QLabel* const exitKeyLabel_;
    ExitKeyComboBox* const exitKeyComboBox_;
};
