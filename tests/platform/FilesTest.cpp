#include "platform/Files.h"
#include "support/TestFiles.h"

#include <algorithm>
#include <sys/stat.h>

namespace zimora::test {
namespace {

TEST(Files, ListsOnlyRegularFilesWithTheExtension) {
    TempFolder dir;
    dir.Write("a.lay", "1");
    dir.Write("b.LAY", "1");
    dir.Write(".lay", "1");
    std::filesystem::create_directories(dir.Path("c.lay"));
    EXPECT_EQ(ListFiles(dir.Path(), ".lay"), std::vector<std::string>{"a.lay"});
    EXPECT_TRUE(ListFiles(dir.Path("absent"), ".lay").empty());
}

TEST(Files, ReadsWholeFilesUpToTheLimit) {
    TempFolder dir;
    const std::string path = dir.Write("f.txt", std::string(10000, 'z'));
    EXPECT_EQ(ReadWholeFile(path, 10000)->size(), 10000u);
    const Result<std::string> tooLarge = ReadWholeFile(path, 9999);
    ASSERT_FALSE(tooLarge.ok());
    EXPECT_NE(tooLarge.error().find(path), std::string::npos);
    EXPECT_FALSE(ReadWholeFile(dir.Path("absent"), 10).ok());
}

TEST(Files, AtomicWriteReplacesTheFileWhole) {
    TempFolder dir;
    const std::string path = dir.Path("settings.ini");
    ASSERT_TRUE(WriteFileAtomically(path, "old").ok());
    ASSERT_TRUE(WriteFileAtomically(path, "new contents").ok());
    EXPECT_EQ(*ReadWholeFile(path, 100), "new contents");
    EXPECT_FALSE(FileExists(path + ".tmp"));
    EXPECT_EQ(ProgramDir().back(), '/');
}

// A named pipe in a data file's place would block a plain open until someone writes to it.
TEST(Files, OnlyRegularFilesAreRead) {
    TempFolder dir;
    ASSERT_EQ(::mkfifo(dir.Path("pipe.ini").c_str(), 0644), 0);
    std::filesystem::create_directories(dir.Path("folder.ini"));
    for (const char* name : {"pipe.ini", "folder.ini"}) {
        const Result<std::string> read = ReadWholeFile(dir.Path(name), 100);
        ASSERT_FALSE(read.ok()) << name;
        EXPECT_NE(read.error().find(name), std::string::npos);
    }
}

TEST(Files, AReadOnlyFileIsNeverReplacedAndAWrittenOneKeepsItsMode) {
    TempFolder dir;
    const std::string path = dir.Write("Hallfame.ini", "old");
    std::filesystem::permissions(path, std::filesystem::perms(0444));
    EXPECT_TRUE(IsReadOnlyFile(path));
    const Status refused = WriteFileAtomically(path, "new");
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("read-only"), std::string::npos);
    EXPECT_EQ(*ReadWholeFile(path, 100), "old");
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0444));

    std::filesystem::permissions(path, std::filesystem::perms(0600));
    EXPECT_FALSE(IsReadOnlyFile(path));
    ASSERT_TRUE(WriteFileAtomically(path, "new").ok());
    EXPECT_EQ(*ReadWholeFile(path, 100), "new");
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0600));
    EXPECT_FALSE(IsReadOnlyFile(dir.Path("absent")));
}

TEST(Files, SetAsideAndCopyAsideNeverReplaceAnEarlierCopy) {
    TempFolder dir;
    const std::string path = dir.Write("Zimora.ini", "first");
    dir.Write("Zimora.ini.bad", "earlier");
    const Result<std::string> moved = SetAside(path);
    ASSERT_TRUE(moved.ok()) << moved.error();
    EXPECT_EQ(*moved, path + ".bad2");
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(*ReadWholeFile(*moved, 100), "first");
    EXPECT_EQ(*ReadWholeFile(path + ".bad", 100), "earlier");

    dir.Write("Zimora.ini", "second");
    const Result<std::string> copied = CopyAside(path);
    ASSERT_TRUE(copied.ok()) << copied.error();
    EXPECT_EQ(*copied, path + ".bad3");
    EXPECT_EQ(*ReadWholeFile(*copied, 100), "second");
    EXPECT_EQ(*ReadWholeFile(path, 100), "second");
    EXPECT_FALSE(SetAside(dir.Path("absent")).ok());
}

} // namespace
} // namespace zimora::test
