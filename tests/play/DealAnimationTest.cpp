#include "play/DealAnimation.h"
#include "board/Reshuffle.h"
#include "play/QuietView.h"
#include "support/BoardFixtures.h"

#include <vector>

namespace zimora::test {
namespace {

int PlacedTiles(const BoardState& board) {
    int placed = 0;
    for (int tile = 1; tile <= kTileCount; ++tile)
        placed += TileTable::IsPlaced(board.tiles[tile]) ? 1 : 0;
    return placed;
}

// Notes, at each draw, how many tiles the board it is drawn from holds, and checks that a tile
// drawn alone is on it.
class BoardWatch final : public QuietView {
  public:
    explicit BoardWatch(const BoardState& board) : board_(board) {}
    void FullRedraw() override { seen.push_back(PlacedTiles(board_)); }
    void RedrawTile(int tile) override {
        EXPECT_TRUE(TileTable::IsPlaced(board_.tiles[tile])) << tile;
        tiles.push_back(tile);
        seen.push_back(PlacedTiles(board_));
    }
    std::vector<int> seen, tiles;

  private:
    const BoardState& board_;
};

// The board fills in the order the dealer placed the tiles, a share each frame, while the
// board itself holds the whole deal between frames.
TEST(DealAnimation, ShowsTheDealInTheOrderItWasMade) {
    struct Case {
        const char* name;
        bool winnable;
        std::vector<int> seenAtFrameEnds; // tiles on show after each frame
    };
    const Case cases[] = {
        {"random: tile by tile", false, {18, 36, 54, 72, 90, 108, 126, 144}},
        {"winnable: pair by pair", true, {18, 36, 54, 72, 90, 108, 126, 144}},
    };
    const LayoutTemplate layout = ShippedLayout("Traditional.lay");
    for (const Case& c : cases) {
        FakeClock clock;
        RandomGenerator random;
        BoardState board;
        DealAnimation animation;
        animation.Record(board, true, true);
        ASSERT_EQ(Deal(board, layout, random, clock, {c.winnable, true, 7}, &animation).status,
                  DealStatus::Dealt);
        const BoardState dealt = board;
        animation.Show();
        BoardWatch view(board);
        {
            const DealAnimation::Showing showing(animation, board);
            EXPECT_EQ(PlacedTiles(board), 0) << c.name << ": the first picture holds no tile";
        }
        EXPECT_EQ(board, dealt) << c.name;
        std::vector<int> frameEnds;
        for (bool ended = false; !ended;) {
            ASSERT_TRUE(animation.Running()) << c.name;
            ended = animation.Step(board, view);
            frameEnds.push_back(view.seen.back());
            EXPECT_EQ(board, dealt) << c.name;
        }
        EXPECT_FALSE(animation.Running());
        EXPECT_EQ(frameEnds, c.seenAtFrameEnds) << c.name;
        if (!c.winnable) {
            std::vector<int> inOrder(kTileCount);
            for (int tile = 1; tile <= kTileCount; ++tile)
                inOrder[tile - 1] = tile;
            EXPECT_EQ(view.tiles, inOrder) << "the random deal places tile 1 first";
        } else {
            EXPECT_TRUE(view.tiles.empty()) << "each frame of pairs is drawn whole";
        }
    }
}

// A reshuffle shows its pairs reaching an empty board; a deal with nothing to show shows
// nothing.
TEST(DealAnimation, ShowsAReshuffleAndOnlyWhatItWasAskedFor) {
    const LayoutTemplate layout = ShippedLayout("Traditional.lay");
    FakeClock clock;
    RandomGenerator random;
    BoardState board;
    DealAnimation animation;
    ASSERT_EQ(Deal(board, layout, random, clock, {true, true, 7}).status, DealStatus::Dealt);
    animation.Record(board, false, true);
    ASSERT_EQ(ShuffleBoard(board, random, clock, &animation), ShuffleOutcome::Shuffled);
    animation.Show();
    BoardWatch view(board);
    int frames = 0;
    while (animation.Running()) {
        animation.Step(board, view);
        ++frames;
    }
    EXPECT_EQ(frames, DealAnimation::kMostFrames);
    EXPECT_EQ(view.seen.front(), 18);

    animation.Record(board, false, true);
    ASSERT_EQ(Deal(board, layout, random, clock, {false, true, 7}, &animation).status,
              DealStatus::Dealt);
    animation.Show();
    EXPECT_FALSE(animation.Running()) << "tiles not asked for: the random deal shows at once";
}

} // namespace
} // namespace zimora::test
