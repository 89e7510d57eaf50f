#include "play/SavedGame.h"

#include <charconv>

namespace zimora {

namespace {

constexpr std::string_view kVersionKey = "Version";

// A decimal integer with an optional minus sign and nothing else.
bool ParseInteger(std::string_view text, std::int64_t& value) {
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

SavedGame::SavedGame() {
    Write(kVersionKey, kVersion);
}

Result<SavedGame> SavedGame::Parse(std::string_view text) {
    Result<ProfileFile> file = ProfileFile::Parse({}, text);
    if (!file)
        return Result<SavedGame>::Failure(file.error());
    if (!file->SectionExists(kSection))
        return Result<SavedGame>::Failure("it is not a saved game.");
    const std::optional<std::string_view> version = file->Value(kSection, kVersionKey);
    std::int64_t number = 0;
    if (!version || !ParseInteger(*version, number) || number != kVersion)
        return Result<SavedGame>::Failure("it was saved by another version of Zimora.");
    return SavedGame(std::move(file).value());
}

void SavedGame::Write(std::string_view key, std::int64_t value) {
    file_.WriteString(kSection, key, std::to_string(value));
}

void SavedGame::WriteText(std::string_view key, std::string_view text) {
    file_.WriteString(kSection, key, text);
}

void SavedGame::WriteList(std::string_view key, std::span<const std::int32_t> values) {
    std::string text;
    for (const std::int32_t value : values) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(value);
    }
    file_.WriteString(kSection, key, text);
}

std::int64_t SavedGameReader::Read(std::string_view key, std::int64_t low, std::int64_t high) {
    const std::optional<std::string_view> text = file_.Value(SavedGame::kSection, key);
    std::int64_t value = 0;
    if (!text)
        Fault(std::string(key) + " is missing.");
    else if (!ParseInteger(*text, value) || value < low || value > high)
        Fault(std::string(key) + " is out of range.");
    else
        return value;
    return low;
}

std::string SavedGameReader::ReadText(std::string_view key, std::size_t most) {
    const std::optional<std::string_view> text = file_.Value(SavedGame::kSection, key);
    if (!text)
        Fault(std::string(key) + " is missing.");
    else if (text->size() > most)
        Fault(std::string(key) + " is too long.");
    else
        return std::string(*text);
    return {};
}

std::vector<std::int32_t> SavedGameReader::ReadList(std::string_view key, std::size_t most,
                                                    std::int32_t low, std::int32_t high,
                                                    std::size_t group) {
    const std::optional<std::string_view> text = file_.Value(SavedGame::kSection, key);
    if (!text) {
        Fault(std::string(key) + " is missing.");
        return {};
    }
    std::vector<std::int32_t> values;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        const std::string_view word = rest.substr(0, blank);
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
        std::int64_t value = 0;
        if (values.size() >= most || !ParseInteger(word, value) || value < low || value > high) {
            Fault(std::string(key) + " is out of range.");
            return {};
        }
        values.push_back(static_cast<std::int32_t>(value));
    }
    if (values.size() % group != 0) {
        Fault(std::string(key) + " is cut short.");
        return {};
    }
    return values;
}

std::vector<std::int32_t> SavedGameReader::ReadExactly(std::string_view key, std::size_t count,
                                                       std::int32_t low, std::int32_t high) {
    std::vector<std::int32_t> values = ReadList(key, count, low, high);
    if (Ok() && values.size() != count)
        Fault(std::string(key) + " is cut short.");
    if (!Ok())
        values.assign(count, 0);
    return values;
}

void SavedGameReader::Fault(std::string reason) {
    if (fault_.empty())
        fault_ = std::move(reason);
}

} // namespace zimora
