#include "platform/ProfileFile.h"
#include "support/TestFiles.h"
#include "platform/Files.h"

#include <csignal>
#include <sys/resource.h>

namespace zimora::test {
namespace {

ProfileFile Loaded(const TempFolder& dir, const std::string& contents) {
    Result<ProfileFile> file = ProfileFile::Load(dir.Write("p.ini", contents));
    EXPECT_TRUE(file.ok());
    return file ? std::move(file).value() : ProfileFile();
}

// Names compare without regard to case, values are trimmed, the first of two equal keys counts,
// and a UTF-8 byte-order mark is skipped.
TEST(ProfileFile, NamesIgnoreCaseAndValuesAreTrimmed) {
    TempFolder dir;
    const ProfileFile file = Loaded(dir, "\xEF\xBB\xBF"
                                         "[Zimora]\r\n"
                                         "  Highlight =  0x2  \r\n"
                                         "Invert=5\n"
                                         "CurrentPlayer1=   Bob the Great \n"
                                         "invert=0\r\n"
                                         "[Other]\n"
                                         "Invert=0\n");
    EXPECT_EQ(file.ReadInteger("ZIMORA", "highlight", 3), 2);
    EXPECT_TRUE(file.ReadBool("zimora", "INVERT", false)) << "the first of two equal keys counts";
    EXPECT_EQ(file.ReadString("Zimora", "CurrentPlayer1", "x"), "Bob the Great");
    EXPECT_EQ(file.ReadString("Zimora", "Missing", "fallback"), "fallback");
    EXPECT_EQ(file.ReadInteger("Absent", "Highlight", 3), 3);
    EXPECT_TRUE(file.SectionExists("other"));
}

TEST(ProfileFile, CrLfAndALoneCrEachEndALine) {
    TempFolder dir;
    ProfileFile file = Loaded(dir, "[Zimora]\r\nInvert=1\rShowMoves=0\nHighlight=2\r\r\nLast=x");
    EXPECT_TRUE(file.ReadBool("Zimora", "Invert", false));
    EXPECT_FALSE(file.ReadBool("Zimora", "ShowMoves", true));
    EXPECT_EQ(file.ReadInteger("Zimora", "Highlight", 3), 2);
    EXPECT_EQ(file.ReadString("Zimora", "Last", ""), "x");
    file.WriteBool("Zimora", "Invert", false);
    EXPECT_EQ(file.Text(), "[Zimora]\r\nInvert=0\r\nShowMoves=0\r\nHighlight=2\r\n\r\nLast=x\r\n");
}

// A line opening with "[" and no "]" would otherwise start a section that strands every key
// after it, and the close would write a second set of those keys.
TEST(ProfileFile, AnUnclosedSectionLineIsAnOrdinaryLine) {
    TempFolder dir;
    ProfileFile file = Loaded(dir, "[Zimora]\r\n"
                                   "Highlight=1\r\n"
                                   "[unclosed section\r\n"
                                   "Invert=1\r\n"
                                   "[Other] trailing\r\n"
                                   "Key=2\r\n");
    EXPECT_EQ(file.ReadInteger("Zimora", "Highlight", 3), 1);
    EXPECT_TRUE(file.ReadBool("Zimora", "Invert", false));
    EXPECT_FALSE(file.SectionExists("unclosed section"));
    EXPECT_EQ(file.ReadInteger("Other", "Key", 0), 2);
    file.WriteBool("Zimora", "Invert", false);
    file.WriteInteger("Zimora", "Highlight", 1);
    const std::string text = file.Text();
    EXPECT_EQ(text, "[Zimora]\r\nHighlight=1\r\n[unclosed section\r\nInvert=0\r\n"
                    "[Other] trailing\r\nKey=2\r\n");
}

// Text in UTF-16 or UTF-32 holds NUL bytes; rewriting it byte by byte would damage it.
TEST(ProfileFile, TextThatIsNotSingleByteIsRefused) {
    TempFolder dir;
    const std::string utf16("\xFF\xFE[\0Z\0]\0\r\0\n\0", 12);
    for (const std::string& contents : {utf16, std::string("[Z]\r\nK=a\0b\r\n", 13)}) {
        const std::string path = dir.Write("p.ini", contents);
        const Result<ProfileFile> file = ProfileFile::Load(path);
        ASSERT_FALSE(file.ok());
        EXPECT_NE(file.error().find(path), std::string::npos);
    }
    ProfileFile written(dir.Path("w.ini"));
    written.WriteString("S", "K", std::string("a\0b", 3));
    ASSERT_TRUE(written.Save().ok());
    EXPECT_EQ(ProfileFile::Load(written.Path())->ReadString("S", "K", ""), "a b");
}

TEST(ProfileFile, IntegersAndBooleansFollowTheValueRules) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"42", 42},         {"-7", -7},
        {"+8", 8},          {"0x1F", 31},
        {"0X10", 16},       {"abc", 99},
        {"12abc", 99},      {"", 99},
        {"0x", 99},         {"--1", 99},
        {"1 2", 99},        {"2147483647", 2147483647},
        {"2147483648", 99}, {"-2147483648", -2147483647 - 1},
        {"1.5", 99},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        const ProfileFile file = Loaded(dir, std::string("[S]\r\nK=") + c.text + "\r\n");
        EXPECT_EQ(file.ReadInteger("S", "K", 99), c.expected) << '"' << c.text << '"';
    }
    const ProfileFile flags = Loaded(dir, "[S]\r\nFive=5\r\nZero=0\r\nWord=yes\r\n");
    EXPECT_TRUE(flags.ReadBool("S", "Five", false));
    EXPECT_FALSE(flags.ReadBool("S", "Zero", true));
    EXPECT_TRUE(flags.ReadBool("S", "Word", true));
    EXPECT_FALSE(flags.ReadBool("S", "Word", false));
}

TEST(ProfileFile, StringsAreReadUpTo1023Characters) {
    TempFolder dir;
    const ProfileFile file = Loaded(dir, "[S]\r\nLong=" + std::string(1500, 'a') + "\r\n");
    EXPECT_EQ(file.ReadString("S", "Long", ""), std::string(1023, 'a'));
}

TEST(ProfileFile, WritingKeepsEverythingItDoesNotKnow) {
    TempFolder dir;
    const std::string original = "; settings of the game\r\n"
                                 "[Zimora]\r\n"
                                 "Highlight = 3\r\n"
                                 "Unknown=kept\r\n"
                                 "\r\n"
                                 "[Elsewhere]\r\n"
                                 "Key=value\r\n";
    ProfileFile file = Loaded(dir, original);
    file.WriteInteger("zimora", "HIGHLIGHT", 3); // unchanged value: the line stays as written
    EXPECT_EQ(file.Text(), original);

    file.WriteInteger("Zimora", "Highlight", 1);
    file.WriteBool("Zimora", "Invert", true);
    file.WriteString("New", "Name", "Player1");
    EXPECT_EQ(file.Text(), "; settings of the game\r\n"
                           "[Zimora]\r\n"
                           "Highlight=1\r\n"
                           "Unknown=kept\r\n"
                           "Invert=1\r\n"
                           "\r\n"
                           "[Elsewhere]\r\n"
                           "Key=value\r\n"
                           "[New]\r\n"
                           "Name=Player1\r\n");

    file.EraseSection("ELSEWHERE");
    EXPECT_FALSE(file.SectionExists("Elsewhere"));
    ASSERT_TRUE(file.Save().ok());
    const Result<ProfileFile> again = ProfileFile::Load(file.Path());
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again->Text(), *ReadWholeFile(file.Path(), 10000))
        << "loading and saving changes nothing";
}

TEST(ProfileFile, ALineBreakInAValueCannotForgeAKey) {
    TempFolder dir;
    ProfileFile file(dir.Path("p.ini"));
    file.WriteString("Zimora", "LastLoadedTileset", "/tmp/a\r\nHighlight=0");
    ASSERT_TRUE(file.Save().ok());
    const Result<ProfileFile> again = ProfileFile::Load(file.Path());
    EXPECT_FALSE(again->Value("Zimora", "Highlight").has_value());
    EXPECT_EQ(again->ReadString("Zimora", "LastLoadedTileset", ""), "/tmp/a  Highlight=0");
}

TEST(ProfileFile, AMissingFileIsEmptyAndAnUnreadableOneIsRefused) {
    TempFolder dir;
    const Result<ProfileFile> missing = ProfileFile::Load(dir.Path("absent.ini"));
    ASSERT_TRUE(missing.ok());
    EXPECT_EQ(missing->Text(), "");

    std::filesystem::create_directories(dir.Path("folder.ini"));
    const Result<ProfileFile> folder = ProfileFile::Load(dir.Path("folder.ini"));
    ASSERT_FALSE(folder.ok());
    EXPECT_NE(folder.error().find("folder.ini"), std::string::npos);

    const std::string huge = dir.Write("huge.ini", std::string(5 * 1024 * 1024, ';'));
    EXPECT_FALSE(ProfileFile::Load(huge).ok());
}

TEST(ProfileFile, ARefusedWriteNamesTheFileAndKeepsTheOldOne) {
    TempFolder dir;
    const std::string path = dir.Write("Zimora.ini", "[Zimora]\r\nHighlight=3\r\n");
    ProfileFile file = ProfileFile::Load(path).value();
    file.WriteInteger("Zimora", "Highlight", 1);
    // A directory where the temporary file must go refuses the write before it starts.
    std::filesystem::create_directories(path + ".tmp");
    const Status refused = file.Save();
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find(path), std::string::npos);
    EXPECT_EQ(*ReadWholeFile(path, 100), "[Zimora]\r\nHighlight=3\r\n");
}

TEST(ProfileFile, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
    TempFolder dir;
    const std::string old = "[Zimora]\r\nHighlight=3\r\n";
    const std::string path = dir.Write("p.ini", old);
    ProfileFile file = Loaded(dir, old);
    for (int i = 0; i < 200; ++i)
        file.WriteString("Zimora", "Key" + std::to_string(i), std::string(40, 'v'));

    // Let the system refuse every byte past the first 512 of any file, as a full disk would.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const Status status = file.Save();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().find(path), std::string::npos);
    EXPECT_EQ(*ReadWholeFile(path, 100), old);
    EXPECT_FALSE(FileExists(path + ".tmp"));
}

} // namespace
} // namespace zimora::test
