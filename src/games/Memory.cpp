#include "games/Memory.h"

#include "board/Tiles.h"
#include "games/GameTable.h"
#include "games/GridDeal.h"
#include "platform/TranslatableText.h"
#include "play/GameFrame.h"
#include "play/GameState.h"
#include "play/PlaceWords.h"
#include "play/SavedGame.h"

namespace zimora {

namespace {

// A pair stays on show for ten 50 ms timer steps.
constexpr int kPairDelaySteps = 10;
constexpr std::int32_t kMissPenaltySeconds = 2;

constexpr TileGrid kEasyGrid{8, 4, 10, 7};
constexpr TileGrid kHardGrid{14, 6, 4, 5};

} // namespace

void Memory::Start(const GameStart& start) {
    GameState& s = frame_.MutableState();
    frame_.EnterScoreColumn(start.column);
    s.Random.SeedFromClock(frame_.GameClock());
    DealGrid(s.board, s.Random, start.level == FieldHard ? kHardGrid : kEasyGrid);
    frame_.ResetGameState();
    s.Look.faces = TileFaces::HiddenUntilTurned;
    pairDelay_ = 0;
    frame_.AnnounceStart(ModeMemory, ZIMORA_TEXT("Status", "Mahjongg Memory started."));
}

int Memory::PanelPicture() const {
    const GameState& s = frame_.State();
    const int time = s.ElapsedSeconds + s.MalusSeconds;
    return time <= 60 ? 7 : time <= 120 ? 6 : 8;
}

// Any tile may be turned; no free test is made. A click on the one turned tile changes nothing.
void Memory::Click(MouseButton button, int px, int py) {
    (void)button;
    GameState& s = frame_.MutableState();
    const int tile = frame_.TileAt(px, py);
    if (tile == 0)
        return;
    if (s.FirstSelected == 0) {
        s.FirstSelected = static_cast<std::uint8_t>(tile);
        frame_.SelectAndRedraw(tile);
        return;
    }
    if (tile == s.FirstSelected)
        return;
    s.SecondSelected = static_cast<std::uint8_t>(tile);
    frame_.SelectAndRedraw(tile);
    pairDelay_ = kPairDelaySteps;
}

Message Memory::DescribePlace(const CursorTarget& target) const {
    const GameState& s = frame_.State();
    const int tile = target.id;
    // The grid dealt is told by its number of tiles.
    const TileGrid& grid = s.board.TileCount == kHardGrid.PlacesPerLayer() ? kHardGrid : kEasyGrid;
    const Position& p = s.board.tiles[tile];
    return DescribeGridTile(tile, tile == s.FirstSelected || tile == s.SecondSelected,
                            (p.x - grid.firstColumn) / 2 + 1, (p.y - grid.firstRow) / 2 + 1);
}

void Memory::TimerStep() {
    if (pairDelay_ > 0 && --pairDelay_ == 0)
        JudgePair();
}

void Memory::SaveState(SavedGame& saved) const {
    saved.Write("PairDelay", pairDelay_);
}

void Memory::RestoreState(SavedGameReader& saved) {
    const auto delay = static_cast<int>(saved.Read("PairDelay", 0, kPairDelaySteps));
    if (!saved.Ok())
        return;
    pairDelay_ = delay;
    frame_.MutableState().Look.faces = TileFaces::HiddenUntilTurned;
}

void Memory::JudgePair() {
    GameState& s = frame_.MutableState();
    if (s.Options.ShowGirls)
        frame_.View().ShowSidePanel();
    if (s.FirstSelected != 0 && s.SecondSelected != 0 &&
        FaceGroup(s.FirstSelected) == FaceGroup(s.SecondSelected)) {
        frame_.RemovePairTiles();
    } else {
        s.FirstSelected = s.SecondSelected = 0;
        frame_.FullRedraw();
        s.MalusSeconds += kMissPenaltySeconds;
    }
}

} // namespace zimora
