// SPDX-FileCopyrightText: 2026 The Syrokot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// At the game's own size the window shows and plays a round without opening a single font file:
// its captions come from the glyphs rendered at build time, and the text stack stays unloaded
// until a dialog needs it. A test executable of its own, so that no other test has drawn text.

#include <QFile>
#include <QPainter>
#include <QtTest>
#include <algorithm>

#include "art/Fonts.h"
#include "tests/window/WindowFixture.h"

namespace {

// The font files this process has mapped, as the font engine maps each font it renders from.
QStringList mappedFontFiles() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("(cannot read the process's mappings)")};
    QStringList fonts;
    static const QStringList kFontEndings{".ttf", ".otf", ".ttc", ".pfb", ".pfa", ".t1", ".woff", ".woff2"};
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (!line.contains('/'))
            continue;  // anonymous memory, the heap, the stack
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        const auto isFont = [&](const QString& ending) { return path.endsWith(ending, Qt::CaseInsensitive); };
        if (std::any_of(kFontEndings.begin(), kFontEndings.end(), isFont) && !fonts.contains(path))
            fonts << path;
    }
    return fonts;
}

}  // namespace

class OwnSizeCaptionsTest : public QObject {
    Q_OBJECT

private slots:
    // As the game starts: only the window's substitutions, which look nothing up.
    void initTestCase() { art::installWindowFontSubstitutions(); }

    void aRoundIsPlayedWithoutAFont() {
        WindowFixture game("КОТ");
        QSignalSpy painted(game.window.get(), &MainWindow::firstFramePainted);
        game.window->show();
        QVERIFY(painted.wait());
        // A miss greys its key, a hit shows its letter, and a new word resets every key.
        game.click("Я");
        game.click("О");
        game.parts->newWordButton->click();
        QTest::mouseMove(game.parts->newWordButton);
        game.window->repaint();
        QCOMPARE(mappedFontFiles(), QStringList());

        // Which this check would see: any text Qt draws maps its font.
        QImage canvas(40, 20, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&canvas);
        painter.setFont(game.parts->wordLabel->font());
        painter.drawText(2, 16, QStringLiteral("КОТ"));
        QVERIFY(!mappedFontFiles().isEmpty());
    }
};

QTEST_MAIN(OwnSizeCaptionsTest)
#include "OwnSizeCaptionsTest.moc"
