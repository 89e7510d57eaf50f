#pragma once

#include "platform/TranslatableText.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zimora {

class ProfileFile;

// Hall of Fame columns: 1..99 the layouts in the order of the layout list, then the tables of
// the other games at the fixed numbers their games give them. A column is the stable key of a
// table; its section in Hallfame.ini is derived from it (a layout's list name with every blank
// removed, or the section the game names).
inline constexpr int kFirstGameColumn = 100; // the columns of layouts lie below
inline constexpr int kScoreColumns = 121;    // 0..120; 0 and the numbers naming no table stay empty
inline constexpr int kRanks = 10;

// What a table counts: seconds, the less the better, shown as mm:ss; or tiles left at the end.
enum class ScoreFormat : std::uint8_t { Time, TilesLeft };

// The table of a game that is not played on the layouts, as its game describes it.
struct GameScoreTable {
    int column; // kFirstGameColumn .. kScoreColumns - 1
    const char* section;
    const char* chooserCaption;
    ScoreFormat format;
};

// One entry of a table, 18 characters of UTF-8 text (a character being a code point, so a name
// in any script keeps its fixed positions and is never cut inside a character):
//   1-8   the player name, cut to 8 and filled with blanks
//   9     a blank
//   10-13 the result (total seconds, or tiles left for Clicks), right-aligned
//   14    a blank
//   15-18 the malus seconds of that result, right-aligned
// A placeholder reads "---" with the rank's default result and a zero malus.
class ScoreEntry {
  public:
    static constexpr int kLength = 18;
    static constexpr int kNameLength = 8;

    ScoreEntry() = default;
    // Takes valid UTF-8 of exactly 18 characters; anything else makes an empty entry.
    explicit ScoreEntry(std::string_view text);

    static ScoreEntry Make(std::string_view name, int result, int malus);
    static ScoreEntry Placeholder(ScoreFormat format, int rank);

    bool Empty() const { return size_ == 0; }
    std::string_view Text() const { return std::string_view(text_.data(), size_); }
    std::string_view Name() const { return Text().substr(0, nameSize_); }
    // The numbers in positions 10-13 and 15-18; -1 when the field holds no number.
    int Result() const;
    int Malus() const;
    // Both number fields hold numbers.
    bool WellFormed() const { return !Empty() && Result() >= 0 && Malus() >= 0; }

    // Cuts `name` (UTF-8) to 8 characters and fills it with blanks.
    void SetName(std::string_view name);

    friend bool operator==(const ScoreEntry& a, const ScoreEntry& b) {
        return a.Text() == b.Text();
    }

  private:
    std::string_view Fields() const { return Text().substr(nameSize_); }

    // Four bytes at most for each character of UTF-8.
    std::array<char, kLength * 4> text_{};
    std::uint8_t size_ = 0;
    std::uint8_t nameSize_ = 0;
};

// The default result of a rank: r * 60 + 240 seconds, or r * 20 tiles left.
int PlaceholderResult(ScoreFormat format, int rank);

// The ten best results of every table, ranks 1..10 (1 is best) by columns 0..120. The tables
// of the layouts are there from the start; those of the other games once SetGameTables has
// named them.
class ScoreTable {
  public:
    // The games' own tables, in the order of the Hall of Fame chooser. `tables` must outlive
    // this object (it is the program's constant table of games).
    void SetGameTables(std::span<const GameScoreTable> tables) { gameTables_ = tables; }
    std::span<const GameScoreTable> GameTables() const { return gameTables_; }
    ScoreFormat Format(int column) const;

    const ScoreEntry& Entry(int rank, int column) const { return entries_[rank][column]; }
    ScoreEntry& Entry(int rank, int column) { return entries_[rank][column]; }

    // Fills every table from the score file (missing keys give placeholders). `layoutNames` are
    // the list names of the listed layouts; at most 99 of them have a column. An entry is read
    // by the fixed positions of its fields; one whose number fields hold no number takes the
    // placeholder of its rank, and the returned list names each such entry ("Arena Rank2"),
    // so that the caller can keep the file's text before the close writes over it.
    std::vector<std::string> Load(const ProfileFile& file,
                                  const std::vector<std::string>& layoutNames);
    // Fills one layout column from its section, as Load does; used for a layout the editor
    // saved under a new name.
    std::vector<std::string> LoadColumn(const ProfileFile& file, int column,
                                        const std::string& listName);
    // Writes every table back: a layout table holding only placeholders has its section
    // erased; the other games' tables are always written.
    void Save(ProfileFile& file, const std::vector<std::string>& layoutNames) const;

    // Whether a finished game's total beats the tenth result of `column`.
    bool Qualifies(int column, int total) const;
    // Enters a result in `column` and returns its rank, or 0 when it found no room (a tie at
    // rank 10 that is not better on malus).
    int AddHall(int column, int total, int malus, std::string_view playerName);
    // Replaces the name of one entry as the name box of the Hall of Fame page does: an empty
    // name becomes "-", a leading blank becomes "-".
    void SetName(int column, int rank, std::string_view typedName);
    // Sets the ten entries of a column back to their placeholders.
    void Reset(int column);

    // The section of a column in Hallfame.ini; empty for a column that names no table.
    // `layoutNames` are the list names of the layouts, layout k at index k - 1.
    std::string Section(int column, const std::vector<std::string>& layoutNames) const;

    // The table chooser of the Hall of Fame page lists the layouts, then the games' tables.
    // Item i (from 0) names column i + 1 for the layouts, then the games' columns in order.
    int ChooserColumn(int item, int layoutCount) const;
    int ChooserItem(int column, int layoutCount) const;
    std::vector<Message> ChooserCaptions(const std::vector<std::string>& layoutNames) const;

    // The text a list of the Hall of Fame shows for a number field: plain for tiles left,
    // mm:ss for times.
    std::string ScoreText(int column, int value) const;

  private:
    const GameScoreTable* GameTable(int column) const;
    int ResultOf(int column, int rank) const;

    std::array<std::array<ScoreEntry, kScoreColumns>, kRanks + 1> entries_{};
    std::span<const GameScoreTable> gameTables_;
};

} // namespace zimora
