// The settings, the score file and a layout are written by a child process in a loop, and the
// child is killed with SIGKILL at random moments. After every kill each file must be the old
// or the new complete file: the writers go through a temporary file and a rename, so no kill
// can leave a file cut short.
#include "support/BoardFixtures.h"
#include "board/LayoutFiles.h"
#include "platform/Files.h"
#include "platform/ProfileFile.h"
#include "play/Settings.h"
#include "scores/ScoreTable.h"

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace zimora::test {
namespace {

const std::vector<std::string> kLayouts = {"Traditional"};

// Two versions of each file, of clearly different lengths, so that a file cut short or mixed
// from both cannot pass for either.
struct Version {
    GameOptions options;
    ScoreTable scores;
    std::string layoutName;
    LayoutTemplate layout;
};

Version MakeVersion(int which) {
    Version v;
    v.options.PlayerName = std::string(which == 0 ? 10 : 900, which == 0 ? 'a' : 'b');
    v.options.Invert = which == 1;
    v.scores.Load(ProfileFile(), kLayouts);
    for (int i = 0; i < (which == 0 ? 0 : 9); ++i)
        v.scores.AddHall(1, 100 + i, i, which == 0 ? "Ann" : "Bob");
    v.layoutName = which == 0 ? "Short" : std::string(700, 'L');
    for (int x = 1; x <= 24; x += 2)
        for (int y = 1; y <= (which == 0 ? 12 : 24) && y <= 20; y += 2)
            v.layout.Set(x, y, 1, true);
    return v;
}

void WriteAll(const TempFolder& dir, const Version& v) {
    ProfileFile settings(dir.Path("Zimora.ini"));
    WriteSettings(settings, v.options);
    (void)settings.Save();
    ProfileFile scores(dir.Path("Hallfame.ini"));
    v.scores.Save(scores, kLayouts);
    (void)scores.Save();
    (void)WriteLayFile(dir.Path("Mine.lay"), v.layoutName, v.layout);
}

TEST(CrashSafeWrites, AKilledWriterLeavesTheOldOrTheNewFileNeverAPart) {
    TempFolder dir;
    const Version versions[2] = {MakeVersion(0), MakeVersion(1)};
    const char* names[] = {"Zimora.ini", "Hallfame.ini", "Mine.lay"};
    std::string expected[3][2];
    for (int which = 0; which < 2; ++which) {
        WriteAll(dir, versions[which]);
        for (int f = 0; f < 3; ++f)
            expected[f][which] = *ReadWholeFile(dir.Path(names[f]), 1 << 20);
    }
    for (int f = 0; f < 3; ++f)
        ASSERT_NE(expected[f][0].size(), expected[f][1].size()) << names[f];

    std::mt19937 random(20261216);
    int roundsThatChangedAFile = 0;
    for (int round = 0; round < 60; ++round) {
        std::string before[3];
        for (int f = 0; f < 3; ++f)
            before[f] = *ReadWholeFile(dir.Path(names[f]), 1 << 20);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int which = round % 2;; which = 1 - which)
                WriteAll(dir, versions[which]);
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 60000)(random));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        bool changed = false;
        for (int f = 0; f < 3; ++f) {
            const Result<std::string> now = ReadWholeFile(dir.Path(names[f]), 1 << 20);
            ASSERT_TRUE(now.ok()) << now.error();
            ASSERT_TRUE(*now == expected[f][0] || *now == expected[f][1])
                << names[f] << " after kill " << round << " holds " << now->size() << " bytes";
            changed = changed || *now != before[f];
        }
        roundsThatChangedAFile += changed ? 1 : 0;
    }
    EXPECT_GT(roundsThatChangedAFile, 0) << "every kill fell before the child's first write";
}

} // namespace
} // namespace zimora::test
