// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/WordLabelFont.h"

#include <QString>
#include <cstdio>

#include "art/Faces.h"
#include "art/Fonts.h"
#include "core/Text.h"

namespace tools {

namespace {

// Qt sees only the program's name, as it does in the game.
int gArgc = 1;
char gName[] = "syrokot-words";
char* gArgv[] = {gName, nullptr};

// The tool's stderr tells what is wrong with a list or a command; Qt's notes on its platform (such
// as a runtime folder it had to choose) are none of that. A fatal one still ends the tool.
void fatalOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg)
        std::fprintf(stderr, "syrokot-words: cannot measure the word label's font: %s\n", qPrintable(message));
}

}  // namespace

WordLabelFont::WordLabelFont() {
    if (!QCoreApplication::instance()) {
        qInstallMessageHandler(fatalOnly);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QGuiApplication>(gArgc, gArgv);
    }
    art::installWindowFontSubstitutions();
    metrics_ = std::make_unique<QFontMetricsF>(art::fontOf(art::Face::Word));
}

double WordLabelFont::widthOf(std::string_view cp1251) const {
    return metrics_->horizontalAdvance(QString::fromStdString(core::cp1251ToUtf8(cp1251)));
}

}  // namespace tools
