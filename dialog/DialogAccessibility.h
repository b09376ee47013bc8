// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader is told of the dialog's own fields: the speed field is a spin box with
// its value and bounds, the credits' link a link with an action that follows it.

// Makes the dialog's fields known to Qt's accessibility; once is enough, more does no harm.
void installDialogAccessibility();
