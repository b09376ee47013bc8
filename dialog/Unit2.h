#pragma once
// The settings and information dialog opened by the main window's "?" button.

#include <QDialog>
#include <QPointer>

#include "Settings.h"

class TFormSet;

// The dialog while it is open; null while it is closed.
extern QPointer<TFormSet> FormSet;

// What the "?" button does: builds the dialog centred over mainWindow, fills it from settings,
// runs it modally, applies it on OK, destroys it and gives memory back to the system.
void AboutClick(QWidget* mainWindow, core::GameSettings& settings);

// Sets settings.ExitKeyCode from the list item chosen in FormSet's exit-key field (none: unchanged).
void ApplyExitKeyChoice(core::GameSettings& settings);
