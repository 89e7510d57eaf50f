#include "platform/PlayerProfile.h"
#include "support/TestFiles.h"
#include "platform/Files.h"

#include <sys/stat.h>

namespace zimora::test {
namespace {

constexpr const char* kScores = "[Clicks]\r\nRank1=Ann        12    0\r\n";

TEST(PlayerProfile, AMissingFileIsEmptyAndMayBeWritten) {
    TempFolder dir;
    const PlayerProfile opened = OpenPlayerProfile(dir.Path("Hallfame.ini"));
    EXPECT_TRUE(opened.mayWrite);
    EXPECT_EQ(opened.notice, "");
    EXPECT_EQ(opened.file.Text(), "");
}

TEST(PlayerProfile, AReadOnlyFileIsReadToldOnceAndNeverWritten) {
    TempFolder dir;
    const std::string path = dir.Write("Hallfame.ini", kScores);
    std::filesystem::permissions(path, std::filesystem::perms(0444));
    const PlayerProfile opened = OpenPlayerProfile(path);
    EXPECT_FALSE(opened.mayWrite);
    EXPECT_NE(opened.notice.find("Hallfame.ini is read-only"), std::string::npos);
    EXPECT_EQ(opened.file.ReadString("Clicks", "Rank1", ""), "Ann        12    0");
    EXPECT_EQ(*ReadWholeFile(path, 1000), kScores);
}

// A file that cannot be read is moved aside before the close writes a new one in its place,
// and an earlier copy is never replaced. The two kinds the player meets: a file that is no
// file (a folder, a pipe, or one the system refuses to read) and one over the size limit.
TEST(PlayerProfile, AFileThatCannotBeReadIsKeptAsBadAndANewOneMayBeWritten) {
    TempFolder dir;
    const std::string path = dir.Path("Hallfame.ini");
    dir.Write("Hallfame.ini.bad", "an earlier copy");
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    PlayerProfile opened = OpenPlayerProfile(path);
    EXPECT_TRUE(opened.mayWrite);
    EXPECT_NE(opened.notice.find("It was renamed Hallfame.ini.bad2"), std::string::npos)
        << opened.notice;
    EXPECT_EQ(opened.file.Text(), "");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::is_fifo(path + ".bad2"));
    EXPECT_EQ(*ReadWholeFile(path + ".bad", 100), "an earlier copy");

    const std::string huge = std::string(kScores) + std::string(5 * 1024 * 1024, ';');
    dir.Write("Hallfame.ini", huge);
    opened = OpenPlayerProfile(path);
    EXPECT_NE(opened.notice.find("too large"), std::string::npos) << opened.notice;
    EXPECT_NE(opened.notice.find("Hallfame.ini.bad3"), std::string::npos) << opened.notice;
    EXPECT_EQ(*ReadWholeFile(path + ".bad3", huge.size()), huge);
    opened.file.WriteString("Clicks", "Rank1", "Bob        10    0");
    ASSERT_TRUE(opened.file.Save().ok());
    EXPECT_EQ(*ReadWholeFile(path, 1000), "[Clicks]\r\nRank1=Bob        10    0\r\n");
}

// A file that cannot be read is left as it is, and never written, when it may not be moved
// aside: when its mode lacks the owner's write bit (the mode decides, so this holds for the
// superuser too), and when every name it could be moved to is taken.
TEST(PlayerProfile, AnUnreadableFileThatMayNotBeMovedIsLeftAlone) {
    TempFolder dir;
    const std::string damaged("\xFF\xFE[\0Z\0", 6);
    const std::string readOnly = dir.Write("ro/Zimora.ini", damaged);
    std::filesystem::permissions(readOnly, std::filesystem::perms(0444));
    PlayerProfile opened = OpenPlayerProfile(readOnly);
    EXPECT_FALSE(opened.mayWrite);
    EXPECT_NE(opened.notice.find("Zimora.ini is read-only: Zimora leaves it as it is"),
              std::string::npos)
        << opened.notice;
    EXPECT_FALSE(FileExists(readOnly + ".bad"));
    EXPECT_EQ(*ReadWholeFile(readOnly, 100), damaged);

    const std::string crowded = dir.Write("crowded/Zimora.ini", damaged);
    dir.Write("crowded/Zimora.ini.bad", "");
    for (int number = 2; number <= 100; ++number)
        dir.Write("crowded/Zimora.ini.bad" + std::to_string(number), "");
    opened = OpenPlayerProfile(crowded);
    EXPECT_FALSE(opened.mayWrite);
    EXPECT_NE(opened.notice.find("It is left as it is"), std::string::npos) << opened.notice;
    EXPECT_NE(opened.notice.find("Zimora.ini.bad100 already exists"), std::string::npos)
        << opened.notice;
    EXPECT_EQ(*ReadWholeFile(crowded, 100), damaged);
}

TEST(PlayerProfile, UnreadEntriesAreKeptInACopyOfTheFile) {
    TempFolder dir;
    const std::string path = dir.Write("Hallfame.ini", kScores);
    const PlayerProfile opened = OpenPlayerProfile(path);
    EXPECT_EQ(KeepUnreadEntries(opened, {}), "");
    EXPECT_FALSE(FileExists(path + ".bad"));
    EXPECT_EQ(KeepUnreadEntries(opened, {"Arena Rank2", "Clicks Rank5"}),
              "Hallfame.ini: 2 entries could not be read (Arena Rank2, Clicks Rank5) and were "
              "left out; the file as it was is kept as Hallfame.ini.bad.");
    EXPECT_EQ(*ReadWholeFile(path + ".bad", 1000), kScores);
}

} // namespace
} // namespace zimora::test
