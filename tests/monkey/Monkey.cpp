#include "Monkey.h"

#include "board/Tiles.h"
#include "games/ClicksField.h"
#include "games/GameTable.h"
#include "platform/Clock.h"
#include "play/Game.h"
#include "play/QuietView.h"

#include <charconv>
#include <functional>
#include <random>
#include <string_view>
#include <vector>

namespace zimora::monkey {
namespace {

class SteppedClock final : public Clock {
  public:
    std::uint32_t TickCount() const override { return tick; }
    TimeOfDay UtcTimeOfDay() const override { return {12, 34, 56, static_cast<int>(tick % 1000)}; }
    std::uint32_t tick = 4000000000u; // close to the wrap of the tick count
};

// The window as the game sees it: it keeps the last status line and answers every question
// with a draw from the driver's generator.
class MonkeyWindow final : public QuietView, public PlayerQuestions, public GameSound {
  public:
    explicit MonkeyWindow(std::mt19937& random) : random_(random) {}

    void ShowStatusLine(const StatusLine& line) override {
        tiles.assign(line.TilesLeftLine);
        moves.assign(line.MovesLeftLine);
        time.assign(line.TimeLine);
    }

    bool AskYesNo(std::string_view, const Message&) override { return Coin(); }
    bool AskOkCancel(std::string_view, const Message&) override { return Coin(); }
    void ReportError(const Message&) override {}
    void ShowHelp(HelpPage) override {
        if (game != nullptr && game->State().NameEntryMode && Coin())
            game->SetHallOfFameName(Coin() ? "Monkey" : "");
    }
    void PlayWave(std::string_view) override {}

    Game* game = nullptr;
    std::string tiles, moves, time;

  private:
    bool Coin() { return random_() % 2 == 0; }
    std::mt19937& random_;
};

std::string Decimal(int value) {
    return std::to_string(value);
}

// The first invariant that does not hold, or an empty text.
// `dealt`: a game has started, so the counters describe a board; before it the frame holds its
// initial counters over an empty board. `moving`: a motion is on show, with blocks in the air
// and the counters waiting for its end.
std::string BrokenInvariant(const GameState& s, const MonkeyWindow& window, bool dealt,
                            bool afterTimerStep, bool moving) {
    const Board& board = s.board.board;
    int onBoard = 0;
    for (int z = Board::kMinLayer; z <= Board::kMaxLayer; ++z)
        for (int y = Board::kMinRow; y <= Board::kMaxRow; ++y)
            for (int x = Board::kMinColumn; x <= Board::kMaxColumn; ++x) {
                const int cell = board(x, y, z);
                if (cell == 0)
                    continue;
                const std::string where =
                    " at (" + Decimal(x) + ", " + Decimal(y) + ", " + Decimal(z) + ")";
                if (!Board::InPlayingRange(x, y, z))
                    return "a cell outside the playing range holds " + Decimal(cell) + where;
                if (cell > 144)
                    return "the board holds " + Decimal(cell) + where;
                if (!(s.board.tiles[cell] == Position{x, y, z}))
                    return "tile " + Decimal(cell) + where + " is recorded elsewhere";
                ++onBoard;
            }
    for (int tile = 1; tile <= 144; ++tile) {
        const Position p = s.board.tiles[tile];
        if (TileTable::IsPlaced(p) && (!Board::InPlayingRange(p.x, p.y, p.z) || board(p) != tile))
            return "tile " + Decimal(tile) + " is recorded where it is not";
    }
    if (s.Look.blocks != nullptr) {
        const BlockGrid& field = *s.Look.blocks;
        if (s.board.TilesLeft != field.BlockCount())
            return "tiles left " + Decimal(s.board.TilesLeft) + " but " +
                   Decimal(field.BlockCount()) + " blocks";
        bool emptyColumnSeen = false;
        for (int i = 0; i < BlockGrid::kColumns && !moving; ++i) {
            bool blockAbove = false;
            for (int j = 0; j < BlockGrid::kRows; ++j) {
                if (field(i, j) > 5)
                    return "a block of colour " + Decimal(field(i, j));
                if (field(i, j) != 0)
                    blockAbove = true;
                else if (blockAbove)
                    return "a block floats in column " + Decimal(i);
            }
            const bool empty = field(i, BlockGrid::kRows - 1) == 0;
            if (!empty && emptyColumnSeen)
                return "an empty column stands before column " + Decimal(i);
            emptyColumnSeen = emptyColumnSeen || empty;
        }
    } else if (dealt && s.board.TilesLeft != onBoard) {
        return "tiles left " + Decimal(s.board.TilesLeft) + " but " + Decimal(onBoard) +
               " tiles on the board";
    }
    for (int column = 1; column < kScoreColumns; ++column)
        for (int rank = 2; rank <= kRanks; ++rank) {
            const ScoreEntry& above = s.Scores.Entry(rank - 1, column);
            const ScoreEntry& entry = s.Scores.Entry(rank, column);
            if (!above.Empty() && !entry.Empty() && entry.Result() < above.Result())
                return "Hall of Fame column " + Decimal(column) + " is not sorted at rank " +
                       Decimal(rank);
        }
    if (afterTimerStep && !moving) {
        if (window.tiles != s.Status.TilesLeftLine || window.moves != s.Status.MovesLeftLine ||
            window.time != s.Status.TimeLine)
            return "the status line shows other fields than the game holds";
        if (!s.Status.TilesLeftLine.empty() && s.Status.TilesLeftLine != Decimal(s.board.TilesLeft))
            return "the status line shows " + s.Status.TilesLeftLine + " tiles left, the game " +
                   Decimal(s.board.TilesLeft);
        if (!s.Status.MovesLeftLine.empty() && s.Status.MovesLeftLine != Decimal(s.scan.MoveCount))
            return "the status line shows " + s.Status.MovesLeftLine + " moves, the game " +
                   Decimal(s.scan.MoveCount);
    }
    return {};
}

} // namespace

MonkeyReport RunMonkey(std::uint32_t seed, long actions, const std::string& programDir) {
    MonkeyReport report;
    std::mt19937 random(seed);
    SteppedClock clock;
    MonkeyWindow window(random);
    Game game(clock, window, window, window);
    window.game = &game;
    RegisterGames(game);
    if (!game.LoadLayoutList(programDir)) {
        report.failure = "no layout in " + programDir + "Layouts/";
        return report;
    }
    game.LoadCurrentLayoutAtStartup();
    game.FirstShown();

    const auto below = [&random](int n) { return static_cast<int>(random() % n); };
    const GameState& s = game.State();
    // Clicks on the face of a tile on the board, or anywhere when there is none; half the time,
    // while a tile is selected, on a tile that matches it, so that pairs go and games end.
    const auto clickTile = [&] {
        std::vector<int> placed;
        const bool partner = s.FirstSelected != 0 && below(2) == 0;
        for (int tile = 1; tile <= 144; ++tile)
            if (TileTable::IsPlaced(s.board.tiles[tile]) &&
                (!partner || (tile != s.FirstSelected && TilesMatch(tile, s.FirstSelected))))
                placed.push_back(tile);
        if (placed.empty() || s.Look.blocks != nullptr) {
            game.Click(MouseButton::Left, 36 + below(640), 25 + below(420));
            return;
        }
        const Position p = s.board.tiles[placed[below(static_cast<int>(placed.size()))]];
        game.Click(MouseButton::Left, s.OriginX + 20 * p.x + 6 * p.z - 26,
                   s.OriginY + 25 * p.y - 6 * p.z - 34);
    };
    std::vector<bool GameOptions::*> flags;
    for (const OptionKey& key : kOptionTable)
        if (key.flag != nullptr)
            flags.push_back(key.flag);

    struct Action {
        const char* name;
        int weight;
        std::function<void()> play;
        bool startsAGame = false;
    };
    bool timerStepped = false;
    const Action table[] = {
        {"click a tile", 40, clickTile},
        {"click anywhere", 8,
         [&] {
             const MouseButton buttons[] = {MouseButton::Left, MouseButton::Middle,
                                            MouseButton::Right};
             game.Click(buttons[below(3)], below(800) - 40, below(560) - 40);
         }},
        {"move the mouse", 6, [&] { game.MouseMove(below(800) - 40, below(560) - 40); }},
        {"let time pass", 20,
         [&] {
             const int steps = 1 + below(6);
             for (int i = 0; i < steps; ++i) {
                 clock.tick += static_cast<std::uint32_t>(below(2) == 0 ? 50 : below(120000));
                 game.TimerStep();
             }
             timerStepped = true;
         }},
        {"back", 4, [&] { game.Back(); }},
        {"undo a step", 2, [&] { game.UndoStep(); }},
        {"hint", 4, [&] { game.Hint(); }},
        {"shuffle", 3, [&] { game.Shuffle(); }},
        {"pause", 3, [&] { game.TogglePause(); }},
        {"stop", 1, [&] { game.Stop(); }},
        {"restart", 1, [&] { game.Restart(); }},
        {"show a solution", 1, [&] { game.ShowSolution(); }},
        {"new game", 2, [&] { game.NewGame(); }, true},
        {"new random game", 2, [&] { game.Start(kSolitaireRandom); }, true},
        {"new numbered game", 1,
         [&] {
             game.SetRandomSeed(static_cast<std::int32_t>(random() >> 1));
             game.Start(kSolitaireNumbered);
         },
         true},
        {"new random numbered game", 1, [&] { game.Start(kSolitaireRandomNumbered); }, true},
        {"two players", 1, [&] { game.Start(kTwoPlayers); }, true},
        {"rivers", 2, [&] { game.Start(below(2) == 0 ? kRiversEasy : kRiversHard); }, true},
        {"memory", 2, [&] { game.Start(below(2) == 0 ? kMemoryEasy : kMemoryHard); }, true},
        {"clicks", 2, [&] { game.Start(kClicksStart); }, true},
        {"choose a layout", 1, [&] { game.LoadLayoutItem(1 + below(s.Layouts.LayoutCount())); },
         true},
        {"toggle an option", 2,
         [&] { game.ToggleOption(flags[below(static_cast<int>(flags.size()))]); }},
        {"highlight style", 1, [&] { game.SetHighlight(static_cast<HighlightStyle>(below(5))); }},
        {"open the help", 1, [&] { game.OpenHelp(static_cast<HelpPage>(below(6))); }},
        {"lose the focus", 1, [&] { game.WindowDeactivated(); }},
        {"get the focus", 1, [&] { game.WindowActivated(); }},
        {"reset a table", 1,
         [&] {
             const int columns[] = {1, kRiversEasyColumn, kMemoryHardColumn, kClicksColumn};
             game.ResetHighScores(columns[below(4)]);
         }},
    };
    // A motion on show, or one that a pause holds.
    const auto moving = [&] {
        const GameVariant* paused =
            s.GameMode == ModePaused ? game.VariantOf(s.ResumeMode) : nullptr;
        return game.Animating() || (paused != nullptr && paused->Animating());
    };
    int totalWeight = 0;
    for (const Action& action : table)
        totalWeight += action.weight;

    for (report.actions = 1; report.actions <= actions; ++report.actions) {
        int pick = below(totalWeight);
        const Action* action = table;
        while (pick >= action->weight)
            pick -= (action++)->weight;
        const Mode before = s.GameMode;
        const int tilesBefore = s.board.TilesLeft;
        timerStepped = false;
        action->play();
        if (action->startsAGame &&
            (s.GameMode == ModeSolitaire || s.GameMode == ModeTwoPlayer ||
             s.GameMode == ModeRivers || s.GameMode == ModeMemory || s.GameMode == ModeClicks))
            ++report.gamesStarted;
        if (s.GameMode == before && s.board.TilesLeft == tilesBefore - 2)
            ++report.pairsRemoved;
        if (std::string broken =
                BrokenInvariant(s, window, report.gamesStarted > 0, timerStepped, moving());
            !broken.empty()) {
            report.failure = "after action " + std::to_string(report.actions) + " (" +
                             action->name + "): " + broken;
            return report;
        }
    }
    report.actions = actions;
    return report;
}

} // namespace zimora::monkey
