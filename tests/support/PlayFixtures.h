#pragma once

#include "board/Deal.h"
#include "board/FreeRules.h"
#include "board/Geometry.h"
#include "board/Tiles.h"
#include "games/GameTable.h"
#include "play/Game.h"
#include "play/Solitaire.h"
#include "support/BoardFixtures.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace zimora::test {

// The frame the games see, for tests that set up a position or take a step as a game would.
inline GameFrame& FrameOf(Game& game) {
    return game;
}

// Records what the game asks the window to do.
class RecordingView final : public GameView {
  public:
    void FullRedraw() override { ++fullRedraws; }
    void RedrawTile(int tile) override { redrawnTiles.push_back(tile); }
    void RedrawTileFace(int tile) override { faceRedraws.push_back(tile); }
    void RedrawArea(const RedrawRegion&) override { ++areaRedraws; }
    void ShowBackgroundOnly() override { ++fonds; }
    void ShowSidePanel() override { ++panels; }
    void RepaintSidePanel() override { ++panelCopies; }
    void RepaintNow() override { ++repaints; }
    void ShowStatusLine(const StatusLine& line) override {
        tiles = line.TilesLeftLine;
        moves = line.MovesLeftLine;
        time = line.TimeLine;
        status = line.StatusText;
    }
    void ShowWelcome(bool visible) override { welcome = visible; }
    void SetPauseCaptions(bool paused) override { pauseCaptions = paused; }
    void ShowTilePreview(int tile) override { previews.push_back(tile); }
    void DrawPlayerPanel(const PlayerClocks&, unsigned) override { ++playerPanels; }
    void Announce(const Message& text) override { announced.push_back(text.English()); }

    std::vector<std::string> announced;
    int fullRedraws = 0, areaRedraws = 0, fonds = 0, panels = 0, panelCopies = 0, repaints = 0, playerPanels = 0;
    std::vector<int> redrawnTiles, faceRedraws, previews;
    std::string tiles, moves, time, status;
    bool welcome = false, pauseCaptions = false;
};

// Answers questions from a script and records them.
class ScriptedQuestions final : public PlayerQuestions {
  public:
    bool AskYesNo(std::string_view title, const Message& text) override {
        return Answer(title, text.English());
    }
    bool AskOkCancel(std::string_view title, const Message& text) override {
        return Answer(title, text.English());
    }
    void ReportError(const Message& text) override { errors.push_back(text.English()); }
    void ShowHelp(HelpPage page) override {
        helpPages.push_back(page);
        if (whileHelpOpen)
            whileHelpOpen();
    }

    std::deque<bool> answers;
    std::vector<std::string> asked, errors;
    std::vector<HelpPage> helpPages;
    std::function<void()> whileHelpOpen;

  private:
    bool Answer(std::string_view title, std::string_view text) {
        asked.push_back(std::string(title) + ": " + std::string(text));
        EXPECT_FALSE(answers.empty()) << "unexpected question " << asked.back();
        if (answers.empty())
            return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class RecordingSound final : public GameSound {
  public:
    void PlayWave(std::string_view name) override { waves.emplace_back(name); }
    void MusicStep() override { ++musicSteps; }
    std::vector<std::string> waves;
    int musicSteps = 0;
};

// A game on the shipped layouts with a fake clock and recording outward interfaces. The
// clock starts at a tick near the 32-bit wrap, so every time difference crosses it.
struct PlayFixture {
    FakeClock clock;
    RecordingView view;
    ScriptedQuestions questions;
    RecordingSound sound;
    Game game{clock, view, questions, sound};

    PlayFixture() {
        RegisterGames(game);
        clock.ticks = 0xFFFFFFFFu - 2500u;
        clock.time = {10, 20, 30, 400};
        EXPECT_TRUE(game.LoadLayoutList(SourcePath("data/")));
        game.LoadCurrentLayoutAtStartup();
        game.FirstShown();
    }

    const GameState& s() const { return game.State(); }
    const PlayerClocks& Clocks() const {
        return static_cast<const TwoPlayerSolitaire&>(*game.VariantOf(ModeTwoPlayer)).Clocks();
    }

    // A specific solitaire game; with `winnable` its solution is `solution`.
    void StartSpecific(std::int32_t seed, bool winnable = true) {
        FrameOf(game).MutableState().Options.Winnable = winnable;
        game.SetRandomSeed(seed);
        game.Start(kSolitaireNumbered);
    }

    // The pairs of the winnable deal of `seed` on the current layout, in an order that clears
    // the board, as tile numbers.
    std::vector<std::pair<int, int>> Solution(std::int32_t seed) const {
        BoardState board;
        RandomGenerator random;
        const DealOutcome outcome = Deal(board, s().Layout, random, clock,
                                         {.Winnable = true, .UseSeed = true, .RandomSeed = seed});
        std::vector<std::pair<int, int>> pairs;
        for (int n = 1; n < board.TilesLeft; n += 2)
            pairs.emplace_back(board.board(outcome.RemovalOrder[n]),
                               board.board(outcome.RemovalOrder[n + 1]));
        return pairs;
    }

    // The board-image pixel at the middle of a tile's face.
    std::pair<int, int> Pixel(int tile) const {
        const Position& p = s().board.tiles[tile];
        return {s().OriginX + 20 * p.x + 6 * p.z - 46 + 20,
                s().OriginY + 25 * p.y - 6 * p.z - 59 + 25};
    }

    void Click(int tile, MouseButton button = MouseButton::Left) {
        const auto [x, y] = Pixel(tile);
        game.Click(button, x, y);
    }

    // Lets `ms` milliseconds pass in timer steps of 50 ms.
    void Wait(std::uint32_t ms) {
        for (std::uint32_t t = 0; t < ms; t += 50) {
            clock.ticks += 50;
            game.TimerStep();
        }
    }

    // Tiles on the board that are free, or not free, by the standard rule.
    std::vector<int> Tiles(bool free) const {
        std::vector<int> tiles;
        for (int tile = 1; tile <= kTileCount; ++tile)
            if (TileTable::IsPlaced(s().board.tiles[tile]) &&
                IsFreeByStandardRule(s().board.board, s().board.tiles, tile) == free)
                tiles.push_back(tile);
        return tiles;
    }

    // A tile that is not free and that a click on the middle of its face reaches.
    int BlockedTile() const {
        for (const int tile : Tiles(false)) {
            const auto [x, y] = Pixel(tile);
            if (WhatTileThere(s().board.board, x - s().OriginX, y - s().OriginY) == tile)
                return tile;
        }
        ADD_FAILURE() << "no blocked tile in sight";
        return 0;
    }

    int Count(const std::string& wave) const {
        return static_cast<int>(std::count(sound.waves.begin(), sound.waves.end(), wave));
    }
};

} // namespace zimora::test
