// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The word label's font, measured by Qt as the game's window lays the word out.

#include <QFontMetricsF>
#include <QGuiApplication>
#include <memory>
#include <string_view>

namespace tools {

class WordLabelFont {
public:
    // Starts the Qt application that measuring needs, unless one runs. The tool shows nothing,
    // so it needs no display: Qt's offscreen platform serves unless QT_QPA_PLATFORM names one.
    WordLabelFont();

    // The width in pixels of a line of Windows-1251 text in the label's font.
    double widthOf(std::string_view cp1251) const;

private:
    std::unique_ptr<QGuiApplication> application_;
    std::unique_ptr<QFontMetricsF> metrics_;  // made once the application runs
};

}  // namespace tools
