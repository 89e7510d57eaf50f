// The file code through the Windows calls, in folders and files whose names lie outside any
// code page: the player's user name often does.
#include "platform/Files.h"
#include "platform/FileLocations.h"
#include "platform/ProfileFile.h"
#include "platform/WindowsText.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace zimora::test {
namespace {

namespace fs = std::filesystem;

// "Zimóra 日本" in UTF-8, as the program spells every path.
constexpr const char* kWideName = "Zim\xc3\xb3ra \xe6\x97\xa5\xe6\x9c\xac";

class TempFolder {
  public:
    TempFolder() {
        path_ = fs::temp_directory_path() /
                PathOf(std::string(kWideName) + " " +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code error;
        fs::remove_all(path_, error);
    }

    std::string Path(const std::string& name = "") const { return TextOf(path_) + "/" + name; }

    std::string Write(const std::string& name, const std::string& contents) const {
        std::ofstream(PathOf(Path(name)), std::ios::binary) << contents;
        return Path(name);
    }

  private:
    fs::path path_;
};

TEST(WindowsFiles, TheProgramFolderIsAbsoluteWithForwardSlashes) {
    const std::string folder = ProgramDir();
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(folder.find('\\'), std::string::npos) << folder;
    EXPECT_TRUE(PathOf(folder).is_absolute()) << folder;
    EXPECT_TRUE(FileExists(folder + "windows_tests.exe")) << folder;
}

TEST(WindowsFiles, NamesOutsideTheCodePageAreWrittenReadAndListed) {
    TempFolder dir;
    const std::string name = std::string(kWideName) + ".lay";
    ASSERT_TRUE(WriteFileAtomically(dir.Path(name), "old").ok());
    ASSERT_TRUE(WriteFileAtomically(dir.Path(name), "new contents").ok());
    EXPECT_EQ(*ReadWholeFile(dir.Path(name), 100), "new contents");
    EXPECT_FALSE(FileExists(dir.Path(name + ".tmp")));
    dir.Write("other.txt", "1");
    EXPECT_EQ(ListFiles(dir.Path(), ".lay"), std::vector<std::string>{name});
    EXPECT_TRUE(ProfileFile::Load(dir.Path(std::string(kWideName) + ".ini")).ok());
}

TEST(WindowsFiles, OnlyFilesWithinTheLimitAreRead) {
    TempFolder dir;
    const std::string path = dir.Write("f.txt", std::string(10000, 'z'));
    EXPECT_EQ(ReadWholeFile(path, 10000)->size(), 10000u);
    // A folder, a device, a missing file: each refused with its name.
    for (const std::string& refused :
         {path, dir.Path(), std::string("NUL"), dir.Path("absent.ini")}) {
        const Result<std::string> read = ReadWholeFile(refused, 9999);
        ASSERT_FALSE(read.ok()) << refused;
        EXPECT_NE(read.error().find(refused), std::string::npos) << read.error();
    }
    EXPECT_NE(ReadWholeFile(dir.Path(), 100).error().find("not a file"), std::string::npos);
}

TEST(WindowsFiles, AReadOnlyFileIsNeverReplaced) {
    TempFolder dir;
    const std::string path = dir.Write("Hallfame.ini", "old");
    EXPECT_FALSE(IsReadOnlyFile(path));
    ASSERT_TRUE(::SetFileAttributesW(PathOf(path).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(IsReadOnlyFile(path));
    const Status refused = WriteFileAtomically(path, "new");
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("read-only"), std::string::npos);
    EXPECT_EQ(*ReadWholeFile(path, 100), "old");
    ASSERT_TRUE(::SetFileAttributesW(PathOf(path).c_str(), FILE_ATTRIBUTE_NORMAL));

    const Status noFolder = WriteFileAtomically(dir.Path("absent/x.ini"), "x");
    ASSERT_FALSE(noFolder.ok());
    EXPECT_NE(noFolder.error().find("absent/x.ini"), std::string::npos);
}

// Windows refuses to move a file that another program holds open; the file must then stay.
TEST(WindowsFiles, SetAsideKeepsEarlierCopiesAndLeavesAFileHeldOpen) {
    TempFolder dir;
    const std::string path = dir.Write(std::string(kWideName) + ".ini", "first");
    dir.Write(std::string(kWideName) + ".ini.bad", "earlier");
    const Result<std::string> moved = SetAside(path);
    ASSERT_TRUE(moved.ok()) << moved.error();
    EXPECT_EQ(*moved, path + ".bad2");
    EXPECT_EQ(*ReadWholeFile(path + ".bad", 100), "earlier");

    dir.Write(std::string(kWideName) + ".ini", "second");
    const HANDLE held = ::CreateFileW(PathOf(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const Result<std::string> refused = SetAside(path);
    ::CloseHandle(held);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find(path), std::string::npos);
    EXPECT_EQ(*ReadWholeFile(path, 100), "second");
    EXPECT_FALSE(FileExists(path + ".bad3"));
}

// A virus scanner or an indexer holds the file being replaced open for a moment: the write waits
// for it. One that holds it for good fails the write and leaves the old copy whole.
TEST(WindowsFiles, AWriteWaitsForAFileHeldOpenForAMoment) {
    TempFolder dir;
    const std::string path = dir.Write("Hallfame.ini", "old");
    auto hold = [&] {
        return ::CreateFileW(PathOf(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    };

    const HANDLE briefly = hold();
    ASSERT_NE(briefly, INVALID_HANDLE_VALUE);
    std::thread letGo([briefly] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ::CloseHandle(briefly);
    });
    const Status written = WriteFileAtomically(path, "new");
    letGo.join();
    ASSERT_TRUE(written.ok()) << written.error();
    EXPECT_EQ(*ReadWholeFile(path, 100), "new");

    const HANDLE forGood = hold();
    ASSERT_NE(forGood, INVALID_HANDLE_VALUE);
    const Status refused = WriteFileAtomically(path, "newer");
    ::CloseHandle(forGood);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find(path), std::string::npos) << refused.error();
    EXPECT_EQ(*ReadWholeFile(path, 100), "new");
    EXPECT_FALSE(FileExists(path + ".tmp"));
}

TEST(WindowsFileLocations, AnInstalledCopyKeepsThePlayersFilesInAppData) {
    TempFolder dir;
    const std::string bin = dir.Path("prefix/bin/");
    fs::create_directories(PathOf(bin));
    fs::create_directories(PathOf(dir.Path("prefix/share/zimora/Layouts")));
    EXPECT_FALSE(UserEnvironment::OfProcess().appData.empty());
    // As the system spells it, with backslashes.
    const UserEnvironment user{Narrow(PathOf(dir.Path("Roaming")).make_preferred().native())};
    ASSERT_NE(user.appData.find('\\'), std::string::npos);

    const FileLocations installed = LocateFiles(bin, user);
    EXPECT_TRUE(installed.installed);
    EXPECT_EQ(installed.dataDir, dir.Path("prefix/share/zimora/"));
    EXPECT_EQ(installed.SettingsFile(), dir.Path("Roaming/zimora/Zimora.ini"));
    EXPECT_EQ(installed.ScoresFile(), dir.Path("Roaming/zimora/Hallfame.ini"));
    EXPECT_EQ(installed.userLayoutsDir, dir.Path("Roaming/zimora/Layouts/"));
    ASSERT_TRUE(CreateUserFolders(installed).ok());
    EXPECT_TRUE(fs::is_directory(PathOf(installed.userLayoutsDir)));
    EXPECT_TRUE(WriteFileAtomically(installed.SettingsFile(), "[Options]\n").ok());

    fs::create_directories(PathOf(bin + "Layouts"));
    const FileLocations portable = LocateFiles(bin, user);
    EXPECT_FALSE(portable.installed);
    EXPECT_EQ(portable.SettingsFile(), bin + "Zimora.ini");
}

} // namespace
} // namespace zimora::test
