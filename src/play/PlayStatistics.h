#pragma once

#include "platform/TranslatableText.h"
#include "play/GameRecord.h"
#include "scores/Statistics.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zimora {

class Game;
class GameVariant;

// One table of statistics: where a game's counters go, and how the Statistics page heads it.
struct StatisticsTable {
    std::string key; // its section in Statistics.ini
    std::string caption;
    StatisticsKind kind = StatisticsKind::Time;
    bool perLayout = false; // one of the tables a game keeps per layout
};

StatisticsKind StatisticsKindOf(const GameRecord& record);
// The table of a game of `record` whose results go to Hall of Fame column `column`: the table of
// the start that keeps that column, or, for a game played on the layouts, the game's table for
// the layout whose stable name is `layout`.
StatisticsTable TableOf(const GameRecord& record, int column, std::string_view layout);
// The table whose key is `key`, as one of `games` names it; nothing when none does.
std::optional<StatisticsTable> TableNamed(std::span<const GameRecord> games, std::string_view key);
// Every table of `games` with the layout tables those of `layout`, in the order of the games.
std::vector<StatisticsTable> StatisticsTables(std::span<const GameRecord> games,
                                              std::string_view layout);

// Counts the games played through the frame into the player's statistics. A game counts from
// its first move (the first tiles taken off) to its end: won, given up, stopped (by the player
// or the time limit), or left for another game, the editor or a solution. A game on a layout
// tried from the editor, the editor and the solution replay count nothing. Each end is handed
// to the saver at once, so that the file is up to date after every game.
class PlayStatistics {
  public:
    explicit PlayStatistics(Game& game) : game_(game) {}

    const Statistics& Data() const { return data_; }
    Statistics& Data() { return data_; }
    // Writes the statistics; called after each game that counted and each reset.
    void SetSaver(std::function<void()> save) { save_ = std::move(save); }
    // The table of the game in play, or of the last game that counted; an empty key before.
    const StatisticsTable& LastTable() const { return table_; }
    void Reset(std::string_view table);
    void ResetAll();

    // --- What the frame tells -----------------------------------------------------------------
    // The board may have changed (every redraw request, every pair taken): the first tiles
    // taken begin the game.
    void BoardChanged();
    // A game begun and not over ends unfinished: another is being started (the frame's reset),
    // or the program closes.
    void AbandonGame();
    // `left` is no longer the game in play: it ended, was stopped, or another took its place.
    void LeftPlay(const GameVariant& left);
    void Hinted();
    void Shuffled();

    // --- A game kept over a close -------------------------------------------------------------
    // What the counting of the game in play needs to go on in the next run: whether it counts
    // already (its first move was made) and its hints and shuffles so far.
    struct KeptGame {
        bool counting = false;
        std::int32_t hints = 0;
        std::int32_t shuffles = 0;
    };
    KeptGame Kept() const { return {inPlay_, hints_, shuffles_}; }
    // The game of `mode`, taken back from the last run, counts on as `kept` says: it is one
    // game, which only its end counts.
    void Resume(Mode mode, const KeptGame& kept);

    // --- What the status line says ------------------------------------------------------------
    // For a numbered solitaire deal about to be played: " - Your best on game #4242: 03:12", or
    // nothing when the deal was never finished.
    Message DealRecordNote() const;
    // After a won numbered deal that beat its record: " - New best on game #4242 (was 03:40) !";
    // otherwise nothing.
    const Message& EndNote() const { return endNote_; }

  private:
    std::optional<DealKey> CurrentDeal() const;
    // The game of `mode` counts from now on, unless it is no game that counts.
    void Begin(Mode mode);
    void End(bool finished, int winningSeat);

    Game& game_;
    Statistics data_;
    std::function<void()> save_;
    // The game in play since its first move.
    bool inPlay_ = false;
    StatisticsTable table_;
    std::optional<DealKey> deal_;
    bool clockRuns_ = false;
    std::int32_t hints_ = 0;
    std::int32_t shuffles_ = 0;
    Message endNote_;
};

} // namespace zimora
