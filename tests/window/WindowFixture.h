#pragma once
// A main window over a word list of the test's own, with the pauses and boxes recorded.

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "MessageBoxes.h"
#include "Pause.h"
#include "Random.h"
#include "Text.h"
#include "Unit1.h"

// Plays back scripted draws, then zeros.
class ScriptedRandom final : public core::RandomSource {
public:
    void Push(std::initializer_list<int> values) { values_.insert(values_.end(), values); }
    int next() override {
        if (values_.empty()) return 0;
        const int value = values_.front();
        values_.pop_front();
        return value;
    }

private:
    std::deque<int> values_;
};

// What the screen shows during one pause.
struct PauseShot {
    int mouseFrame, mouseLeft, mouseTop, catFrame, cheeseFrame, ms;
    bool operator==(const PauseShot&) const = default;
};

// One box as it opened.
struct BoxShot {
    QString caption, text;
    QPoint pos;
    QMessageBox::Icon icon;
    int mouseFrame, mouseLeft, catFrame, cheeseFrame;
};

// Writes a word list in Windows-1251: the marker, then each section filled with its words on keys
// 1, 2, ... (a word list given in UTF-8 here for readability).
inline void WriteWordList(const QString& path, const std::vector<std::pair<int, std::vector<std::string>>>& sections,
                          bool marker = true) {
    std::string text;
    if (marker) text += core::utf8ToCp1251("[Главное]\nИгра -Сырокот-=\n");
    for (const auto& [section, words] : sections) {
        text += "[" + std::to_string(section) + "]\n";
        for (std::size_t k = 0; k < words.size(); ++k)
            text += std::to_string(k + 1) + "=" + core::utf8ToCp1251(words[k]) + "\n";
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text.data(), static_cast<qint64>(text.size()));
}

inline std::vector<std::string> Fifty(const std::string& word) { return std::vector<std::string>(50, word); }

class WindowFixture {
public:
    // A word list whose section 1 holds `first` fifty times and sections 2..30 `next`.
    WindowFixture(const std::string& first, const std::string& next = "ДОМ") {
        std::vector<std::pair<int, std::vector<std::string>>> sections{{1, Fifty(first)}};
        for (int s = 2; s <= 30; ++s) sections.push_back({s, Fifty(next)});
        WriteWordList(dir.filePath("vocabulary.ini"), sections);
        VocabularyPath = dir.filePath("vocabulary.ini").toStdString();
        CurrentRound = core::Round{};  // as at the start of a run
        window::SetPauseFunction([this](int ms) { pauses.push_back(Shot(ms)); });
        window::SetBoxObserver([this](QMessageBox& box) {
            boxes.push_back({box.windowTitle(), box.text(), box.pos(), box.icon(), Mus->ShownFrame(), Mus->x(),
                             Cat->ShownFrame(), Cheeze->ShownFrame()});
            QTimer::singleShot(boxOpenMs, &box, &QMessageBox::accept);
        });
        form = std::make_unique<TForm1>(random);
        form->FormCreate();
    }
    ~WindowFixture() {
        form.reset();
        window::SetPauseFunction({});
        window::SetBoxObserver({});
    }

    PauseShot Shot(int ms) const {
        return {Mus->ShownFrame(), Mus->x(), Mus->y(), Cat->ShownFrame(), Cheeze->ShownFrame(), ms};
    }
    // Clicks the letter button with this caption (UTF-8).
    void Click(const char* letter) {
        for (QToolButton* button : form->SpeedButtons)
            if (button->text() == QString::fromUtf8(letter)) {
                button->click();
                return;
            }
    }
    QString Label() const { return form->Label1->text(); }

    QTemporaryDir dir;
    ScriptedRandom random;
    std::vector<PauseShot> pauses;
    std::vector<BoxShot> boxes;
    int boxOpenMs = 0;  // how long each box stays open, while its event loop runs
    std::unique_ptr<TForm1> form;
};
