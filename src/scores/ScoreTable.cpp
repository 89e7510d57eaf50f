#include "scores/ScoreTable.h"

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

} // namespace

ScoreEntry::ScoreEntry(std::string_view text) {
    if (text.size() == static_cast<std::size_t>(kLength) && text[0] != '\0')
        std::copy(text.begin(), text.end(), text_.begin());
}

ScoreEntry ScoreEntry::Make(std::string_view name, int result, int malus) {
    char buffer[kLength + 8];
    std::snprintf(buffer, sizeof buffer, "%-8.8s %4d %4d", std::string(name.substr(0, 8)).c_str(),
                  std::clamp(result, 0, 9999), std::clamp(malus, 0, 9999));
    return ScoreEntry(std::string_view(buffer, kLength));
}

ScoreEntry ScoreEntry::Placeholder(int column, int rank) {
    return Make("---", PlaceholderResult(column, rank), 0);
}

int ScoreEntry::Result() const {
    return ReadField(Text(), 9);
}
int ScoreEntry::Malus() const {
    return ReadField(Text(), 14);
}

void ScoreEntry::SetName(std::string_view name) {
    if (Empty())
        return;
    for (int i = 0; i < 8; ++i)
        text_[i] = i < static_cast<int>(name.size()) ? name[i] : ' ';
}

int PlaceholderResult(int column, int rank) {
    return column == kClicksColumn ? rank * 20 : rank * 60 + 240;
}

} // namespace zimora
