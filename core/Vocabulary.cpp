#include "Vocabulary.h"

#include <sys/stat.h>

#include <vector>

namespace core {
namespace {

// Draws are non-negative, but a reduction must not turn a stray negative into a bad key.
int Reduce(int value, int modulus) {
    const int r = value % modulus;
    return r < 0 ? r + modulus : r;
}

std::vector<std::string> WordsOf(const IniFile& file, int section) {
    std::vector<std::string> words;
    const std::string name = std::to_string(section);
    for (int key = 1; key <= kWordsPerSection; ++key) {
        std::string word = file.ReadString(name, std::to_string(key));
        if (!word.empty())
            words.push_back(std::move(word));
    }
    return words;
}

}  // namespace

std::string MakeVocabularyPath(const std::string& programDir) {
    if (programDir.empty() || programDir.back() == '/')
        return programDir + kVocabularyFileName;
    return programDir + '/' + kVocabularyFileName;
}

bool MarkerCheck(const IniFile& file) {
    for (const std::string& key : file.ReadKeys(kMarkerSection))
        if (NamesEqual(key, kMarkerKey))
            return true;
    return false;
}

std::string FirstWord(const IniFile& file, int r) {
    return file.ReadString("1", std::to_string(Reduce(r, kWordsPerSection) + 1));
}

std::string PickNewWord(const IniFile& file, int s, RandomSource& rng) {
    const std::string section = std::to_string(Reduce(s, kWordSections) + 1);
    int count = 0;
    for (int n = 1; n <= kWordsPerSection; ++n)
        if (!file.ReadString(section, std::to_string(n)).empty())
            ++count;
    const int k = count > 0 ? Reduce(rng.Next(), count) : 0;
    return file.ReadString(section, std::to_string(k + 1));
}

std::string FallbackWord(const IniFile& file, int section, RandomSource& rng) {
    const int first = Reduce(section - 1, kWordSections);
    for (int i = 0; i < kWordSections; ++i) {
        const std::vector<std::string> words = WordsOf(file, (first + i) % kWordSections + 1);
        if (!words.empty())
            return words[static_cast<std::size_t>(Reduce(rng.Next(), static_cast<int>(words.size())))];
    }
    return {};
}

FirstWordResult DrawFirstWord(const std::string& path, RandomSource& rng) {
    const int r = rng.Next();
    FirstWordResult result;
    if (!FileExists(path)) {
        result.status = FirstWordResult::Status::FileMissing;
        return result;
    }
    const std::optional<IniFile> file = IniFile::Load(path);
    if (!file || !MarkerCheck(*file)) {
        result.status = FirstWordResult::Status::MarkerMissing;
        return result;
    }
    result.word = FirstWord(*file, r);
    if (result.word.empty())
        result.word = FallbackWord(*file, 1, rng);
    result.status = result.word.empty() ? FirstWordResult::Status::NoWords
                                        : FirstWordResult::Status::Ok;
    return result;
}

std::optional<std::string> DrawNewWord(const std::string& path, int s, RandomSource& rng) {
    const std::optional<IniFile> file = IniFile::Load(path);
    if (!file)
        return std::nullopt;
    std::string word = PickNewWord(*file, s, rng);
    if (word.empty())
        word = FallbackWord(*file, Reduce(s, kWordSections) + 1, rng);
    if (word.empty())
        return std::nullopt;
    return word;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace core
