#include "scores/ScoreTable.h"

#include "platform/ProfileFile.h"
#include "platform/Utf8Text.h"
#include "scores/TimeText.h"

#include <algorithm>
#include <cstdio>

namespace zimora {

namespace {

// A right-aligned number field of positions [first, first + 4): blanks, then digits only.
int ReadField(std::string_view text, std::size_t first) {
    if (text.size() < first + 4)
        return -1;
    const std::string_view field = text.substr(first, 4);
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ')
        ++i;
    if (i == field.size())
        return -1;
    int value = 0;
    for (; i < field.size(); ++i) {
        if (field[i] < '0' || field[i] > '9')
            return -1;
        value = value * 10 + (field[i] - '0');
    }
    return value;
}

// A name cut to 8 characters and filled with blanks. A name that is not valid UTF-8 (one of an
// older settings file) is read as Windows-1252 first.
std::string PaddedName(std::string_view name) {
    std::string text = AsUtf8(name);
    text.resize(Utf8Prefix(text, ScoreEntry::kNameLength));
    text.append(ScoreEntry::kNameLength - Utf8Length(text), ' ');
    return text;
}

} // namespace

ScoreEntry::ScoreEntry(std::string_view text) {
    if (text.empty() || text[0] == '\0' || text.size() > text_.size() || !IsValidUtf8(text) ||
        Utf8Length(text) != static_cast<std::size_t>(kLength))
        return;
    std::copy(text.begin(), text.end(), text_.begin());
    size_ = static_cast<std::uint8_t>(text.size());
    nameSize_ = static_cast<std::uint8_t>(Utf8Prefix(text, kNameLength));
}

ScoreEntry ScoreEntry::Make(std::string_view name, int result, int malus) {
    char fields[24];
    std::snprintf(fields, sizeof fields, " %4d %4d", std::clamp(result, 0, 9999),
                  std::clamp(malus, 0, 9999));
    return ScoreEntry(PaddedName(name) + fields);
}

ScoreEntry ScoreEntry::Placeholder(ScoreFormat format, int rank) {
    return Make("---", PlaceholderResult(format, rank), 0);
}

int ScoreEntry::Result() const {
    return ReadField(Fields(), 1);
}
int ScoreEntry::Malus() const {
    return ReadField(Fields(), 6);
}

void ScoreEntry::SetName(std::string_view name) {
    if (Empty())
        return;
    *this = ScoreEntry(PaddedName(name) + std::string(Fields()));
}

int PlaceholderResult(ScoreFormat format, int rank) {
    return format == ScoreFormat::TilesLeft ? rank * 20 : rank * 60 + 240;
}

namespace {

constexpr int kLayoutColumns = 99;

int LayoutColumns(const std::vector<std::string>& layoutNames) {
    return std::min(static_cast<int>(layoutNames.size()), kLayoutColumns);
}

std::string RankKey(int rank) {
    return "Rank" + std::to_string(rank);
}

std::string WithoutBlanks(const std::string& name) {
    std::string section = name;
    section.erase(std::remove(section.begin(), section.end(), ' '), section.end());
    return section;
}

// An entry as the score file holds it. The reader drops leading blanks, so a name that began
// with blanks comes back short; hyphens in front put its fields back in place. The fields sit at
// fixed positions, so a longer text is read by its first 18 characters. A text whose number
// fields are not numbers (a hand-edited file) counts as the placeholder of its rank, and its
// place is added to `unread`. A text that is not UTF-8 was written by an older version in
// Windows-1252 and is read as such.
ScoreEntry ReadEntry(const ProfileFile& file, const std::string& section, ScoreFormat format,
                     int rank, std::vector<std::string>& unread) {
    const ScoreEntry placeholder = ScoreEntry::Placeholder(format, rank);
    if (section.empty())
        return placeholder;
    std::string text = AsUtf8(file.ReadString(section, RankKey(rank), placeholder.Text()));
    const std::size_t length = Utf8Length(text);
    if (length < static_cast<std::size_t>(ScoreEntry::kLength))
        text = std::string(ScoreEntry::kLength - length, '-') + text;
    const ScoreEntry entry(std::string_view(text).substr(0, Utf8Prefix(text, ScoreEntry::kLength)));
    if (entry.WellFormed())
        return entry;
    unread.push_back(section + " " + RankKey(rank));
    return placeholder;
}

} // namespace

const GameScoreTable* ScoreTable::GameTable(int column) const {
    for (const GameScoreTable& table : gameTables_)
        if (table.column == column)
            return &table;
    return nullptr;
}

ScoreFormat ScoreTable::Format(int column) const {
    const GameScoreTable* table = GameTable(column);
    return table != nullptr ? table->format : ScoreFormat::Time;
}

std::string ScoreTable::Section(int column, const std::vector<std::string>& layoutNames) const {
    if (column >= 1 && column <= LayoutColumns(layoutNames))
        return WithoutBlanks(layoutNames[column - 1]);
    const GameScoreTable* table = GameTable(column);
    return table != nullptr ? table->section : std::string();
}

std::vector<std::string> ScoreTable::Load(const ProfileFile& file,
                                          const std::vector<std::string>& layoutNames) {
    std::vector<std::string> unread;
    for (int column = 1; column <= LayoutColumns(layoutNames); ++column) {
        const std::vector<std::string> more = LoadColumn(file, column, layoutNames[column - 1]);
        unread.insert(unread.end(), more.begin(), more.end());
    }
    for (const GameScoreTable& table : gameTables_)
        for (int rank = 1; rank <= kRanks; ++rank)
            entries_[rank][table.column] =
                ReadEntry(file, table.section, table.format, rank, unread);
    return unread;
}

std::vector<std::string> ScoreTable::LoadColumn(const ProfileFile& file, int column,
                                                const std::string& listName) {
    std::vector<std::string> unread;
    if (column < 1 || column > kLayoutColumns)
        return unread;
    const std::string section = WithoutBlanks(listName);
    for (int rank = 1; rank <= kRanks; ++rank)
        entries_[rank][column] = ReadEntry(file, section, ScoreFormat::Time, rank, unread);
    return unread;
}

void ScoreTable::Save(ProfileFile& file, const std::vector<std::string>& layoutNames) const {
    // Leading blanks are written as the hyphens that reading them back would give, so that a
    // file loaded and saved again keeps every byte.
    const auto writeColumn = [&](int column, const std::string& section) {
        for (int rank = 1; rank <= kRanks; ++rank) {
            const ScoreEntry& entry = entries_[rank][column];
            std::string text(entry.Empty() ? ScoreEntry::Placeholder(Format(column), rank).Text()
                                           : entry.Text());
            for (std::size_t i = 0; i < text.size() && text[i] == ' '; ++i)
                text[i] = '-';
            file.WriteString(section, RankKey(rank), text);
        }
    };
    for (int column = 1; column <= LayoutColumns(layoutNames); ++column) {
        const std::string section = WithoutBlanks(layoutNames[column - 1]);
        if (section.empty())
            continue;
        bool played = false;
        for (int rank = 1; rank <= kRanks; ++rank)
            played = played || entries_[rank][column].Text().find("--- ") == std::string_view::npos;
        if (played)
            writeColumn(column, section);
        else
            file.EraseSection(section);
    }
    for (const GameScoreTable& table : gameTables_)
        writeColumn(table.column, table.section);
}

int ScoreTable::ResultOf(int column, int rank) const {
    const int result = entries_[rank][column].Result();
    return result >= 0 ? result : PlaceholderResult(Format(column), rank);
}

bool ScoreTable::Qualifies(int column, int total) const {
    if (column < 1 || column >= kScoreColumns)
        return false;
    return total < ResultOf(column, kRanks);
}

int ScoreTable::AddHall(int column, int total, int malus, std::string_view playerName) {
    if (column < 1 || column >= kScoreColumns)
        return 0;
    int a = 0;
    for (int rank = kRanks; rank >= 1; --rank)
        if (ResultOf(column, rank) >= total)
            a = rank;
    if (a == 0)
        return 0; // worse than every entry: no room
    if (ResultOf(column, a) == total) {
        const int storedMalus = entries_[a][column].Malus();
        if (storedMalus < 0 || storedMalus <= malus) {
            if (a == kRanks)
                return 0;
            ++a;
        }
    }
    for (int rank = kRanks; rank > a; --rank)
        entries_[rank][column] = entries_[rank - 1][column];
    entries_[a][column] = ScoreEntry::Make(playerName, total, malus);
    return a;
}

void ScoreTable::SetName(int column, int rank, std::string_view typedName) {
    if (column < 1 || column >= kScoreColumns || rank < 1 || rank > kRanks)
        return;
    std::string name(typedName.empty() ? std::string_view("-") : typedName);
    if (name.front() == ' ')
        name.front() = '-';
    entries_[rank][column].SetName(name);
}

void ScoreTable::Reset(int column) {
    if (column < 1 || column >= kScoreColumns)
        return;
    for (int rank = 1; rank <= kRanks; ++rank)
        entries_[rank][column] = ScoreEntry::Placeholder(Format(column), rank);
}

int ScoreTable::ChooserColumn(int item, int layoutCount) const {
    const int layouts = std::min(layoutCount, kLayoutColumns);
    if (item < 0)
        return 0;
    if (item < layouts)
        return item + 1;
    const int other = item - layouts;
    return other < static_cast<int>(gameTables_.size()) ? gameTables_[other].column : 0;
}

int ScoreTable::ChooserItem(int column, int layoutCount) const {
    const int layouts = std::min(layoutCount, kLayoutColumns);
    if (column >= 1 && column <= layouts)
        return column - 1;
    for (std::size_t i = 0; i < gameTables_.size(); ++i)
        if (gameTables_[i].column == column)
            return layouts + static_cast<int>(i);
    return -1;
}

std::vector<Message>
ScoreTable::ChooserCaptions(const std::vector<std::string>& layoutNames) const {
    std::vector<Message> captions;
    for (int column = 1; column <= LayoutColumns(layoutNames); ++column)
        captions.push_back(
            Message(ZIMORA_TEXT("Window", "%1 Layout")).With(layoutNames[column - 1]));
    for (const GameScoreTable& table : gameTables_)
        captions.emplace_back(table.chooserCaption);
    return captions;
}

std::string ScoreTable::ScoreText(int column, int value) const {
    if (Format(column) == ScoreFormat::TilesLeft)
        return std::to_string(value);
    char buffer[16];
    return std::string(TimeText(value, buffer));
}

} // namespace zimora
