// The frame's part of a game kept over a close: what every game shares, written by SaveGame and
// taken back by ResumeGame. The board is kept as it stands (each tile's place, the removed tiles
// in the order of removal), not as a deal and its moves, because reshuffles and the Rivers
// slides move tiles in ways no move list holds; the deal's number and the generator's state are
// kept as well, so that a numbered deal stays the same deal and the reshuffles to come draw what
// they would have drawn.

#include "play/Game.h"

#include "board/Tiles.h"
#include "platform/TranslatableText.h"
#include "play/SavedGame.h"

#include <algorithm>
#include <array>
#include <limits>

namespace zimora {

namespace {

constexpr std::int32_t kMostCount = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLeastCount = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMostMilliseconds = kMostCount;
constexpr std::size_t kMostTextBytes = 4096;
constexpr int kLayoutCells = kColumns * kRows * kLayers;
// The tile table holds at most kTileCount tiles; a game of blocks counts more and keeps them
// itself.
constexpr int kTableTiles = kTileCount;

constexpr std::string_view kResumedMessage =
    ZIMORA_TEXT("Status", "Your game is back as you left it: press F12 (Continue) to play on.");
constexpr std::string_view kEditorResumedMessage =
    ZIMORA_TEXT("Status", "Your layout is back as you left it.");

bool InPlayingRange(const Position& p) {
    return Board::InPlayingRange(p.x, p.y, p.z);
}

} // namespace

bool Game::SaveGame(SavedGame& saved) {
    const Mode mode = s_.GameMode == ModePaused ? s_.ResumeMode : s_.GameMode;
    GameVariant* variant = VariantOf(mode);
    if (variant == nullptr || !variant->Traits().keptAtClose)
        return false;
    // A motion is shown to its end, as a command would, so that the game is kept settled.
    while (deal_.Running())
        ShowDealFrame();
    while (variant->Animating())
        variant->TimerStep();
    const bool outOfTime =
        variant->Traits().clockRuns && s_.ElapsedSeconds + s_.MalusSeconds >= kTimeLimitSeconds;
    const Mode after = s_.GameMode == ModePaused ? s_.ResumeMode : s_.GameMode;
    if (s_.GameFinished || outOfTime || after != mode)
        return false;
    saved.Write("Mode", mode);
    WriteSharedState(saved);
    variant->SaveState(saved);
    return true;
}

void Game::WriteSharedState(SavedGame& saved) const {
    const std::uint32_t played = s_.GameMode == ModePaused
                                     ? static_cast<std::uint32_t>(s_.PauseElapsed)
                                     : Now() - s_.StartTick;
    saved.Write("Played", std::min<std::int64_t>(played, kMostMilliseconds));
    saved.Write("Elapsed", s_.ElapsedSeconds);
    saved.Write("Penalty", s_.MalusSeconds);

    const LayoutList& list = s_.Layouts;
    const bool listed = s_.CheckedLayout >= 1 && s_.CheckedLayout <= list.LayoutCount();
    saved.WriteText("Layout", listed ? list.Layout(s_.CheckedLayout).caption : std::string());
    saved.Write("LayoutFile", listed && list.LayoutPath == list.Layout(s_.CheckedLayout).Path());
    saved.Write("Column", s_.ScoreColumn >= kFirstGameColumn ? s_.ScoreColumn : 0);
    saved.WriteText("LayoutName", s_.LayoutName);
    saved.Write("LayoutOnTrial", s_.LayoutOnTrial);
    std::vector<std::int32_t> positions;
    for (int z = 1; z <= kLayers; ++z)
        for (int y = 1; y <= kRows; ++y)
            for (int x = 1; x <= kColumns; ++x)
                if (s_.Layout.At(x, y, z))
                    positions.insert(positions.end(), {x, y, z});
    saved.WriteList("Positions", positions);

    const SolitaireDeal& deal = s_.LastSolitaireDeal;
    saved.WriteList("Deal", std::array<std::int32_t, 4>{deal.numbered, deal.number, deal.winnable,
                                                        deal.rule == FreeRule::Vertical});
    saved.Write("Numbered", s_.PlayingNumberedGame);
    saved.Write("Seed", s_.Options.RandomSeed);
    saved.Write("Vertical", s_.Options.Vertical);
    saved.Write("Random", s_.Random.GeneratorState);

    std::vector<std::int32_t> tiles;
    const int tableTiles = std::min(s_.board.TileCount, kTableTiles);
    for (int tile = 1; tile <= tableTiles; ++tile) {
        const Position& p = s_.board.tiles[tile];
        tiles.insert(tiles.end(), {p.x, p.y, p.z});
    }
    saved.WriteList("Tiles", tiles);
    std::vector<std::int32_t> history;
    for (int k = 0; k < s_.history.Count; ++k) {
        const HistoryRecord& r = s_.history.records[k];
        history.insert(history.end(), {r.tile, r.x, r.y, r.z});
    }
    saved.WriteList("History", history);
    saved.WriteList("Selected", std::array<std::int32_t, 2>{s_.FirstSelected, s_.SecondSelected});
    saved.Write("HintIndex", s_.HintIndex);

    const PlayStatistics::KeptGame kept = statistics_.Kept();
    saved.WriteList("Counting",
                    std::array<std::int32_t, 3>{kept.counting, kept.hints, kept.shuffles});
}

std::string Game::ResumeGame(const SavedGame& saved) {
    SavedGameReader in(saved);
    const Mode mode = static_cast<Mode>(in.Read("Mode", 0, kModeCount - 1));
    GameVariant* variant = VariantOf(mode);
    if (in.Ok() && (variant == nullptr || !variant->Traits().keptAtClose))
        in.Fault("Mode names no game.");
    if (!in.Ok())
        return in.FaultText();

    // Everything is read into the state as it is checked, and the state as it was comes back
    // when anything is amiss, the game's own part included.
    const GameState before = s_;
    ReadSharedState(in);
    const std::vector<std::int32_t> counting = in.ReadExactly("Counting", 3, 0, kMostCount);
    if (in.Ok())
        variant->RestoreState(in);
    if (!in.Ok()) {
        s_ = before;
        return in.FaultText();
    }
    statistics_.Resume(mode, {counting[0] != 0, counting[1], counting[2]});

    if (variant->Traits().isPlayed) {
        s_.GameMode = mode;
        s_.ResumeMode = mode;
        EnterMode(ModePaused);
        pauseHeld_ = true;
        view_.SetPauseCaptions(true);
        view_.ShowBackgroundOnly();
        ShowStatus(kResumedMessage);
    } else {
        ShowStatus(kEditorResumedMessage);
    }
    view_.ShowSidePanel();
    return {};
}

void Game::ReadSharedState(SavedGameReader& in) {
    const std::int64_t played = in.Read("Played", 0, kMostMilliseconds);
    s_.PauseElapsed = static_cast<std::int32_t>(played);
    s_.StartTick = Now() - static_cast<std::uint32_t>(played);
    s_.ElapsedSeconds = static_cast<std::int32_t>(in.Read("Elapsed", 0, kTimeLimitSeconds));
    s_.MalusSeconds = static_cast<std::int32_t>(in.Read("Penalty", 0, kTimeLimitSeconds));

    // The layout is found again by its caption: the numbers of the list change as the player's
    // layouts come and go.
    LayoutList& list = s_.Layouts;
    const std::string caption = in.ReadText("Layout", kMostTextBytes);
    int number = 0;
    for (int k = 1; k <= list.LayoutCount(); ++k)
        if (list.Layout(k).caption == caption)
            number = k;
    if (in.Ok() && number == 0)
        in.Fault("the layout \"" + caption + "\" is no longer listed.");
    const bool ownFile = in.ReadFlag("LayoutFile");
    const auto column = static_cast<std::int32_t>(in.Read("Column", 0, 1000));
    if (column != 0 && StartKeeping(column) == nullptr)
        in.Fault("Column names no game.");
    s_.LayoutName = in.ReadText("LayoutName", kMostTextBytes);
    s_.LayoutOnTrial = in.ReadFlag("LayoutOnTrial");
    if (!in.Ok())
        return;
    s_.CheckedLayout = s_.PreviousLayoutNumber = list.Current = number;
    s_.ScoreColumn = column != 0 ? column : number;
    list.LayoutPath = ownFile ? list.Layout(number).Path() : std::string();

    const std::vector<std::int32_t> positions =
        in.ReadList("Positions", 3 * kLayoutCells, 1, kColumns, 3);
    s_.Layout = {};
    for (std::size_t k = 0; k < positions.size(); k += 3) {
        const Position p{positions[k], positions[k + 1], positions[k + 2]};
        if (!InPlayingRange(p)) {
            in.Fault("Positions is out of range.");
            return;
        }
        s_.Layout.Set(p.x, p.y, p.z, true);
    }

    const std::vector<std::int32_t> deal = in.ReadExactly("Deal", 4, kLeastCount, kMostCount);
    s_.LastSolitaireDeal = {deal[0] != 0, deal[1], deal[2] != 0,
                            deal[3] != 0 ? FreeRule::Vertical : FreeRule::Standard, s_.Layout};
    s_.PlayingNumberedGame = in.ReadFlag("Numbered");
    s_.Options.RandomSeed = static_cast<std::int32_t>(in.Read("Seed", kLeastCount, kMostCount));
    s_.Options.Vertical = in.ReadFlag("Vertical");
    s_.Random.GeneratorState =
        static_cast<std::uint32_t>(in.Read("Random", 0, std::numeric_limits<std::uint32_t>::max()));

    // Every tile on the board lies in the playing range, each in a cell of its own.
    const std::vector<std::int32_t> tiles = in.ReadList("Tiles", 3 * kTableTiles, 0, kColumns, 3);
    if (!in.Ok())
        return;
    s_.board = {};
    s_.board.TileCount = static_cast<std::int32_t>(tiles.size() / 3);
    for (int tile = 1; tile <= s_.board.TileCount; ++tile) {
        const std::size_t k = 3 * static_cast<std::size_t>(tile - 1);
        const Position p{tiles[k], tiles[k + 1], tiles[k + 2]};
        if (!TileTable::IsPlaced(p) && p.z == 0)
            continue;
        if (!InPlayingRange(p) || s_.board.board(p) != 0) {
            in.Fault("Tiles is out of range.");
            return;
        }
        s_.board.tiles[tile] = p;
        s_.board.board(p) = static_cast<std::uint8_t>(tile);
        ++s_.board.TilesLeft;
    }

    // The removed tiles are off the board, each once, and go back into the playing range.
    const std::vector<std::int32_t> history =
        in.ReadList("History", 4 * kTableTiles, 0, kTableTiles, 8);
    if (!in.Ok())
        return;
    std::array<bool, kTableTiles + 1> removed{};
    s_.history.Count = static_cast<int>(history.size() / 4);
    for (int k = 0; k < s_.history.Count; ++k) {
        const std::size_t i = 4 * static_cast<std::size_t>(k);
        const int tile = history[i];
        const Position p{history[i + 1], history[i + 2], history[i + 3]};
        if (tile < 1 || tile > s_.board.TileCount || removed[tile] ||
            TileTable::IsPlaced(s_.board.tiles[tile]) || !InPlayingRange(p)) {
            in.Fault("History is out of range.");
            return;
        }
        removed[tile] = true;
        s_.history.records[k] = {static_cast<std::uint8_t>(tile), p.x, p.y, p.z};
    }

    const std::vector<std::int32_t> selected = in.ReadExactly("Selected", 2, 0, kTableTiles);
    for (const std::int32_t tile : selected)
        if (tile > s_.board.TileCount || (tile != 0 && !TileTable::IsPlaced(s_.board.tiles[tile])))
            in.Fault("Selected is out of range.");
    s_.FirstSelected = static_cast<std::uint8_t>(selected[0]);
    s_.SecondSelected = static_cast<std::uint8_t>(selected[1]);
    s_.HintIndex = static_cast<std::int32_t>(in.Read("HintIndex", 0, kTileCount));

    // What a start resets, the clock and the counting aside.
    s_.GameFinished = s_.EndHandled = false;
    s_.HintTile1 = s_.HintTile2 = 0;
    s_.HoverTile = 0;
    s_.PointedTile = 0;
    s_.Status.StopBouncing();
    s_.Look = {};
    cursor_.Forget();
    movesCounted_ = false;
}

} // namespace zimora
