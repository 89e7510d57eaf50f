#include "platform/Files.h"
#include "../board/BoardFixtures.h"

#include <algorithm>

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

} // namespace
} // namespace zimora::test
