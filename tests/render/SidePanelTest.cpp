#include "PictureFixtures.h"

#include "render/SidePanel.h"
#include "render/TilesetLayout.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace zimora {
namespace {

const BuiltinPictures& Builtins() {
    return BuiltinPictures::Get();
}

TEST(SidePanel, ScoresShowAsMinutesAndSecondsOrClicksTiles) {
    EXPECT_EQ(SidePanel::ScoreText(ScoreFormat::Time, 300), "05:00");
    EXPECT_EQ(SidePanel::ScoreText(ScoreFormat::Time, 59), "00:59");
    EXPECT_EQ(SidePanel::ScoreText(ScoreFormat::Time, 6000), "100:00");
    EXPECT_EQ(SidePanel::ScoreText(ScoreFormat::TilesLeft, 12), "    12");
}

// A panel over the real built-in pictures, with a table whose entries are all filled.
class Panel : public ::testing::Test {
  protected:
    Panel() {
        state->GameMode = ModeStopped;
        state->ScoreColumn = 1;
        for (int rank = 1; rank <= kRanks; ++rank)
            state->Scores.Entry(rank, 1) =
                ScoreEntry::Make("Player" + std::to_string(rank), 240 + 60 * rank, 0);
    }

    // The rows in which the two images differ.
    static std::vector<int> ChangedRows(const QImage& a, const QImage& b) {
        std::vector<int> rows;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    rows.push_back(y);
                    break;
                }
        return rows;
    }

    static int CountColour(const QImage& image, const QRect& area, QRgb colour) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += image.pixel(x, y) == colour;
        return count;
    }

    BoardPictures pictures;
    SidePanel panel{pictures};
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
};

TEST_F(Panel, DrawsNothingWhileTheHallOfFameIsHidden) {
    state->Options.SidePanelVisible = false;
    const QImage before = panel.Image().copy();
    EXPECT_TRUE(panel.ShowSidePanel(*state, {}).isEmpty());
    EXPECT_EQ(panel.Image(), before);
}

TEST_F(Panel, PictureLayoutShowsTheGirlsPictureAtTheBottom) {
    state->Options.ShowGirls = true;
    EXPECT_EQ(panel.ShowSidePanel(*state, {}), QRect(0, 0, 92, 472));
    const QImage& girl = Builtins().Girl(1);
    for (int y = 0; y < girl.height(); ++y)
        for (int x = 0; x < girl.width(); ++x) {
            const QRgb expected = girl.pixel(x, y) == kGirlTransparent
                                      ? Builtins().SidePanelBackground.pixel(x, 302 + y)
                                      : girl.pixel(x, y);
            ASSERT_EQ(panel.Image().pixel(x, 302 + y), expected) << x << "," << y;
        }
    EXPECT_EQ(CountColour(panel.Image(), QRect(0, 0, 92, 302), 0xffffff00), 0); // no title
}

TEST_F(Panel, TitleLayoutsWriteTheTitleInYellowAboveTheList) {
    state->Options.ShowGirls = false;
    panel.ShowSidePanel(*state, {}); // shift -20: title rows from 70 and 90, names from 128
    EXPECT_GT(CountColour(panel.Image(), QRect(0, 70, 92, 38), 0xffffff00), 20);
    EXPECT_EQ(CountColour(panel.Image(), QRect(0, 0, 92, 70), 0xffffff00), 0);
    EXPECT_EQ(CountColour(panel.Image(), QRect(0, 110, 92, 362), 0xffffff00), 0);
    EXPECT_GT(CountColour(panel.Image(), QRect(0, 128, 92, 20), 0xffffffff), 20);
    EXPECT_EQ(CountColour(panel.Image(), QRect(0, 0, 92, 126), 0xffffffff), 0);
}

TEST_F(Panel, OnlyTheReachedRankIsWrittenDifferently) {
    state->Options.ShowGirls = false;
    panel.ShowSidePanel(*state, {});
    const QImage plain = panel.Image().copy();
    state->ReachedRank = 3;
    panel.ShowSidePanel(*state, {});
    const std::vector<int> rows = ChangedRows(plain, panel.Image());
    ASSERT_FALSE(rows.empty());
    const int top = 27 * 3 + 81 + 20;
    EXPECT_GE(rows.front(), top);
    EXPECT_LT(rows.back(), top + 27);
}

// The horizontal extent of the white ink in `area`: its first and last column, or (-1, -1).
std::pair<int, int> WhiteInk(const QImage& image, const QRect& area) {
    std::pair<int, int> ink{-1, -1};
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == 0xffffffff) {
                ink.first = ink.first < 0 ? x : std::min(ink.first, x);
                ink.second = std::max(ink.second, x);
            }
    return ink;
}

// The width of the white ink of `text` written in the panel's list font.
int ReferenceInkWidth(const QString& text) {
    QImage image(200, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QPoint(0, 20), text);
    painter.end();
    const auto [first, last] = WhiteInk(image, image.rect());
    return last - first;
}

// A name is drawn as the characters of its UTF-8 text, with glyphs from whichever font has them,
// not as the bytes read one by one. (Emoji are left out: the fonts the game installs have none.)
TEST_F(Panel, NamesInAnyScriptAreDrawnAsTheirCharacters) {
    state->Options.ShowGirls = false;
    for (const char* name : {"Zoë Ł", "Дмитрий", "Αλέξ", "山田", "さくら", "محمد"}) {
        state->Scores.Entry(1, 1) = ScoreEntry::Make(name, 300, 0);
        panel.ShowSidePanel(*state, {});
        const auto [first, last] = WhiteInk(panel.Image(), QRect(0, 128, 92, 13));
        ASSERT_GE(first, 0) << name;
        const int expected = ReferenceInkWidth(QString::fromUtf8(name));
        EXPECT_NEAR(last - first, expected, 2) << name;
        EXPECT_GT(std::abs(ReferenceInkWidth(QString::fromLatin1(name)) - expected), 3) << name;
    }
}

TEST_F(Panel, TilePreviewDrawsTheTileThroughItsMaskAndBlanksAgain) {
    test::TempFolder folder;
    ASSERT_TRUE(pictures
                    .LoadTileset(folder.Write(
                        "t.bmp", test::EncodeBmp(test::SyntheticTileset(), {.bits = 24})))
                    .ok());
    const QImage background = panel.Image().copy();
    EXPECT_EQ(panel.ShowTilePreview(113), QRect(24, 390, 46, 56));
    const QPoint sheet = SheetOrigin(kPictureCells[TilePicture(113)]);
    EXPECT_EQ(panel.Image().pixel(24 + 6, 390), pictures.TileSheet().pixel(sheet + QPoint(6, 0)));
    EXPECT_EQ(panel.Image().pixel(24 + 3, 390 + 30), test::synthetic::kLeftEdge);
    EXPECT_EQ(panel.Image().pixel(24, 390), background.pixel(24, 390)); // a cut corner
    panel.ShowTilePreview(0);
    EXPECT_EQ(panel.Image(), background);
}

TEST_F(Panel, ThePlayerToMoveBlinksAndTheClocksSurviveTheTickWrap) {
    PlayerClocks clocks;
    clocks.PlayerTime1 = 60000;
    clocks.TurnStart1 = 4294967000u;
    clocks.PlayerTime2 = 7000;
    const std::uint32_t tick = 4294967000u + 5700u; // wrapped past zero
    ASSERT_EQ(tick % 1000, 404u);
    panel.DrawPlayerPanel(clocks, tick);
    const QImage running = panel.Image().copy();
    const QRect player1(0, 380, 92, 20), player2(0, 422, 92, 20);
    EXPECT_EQ(CountColour(running, player1, 0xffffff00), 0); // hidden half of the blink
    EXPECT_GT(CountColour(running, player2, 0xff00ffff), 20);

    panel.DrawPlayerPanel(clocks, tick + 200);
    EXPECT_GT(CountColour(panel.Image(), player1, 0xffffff00), 20);

    // 60 s before the turn and 5.7 s into it read as 01:05, as a stored 65 s does.
    clocks.PlayerTwoToMove = true;
    clocks.PlayerTime1 = 65000;
    clocks.TurnStart2 = tick;
    panel.DrawPlayerPanel(clocks, tick);
    EXPECT_EQ(panel.Image().copy(QRect(0, 400, 92, 20)), running.copy(QRect(0, 400, 92, 20)));
}

} // namespace
} // namespace zimora
