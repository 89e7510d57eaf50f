#include "play/Settings.h"
#include "platform/Files.h"
#include "platform/ProfileFile.h"
#include "support/PlayFixtures.h"

namespace zimora::test {
namespace {

ProfileFile Loaded(const std::string& path) {
    return ProfileFile::Load(path).value();
}

TEST(Settings, AnEmptyFileGivesTheDefaultsAndTheWriterAllKeysInOrder) {
    TempFolder dir;
    const std::string path = dir.Path("Zimora.ini");
    const GameOptions options = ReadSettings(Loaded(path), 1024);
    GameOptions expected;
    expected.PreviousRes = 1024;
    EXPECT_EQ(options, expected);

    ProfileFile file = Loaded(path);
    WriteSettings(file, options);
    ASSERT_TRUE(file.Save().ok());
    const std::string text = *ReadWholeFile(path, 100000);
    EXPECT_EQ(
        text.rfind("[Zimora]\r\nHighlight=3\r\nInvert=0\r\nShowMoves=1\r\nPlayMusic=1\r\n", 0), 0u);
    EXPECT_NE(text.find("\r\nCurrentPlayer1=Player1\r\nBackground=4\r\nBoardNumber=-1\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\nRandomSeed=0\r\nXPos=0\r\nYPos=0\r\nWPos=0\r\nHPos=0\r\n"
                        "PreviousRes=1024\r\nZoom=100\r\nWatchWinnable=1\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\nSoundFont=\r\nWindowWidth=0\r\nWindowHeight=0\r\nWindowState=0\r\n"),
              std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 49);
}

TEST(Settings, ValuesFollowTheRulesAndUnknownKeysStay) {
    TempFolder dir;
    const std::string path = dir.Write("Zimora.ini", "[Other]\r\n"
                                                     "Key=kept\r\n"
                                                     "[zimora]\r\n"
                                                     "highlight=0x2\r\n"
                                                     "Invert=5\r\n"
                                                     "ShowMoves=no\r\n"
                                                     "CurrentPlayer1=  Ann  \r\n"
                                                     "Future=1\r\n"
                                                     "WPos=77\r\n"
                                                     "RandomSeed=123\r\n");
    GameOptions options = ReadSettings(Loaded(path), 800);
    EXPECT_EQ(options.Highlight, HighlightColoredTile);
    EXPECT_TRUE(options.Invert);
    EXPECT_TRUE(options.ShowMovesLeft) << "unreadable: the default";
    EXPECT_EQ(options.PlayerName, "Ann");
    EXPECT_EQ(options.WPos, 0) << "written only";
    EXPECT_EQ(options.RandomSeed, 123);

    ProfileFile file = Loaded(path);
    WriteSettings(file, options);
    ASSERT_TRUE(file.Save().ok());
    const std::string written = *ReadWholeFile(path, 100000);
    EXPECT_EQ(written.rfind("[Other]\r\nKey=kept\r\n[zimora]\r\nhighlight=2\r\nInvert=1\r\n"
                            "ShowMoves=1\r\nCurrentPlayer1=  Ann  \r\nFuture=1\r\n",
                            0),
              0u);

    ProfileFile again = Loaded(path);
    WriteSettings(again, ReadSettings(again, 800));
    ASSERT_TRUE(again.Save().ok());
    EXPECT_EQ(*ReadWholeFile(path, 100000), written) << "load and save change no byte";

    for (const char* bad : {"abc", "7", "-1"}) {
        const std::string other =
            dir.Write("Bad.ini", std::string("[Zimora]\r\nHighlight=") + bad + "\r\n");
        EXPECT_EQ(ReadSettings(Loaded(other), 800).Highlight, HighlightGreen) << bad;
    }
}

TEST(Settings, ZoomIsOneOfTheMenuChoicesElseNormal) {
    TempFolder dir;
    const struct {
        const char* text;
        std::int32_t zoom;
    } cases[] = {{"", 100},
                 {"Zoom=150\r\n", 150},
                 {"Zoom=200\r\n", 200},
                 {"Zoom=0\r\n", kZoomFitScreen},
                 {"Zoom=120\r\n", 100},
                 {"Zoom=big\r\n", 100}};
    for (const auto& c : cases) {
        const std::string path = dir.Write("Zimora.ini", std::string("[Zimora]\r\n") + c.text);
        EXPECT_EQ(ReadSettings(Loaded(path), 800).Zoom, c.zoom) << c.text;
    }
}

// An unclosed section line and a lone CR once lost the values after them, and the close wrote a
// second set of keys; now every value is read and each key written once, in its place.
TEST(Settings, ABrokenLineLosesNoValueAndEachKeyIsWrittenOnce) {
    TempFolder dir;
    const std::string path = dir.Write("Zimora.ini", "[Zimora]\r\n"
                                                     "Highlight=1\r\n"
                                                     "[unclosed section\r\n"
                                                     "Invert=1\rShowMoves=0\r\n"
                                                     "CurrentPlayer1=Ann\r\n");
    const GameOptions options = ReadSettings(Loaded(path), 800);
    EXPECT_EQ(options.Highlight, HighlightRed);
    EXPECT_TRUE(options.Invert);
    EXPECT_FALSE(options.ShowMovesLeft);
    EXPECT_EQ(options.PlayerName, "Ann");

    ProfileFile file = Loaded(path);
    WriteSettings(file, options);
    const std::string text = file.Text();
    for (const OptionKey& key : kOptionTable) {
        const std::string line = std::string("\n") + key.key + "=";
        const std::size_t first = text.find(line);
        EXPECT_NE(first, std::string::npos) << key.key;
        EXPECT_EQ(text.find(line, first + 1), std::string::npos) << key.key;
    }
    EXPECT_EQ(ReadSettings(file, 800), options);
}

TEST(Settings, TheLayoutPlayedBeforeAnotherGameIsSaved) {
    PlayFixture f;
    f.game.LoadLayoutItem(2);
    EXPECT_EQ(f.game.SettingsToSave().LayoutNumber, 2);
    GameState& s = FrameOf(f.game).MutableState();
    s.PreviousLayoutNumber = s.ScoreColumn;
    s.ScoreColumn = kMemoryHardColumn;
    EXPECT_EQ(f.game.SettingsToSave().LayoutNumber, 2);
    f.game.Start(kSolitaireRandom);
    EXPECT_EQ(s.ScoreColumn, 2) << "a solitaire start returns to the checked layout";
}

TEST(Settings, EveryMenuOptionIsNamedOnce) {
    std::vector<std::string> keys, items;
    for (const OptionKey& entry : kOptionTable) {
        keys.emplace_back(entry.key);
        if (entry.type == OptionType::Bool) {
            items.emplace_back(entry.item);
            EXPECT_NE(std::string(entry.caption), "") << entry.key;
            EXPECT_EQ(FindOption(entry.flag), &entry);
        }
    }
    std::sort(keys.begin(), keys.end());
    std::sort(items.begin(), items.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    EXPECT_EQ(std::adjacent_find(items.begin(), items.end()), items.end());
    EXPECT_EQ(items.size(), 29u);
}

} // namespace
} // namespace zimora::test
