#include "games/Rivers.h"

#include "board/Tiles.h"
#include "games/GameTable.h"
#include "games/GridDeal.h"
#include "platform/TranslatableText.h"
#include "play/GameFrame.h"
#include "play/GameState.h"
#include "play/SavedGame.h"

namespace zimora {

namespace {

constexpr TileGrid kEasyGrid{14, 6, 4, 5};
constexpr TileGrid kHardGrid{12, 6, 6, 5, 2};

} // namespace

void Rivers::Start(const GameStart& start) {
    RandomGenerator& random = frame_.MutableState().Random;
    random.SeedFromClock(frame_.GameClock());
    StartFrom(start, random.GeneratorState);
}

void Rivers::StartFrom(const GameStart& start, std::uint32_t generatorState) {
    GameState& s = frame_.MutableState();
    frame_.EnterScoreColumn(start.column);
    s.Random.Seed(generatorState);
    DealGrid(s.board, s.Random, start.level == FieldHard ? kHardGrid : kEasyGrid);
    frame_.ResetGameState();
    river_.length = 0;
    sliding_ = false;
    frame_.AnnounceStart(ModeRivers, ZIMORA_TEXT("Status", "Mahjongg Rivers started."));
}

int Rivers::PanelPicture() const {
    const GameState& s = frame_.State();
    const int time = s.ElapsedSeconds + s.MalusSeconds;
    return time <= 120 ? 7 : time <= 240 ? 6 : 8;
}

void Rivers::RestoreState(SavedGameReader& saved) {
    if (!saved.Ok())
        return;
    river_.length = 0;
    sliding_ = false;
}

bool Rivers::PlayPair(int second, int first) {
    GameState& s = frame_.MutableState();
    const bool onBoard =
        TileTable::IsPlaced(s.board.tiles[second]) && TileTable::IsPlaced(s.board.tiles[first]);
    if (!onBoard || !TilesMatch(second, first))
        return false;
    const std::int32_t before = s.board.TilesLeft;
    s.FirstSelected = static_cast<std::uint8_t>(first);
    s.SecondSelected = static_cast<std::uint8_t>(second);
    MatchPair();
    while (sliding_)
        TimerStep();
    return s.board.TilesLeft < before;
}

// The river is searched from the tile just clicked to the one selected before; the selected
// tile is the one that slides. Its undo record names the cell it started from.
void Rivers::MatchPair() {
    GameState& s = frame_.MutableState();
    slidingTile_ = s.FirstSelected;
    partner_ = s.SecondSelected;
    slideStart_ = s.board.tiles[slidingTile_];
    if (s.Options.ShowGirls)
        frame_.View().ShowSidePanel();
    if (!FindRiver(s.board.board, s.board.tiles[partner_], slideStart_, river_)) {
        MoveSelection();
        return;
    }
    if (!s.Options.AnimateTileRivers) {
        TakePairOff();
        return;
    }
    // The first frame shows at once; the timer shows the others. No tile shows a highlight
    // meanwhile, and clicks wait for the end.
    sliding_ = true;
    stepsTaken_ = 0;
    s.Look.highlightsHidden = true;
    frame_.RedrawTile(partner_);
    SlideFrame();
}

void Rivers::MouseMove(int px, int py) {
    if (!sliding_)
        TileMatching::MouseMove(px, py);
}

// Each step shows the next frame of the slide; the step after the last frame takes the pair
// off, so that the tile is seen beside its partner for a frame.
void Rivers::TimerStep() {
    if (!sliding_)
        return;
    if (stepsTaken_ < river_.length) {
        SlideFrame();
        return;
    }
    frame_.MutableState().Look.highlightsHidden = false;
    sliding_ = false;
    TakePairOff();
}

// One step of the river per frame, or several on a river longer than kMostSlideFrames.
void Rivers::SlideFrame() {
    const int steps = river_.length;
    const int frames = steps < kMostSlideFrames ? steps : kMostSlideFrames;
    do {
        SlideStep(river_.cells[stepsTaken_]);
        ++stepsTaken_;
    } while (stepsTaken_ * frames / steps == (stepsTaken_ - 1) * frames / steps);
}

// The tile is drawn away from its old cell, then at the new one.
void Rivers::SlideStep(const Position& to) {
    BoardState& b = frame_.MutableState().board;
    b.board(b.tiles[slidingTile_]) = 0;
    frame_.RedrawTile(slidingTile_);
    b.board(to) = static_cast<std::uint8_t>(slidingTile_);
    b.tiles[slidingTile_] = to;
    frame_.RedrawTile(slidingTile_);
}

// The pair is recorded where it lies now; the slid tile's record must name its start.
void Rivers::TakePairOff() {
    GameState& s = frame_.MutableState();
    s.FirstSelected = static_cast<std::uint8_t>(slidingTile_);
    s.SecondSelected = static_cast<std::uint8_t>(partner_);
    frame_.RemovePairTiles();
    HistoryRecord& record = s.history.records[s.history.Count - 2];
    record.x = slideStart_.x;
    record.y = slideStart_.y;
    record.z = slideStart_.z;
}

} // namespace zimora
