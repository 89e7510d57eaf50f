#include "scores/ScoreTable.h"

#include "games/GameTable.h"
#include "platform/Files.h"
#include "platform/ProfileFile.h"
#include "support/TestFiles.h"

namespace zimora::test {
namespace {

const std::vector<std::string> kLayouts = {"Arena", "Twin Towers", "Traditional"};
constexpr int kTraditional = 3;

// A table that knows the games' own tables, as the program's does.
ScoreTable WithGameTables() {
    ScoreTable table;
    table.SetGameTables(kGameScoreTables);
    return table;
}

ScoreTable FreshTable() {
    ScoreTable table = WithGameTables();
    table.Load(ProfileFile(), kLayouts);
    return table;
}

TEST(ScoreTable, AFreshTableHoldsThePlaceholders) {
    const ScoreTable table = FreshTable();
    EXPECT_EQ(table.Entry(1, kTraditional).Text(), "---       300    0");
    EXPECT_EQ(table.Entry(10, kRiversHardColumn).Text(), "---       840    0");
    EXPECT_EQ(table.Entry(1, kClicksColumn).Text(), "---        20    0");
    EXPECT_EQ(table.Entry(10, kClicksColumn).Text(), "---       200    0");
    EXPECT_TRUE(table.Entry(1, 4).Empty()) << "column 4 names no layout";
}

TEST(ScoreTable, AResultEntersWhenItBeatsTheTenth) {
    struct Case {
        int total;
        int rank; // 0: does not enter
    };
    for (const Case c : {Case{299, 1}, Case{300, 2}, Case{839, 10}, Case{840, 0}, Case{5000, 0}}) {
        ScoreTable table = FreshTable();
        EXPECT_EQ(table.Qualifies(kTraditional, c.total), c.rank != 0) << c.total;
        if (c.rank == 0)
            continue;
        EXPECT_EQ(table.AddHall(kTraditional, c.total, 40, "Bob"), c.rank) << c.total;
        EXPECT_EQ(table.Entry(c.rank, kTraditional).Text(),
                  "Bob      " + std::string(c.total < 1000 ? " " : "") + std::to_string(c.total) +
                      "   40");
    }
    ScoreTable table = FreshTable();
    table.AddHall(kTraditional, 299, 0, "First");
    EXPECT_EQ(table.Entry(2, kTraditional).Text(), "---       300    0") << "the others move down";
    EXPECT_EQ(table.Entry(10, kTraditional).Text(), "---       780    0") << "840 drops out";
    EXPECT_EQ(table.AddHall(kTraditional, 9999, 0, "Late"), 0) << "no room for a worse result";
}

TEST(ScoreTable, EqualResultsAreOrderedByMalus) {
    ScoreTable table = FreshTable();
    ASSERT_EQ(table.AddHall(kTraditional, 400, 20, "Old"), 3); // 300, 360, then 400
    EXPECT_EQ(table.AddHall(kTraditional, 400, 10, "Less"), 3) << "smaller malus goes first";
    EXPECT_EQ(table.AddHall(kTraditional, 400, 10, "Same"), 4) << "equal malus goes after";
    EXPECT_EQ(table.Entry(5, kTraditional).Name(), "Old     ");

    ScoreTable full = FreshTable();
    EXPECT_EQ(full.AddHall(kClicksColumn, 200, 0, "Tie"), 0) << "a tie at rank 10 has no room";
    EXPECT_EQ(full.Entry(10, kClicksColumn).Text(), "---       200    0");
    EXPECT_EQ(full.AddHall(kClicksColumn, 15, 0, "Few"), 1) << "fewer tiles left are better";
}

TEST(ScoreTable, NamesAreCutAndTheNameBoxMendsALeadingBlank) {
    ScoreTable table = FreshTable();
    table.AddHall(kTraditional, 100, 0, "Alexander the Great");
    EXPECT_EQ(table.Entry(1, kTraditional).Name(), "Alexande");
    table.AddHall(kTraditional, 50, 0, "Bob");
    EXPECT_EQ(table.Entry(1, kTraditional).Name(), "Bob     ");
    table.SetName(kTraditional, 1, " Ann");
    EXPECT_EQ(table.Entry(1, kTraditional).Text(), "-Ann       50    0");
    table.SetName(kTraditional, 1, "");
    EXPECT_EQ(table.Entry(1, kTraditional).Name(), "-       ");
}

// Names in any script count characters, not bytes: each is cut at 8 characters, never inside
// one, and comes back whole through the file.
TEST(ScoreTable, NamesInAnyScriptKeepTheirCharactersThroughTheFile) {
    struct Case {
        const char* typed;
        const char* stored; // the name field, 8 characters
    };
    const Case cases[] = {
        {"Zoë Łucja", "Zoë Łucj"},   {"Дмитрий", "Дмитрий "},   {"Αλέξανδρος", "Αλέξανδρ"},
        {"山田Zoë Ł", "山田Zoë Ł "}, {"åsa山田", "åsa山田   "}, {"さくらひなた", "さくらひなた  "},
        {"محمد علي", "محمد علي"},    {"😀🀄😀🀄😀🀄😀🀄😀", "😀🀄😀🀄😀🀄😀🀄"},
    };
    TempFolder dir;
    const std::string path = dir.Path("Hallfame.ini");
    ScoreTable table = FreshTable();
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        ASSERT_EQ(table.AddHall(kTraditional, 100 + i, 3, cases[i].typed), i + 1);
    ProfileFile file(path);
    table.Save(file, kLayouts);
    ASSERT_TRUE(file.Save().ok());

    ScoreTable again = WithGameTables();
    EXPECT_TRUE(again.Load(ProfileFile::Load(path).value(), kLayouts).empty());
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const ScoreEntry& entry = again.Entry(i + 1, kTraditional);
        EXPECT_EQ(entry.Name(), cases[i].stored) << cases[i].typed;
        EXPECT_EQ(entry.Result(), 100 + i) << cases[i].typed;
        EXPECT_EQ(entry.Malus(), 3) << cases[i].typed;
    }
    table.SetName(kTraditional, 1, "Ωmega😀 and more");
    EXPECT_EQ(table.Entry(1, kTraditional).Text(), "Ωmega😀 a  100    3");
}

// Older versions wrote single-byte Windows-1252 text; a value that is not UTF-8 is read as that.
TEST(ScoreTable, ASingleByteFileOfAnOlderVersionIsStillRead) {
    TempFolder dir;
    const std::string path = dir.Write("Hallfame.ini", "[Arena]\r\n"
                                                       "Rank1=J\xF6rg\x80     250    5\r\n"
                                                       "Rank2=Zo\xEB       300    0\r\n");
    ScoreTable table = WithGameTables();
    EXPECT_TRUE(table.Load(ProfileFile::Load(path).value(), kLayouts).empty());
    EXPECT_EQ(table.Entry(1, 1).Text(), "Jörg€     250    5");
    EXPECT_EQ(table.Entry(2, 1).Text(), "Zoë       300    0");
    ProfileFile file = ProfileFile::Load(path).value();
    table.Save(file, kLayouts);
    EXPECT_NE(file.Text().find("Rank1=Jörg€     250    5"), std::string::npos) << "saved as UTF-8";
}

TEST(ScoreTable, TheFileRoundTripsAndMendsWhatIsDamaged) {
    TempFolder dir;
    const std::string path = dir.Write("Hallfame.ini", "[Arena]\r\n"
                                                       "Rank1=Zed       250    5\r\n"
                                                       "Rank2=Bob       abc    0\r\n"
                                                       "Rank3=Al        500    0 and more\r\n"
                                                       "[TwinTowers]\r\n"
                                                       "Rank1= Kim      100    0\r\n"
                                                       "[Kept]\r\n"
                                                       "Other=1\r\n");
    ScoreTable table = WithGameTables();
    EXPECT_EQ(table.Load(ProfileFile::Load(path).value(), kLayouts),
              std::vector<std::string>{"Arena Rank2"});
    EXPECT_EQ(table.Entry(1, 1).Text(), "Zed       250    5");
    EXPECT_EQ(table.Entry(2, 1).Text(), "---       360    0") << "a field that is no number";
    EXPECT_EQ(table.Entry(3, 1).Text(), "Al        500    0") << "read by its fixed positions";
    EXPECT_EQ(table.Entry(1, 2).Text(), "-Kim      100    0")
        << "leading blank lost, hyphen padded";

    ProfileFile file = ProfileFile::Load(path).value();
    table.AddHall(kTraditional, 200, 0, " Lee");
    table.Save(file, kLayouts);
    ASSERT_TRUE(file.Save().ok());
    const std::string written = *ReadWholeFile(path, 100000);
    EXPECT_NE(written.find("[Kept]\r\nOther=1\r\n"), std::string::npos);
    EXPECT_NE(written.find("[Traditional]\r\nRank1=-Lee      200    0\r\n"), std::string::npos);
    EXPECT_NE(written.find("[Clicks]\r\nRank1=---        20    0\r\n"), std::string::npos);

    ScoreTable again = WithGameTables();
    again.Load(ProfileFile::Load(path).value(), kLayouts);
    EXPECT_EQ(again.Entry(1, kTraditional).Text(), "-Lee      200    0");
    ProfileFile second = ProfileFile::Load(path).value();
    again.Save(second, kLayouts);
    ASSERT_TRUE(second.Save().ok());
    EXPECT_EQ(*ReadWholeFile(path, 100000), written) << "loading and saving changes no byte";
}

TEST(ScoreTable, EntriesAreReadByTheFixedPositionsOfTheirFields) {
    struct Case {
        const char* stored;
        const char* read; // nullptr: cannot be read, the rank's placeholder stands in
    };
    const Case cases[] = {
        {"Bob       100    0xxxxxxxxxxxxxx", "Bob       100    0"},
        {"Bob      2147483648    0", "Bob      214748364"},
        {"Bob       1 0    0", nullptr},
        {"Bob       100   -1", nullptr},
        {"Bob", nullptr},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        const ProfileFile file =
            ProfileFile::Load(
                dir.Write("Hallfame.ini", std::string("[Clicks]\r\nRank1=") + c.stored + "\r\n"))
                .value();
        ScoreTable table = WithGameTables();
        const std::vector<std::string> unread = table.Load(file, kLayouts);
        if (c.read) {
            EXPECT_EQ(table.Entry(1, kClicksColumn).Text(), c.read) << c.stored;
            EXPECT_TRUE(unread.empty()) << c.stored;
        } else {
            EXPECT_EQ(table.Entry(1, kClicksColumn).Text(), "---        20    0") << c.stored;
            EXPECT_EQ(unread, std::vector<std::string>{"Clicks Rank1"}) << c.stored;
        }
    }
}

TEST(ScoreTable, ALayoutTableOfPlaceholdersHasNoSection) {
    TempFolder dir;
    ProfileFile file =
        ProfileFile::Load(dir.Write("Hallfame.ini", "[arena]\r\nRank1=Zed       250    5\r\n"))
            .value();
    ScoreTable table = WithGameTables();
    table.Load(file, kLayouts);
    table.Reset(1);
    table.Reset(kRiversEasyColumn);
    table.Save(file, kLayouts);
    EXPECT_FALSE(file.SectionExists("Arena")) << "emptied by the reset, erased whatever its case";
    EXPECT_FALSE(file.SectionExists("TwinTowers"));
    for (const char* section : {"Rivers", "Rivers2", "Memory", "Memory2", "Clicks"})
        EXPECT_TRUE(file.SectionExists(section)) << section;
    EXPECT_EQ(table.Section(2, kLayouts), table.Section(2, {"Arena", "TwinTowers"}));
}

TEST(ScoreTable, ANewLayoutColumnIsPaddedAsALoadedOne) {
    TempFolder dir;
    const ProfileFile file =
        ProfileFile::Load(dir.Write("Hallfame.ini", "[myboard]\r\nRank1=  Sue      90    0\r\n"))
            .value();
    ScoreTable table = WithGameTables();
    table.Load(file, kLayouts);
    table.LoadColumn(file, 4, "my board");
    EXPECT_EQ(table.Entry(1, 4).Text(), "--Sue      90    0");
    EXPECT_EQ(table.Entry(2, 4).Text(), "---       360    0");
}

TEST(ScoreTable, LayoutsBeyondNinetyNineNeverReachTheOtherGames) {
    std::vector<std::string> many;
    for (int i = 1; i <= 120; ++i)
        many.push_back(std::string("L").append(std::to_string(i)));
    TempFolder dir;
    ProfileFile file =
        ProfileFile::Load(dir.Write("Hallfame.ini", "[L100]\r\nRank1=Bad         1    0\r\n"))
            .value();
    ScoreTable table = WithGameTables();
    table.Load(file, many);
    EXPECT_EQ(table.Entry(1, kRiversEasyColumn).Text(), "---       300    0");
    EXPECT_EQ(table.Section(kRiversEasyColumn, many), "Rivers");
    EXPECT_EQ(table.ChooserCaptions(many).size(), 99u + 5u);
    EXPECT_EQ(table.ChooserColumn(99, 120), kRiversEasyColumn);
}

TEST(ScoreTable, TheChooserMapsItemsToColumns) {
    const ScoreTable table = WithGameTables();
    const int layouts = 3;
    const int columns[] = {1,
                           2,
                           3,
                           kRiversEasyColumn,
                           kRiversHardColumn,
                           kMemoryEasyColumn,
                           kMemoryHardColumn,
                           kClicksColumn};
    for (int item = 0; item < 8; ++item) {
        EXPECT_EQ(table.ChooserColumn(item, layouts), columns[item]);
        EXPECT_EQ(table.ChooserItem(columns[item], layouts), item);
    }
    EXPECT_EQ(table.ChooserColumn(8, layouts), 0);
    EXPECT_EQ(table.ChooserItem(4, layouts), -1);
    EXPECT_EQ(table.ChooserCaptions(kLayouts)[1].English(), "Twin Towers Layout");
    EXPECT_EQ(table.ChooserCaptions(kLayouts)[7].English(), "Mahjongg Clicks");
    EXPECT_EQ(table.ScoreText(kTraditional, 300), "05:00");
    EXPECT_EQ(table.ScoreText(kClicksColumn, 12), "12");
}

} // namespace
} // namespace zimora::test
