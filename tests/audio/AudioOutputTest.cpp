#include "audio/AudioOutput.h"

#include <csignal>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "AudioFixtures.h"

namespace zimora::test {
namespace {

// A sound server that hangs answers neither a connection nor a write. A pipe that nobody reads
// stands in for it behind the "file" driver: opening it for writing waits for a reader, and
// writing to it waits once the pipe is full. Neither may hold up the player's clicks or the
// closing of the program.
class HungDevice : public DiskAudio {
  protected:
    void SetUp() override {
        DiskAudio::SetUp();
        ASSERT_EQ(::mkfifo(output_.c_str(), 0600), 0);
        // The reader that goes away at the end of a test must fail the write it held up, not
        // end the suite.
        std::signal(SIGPIPE, SIG_IGN);
    }

    void TearDown() override {
        if (reader_ >= 0)
            ::close(reader_);
        DiskAudio::TearDown();
    }

    // Opens the pipe's reading end without reading from it.
    void OpenReader() {
        reader_ = ::open(output_.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader_, 0);
    }

    bool PipeIsFull() const {
        int waiting = 0;
        return ::ioctl(reader_, FIONREAD, &waiting) == 0 &&
               waiting == ::fcntl(reader_, F_GETPIPE_SZ);
    }

    // True when a thread of this program is inside write(): with the pipe full, it waits there.
    static bool SomeThreadWaitsInWrite() {
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            long call = -1;
            std::ifstream(task.path() / "syscall") >> call;
            if (call == SYS_write)
                return true;
        }
        return false;
    }

    int reader_ = -1;
    const std::vector<std::int16_t> effect_ = std::vector<std::int16_t>(4 * 44100 * 2, 1000);
};

TEST_F(HungDevice, ADeviceThatNeverOpensHoldsUpNothing) {
    {
        AudioOutput output;
        EXPECT_TRUE(output.Open());
        output.PlayEffect(effect_);
        EXPECT_TRUE(output.IsOpen());
        EXPECT_FALSE(output.Failed()) << output.Problem();
    }
    // The thread left behind is still opening; a reader lets it finish.
    OpenReader();
}

TEST_F(HungDevice, ADeviceThatStopsTakingSoundDoesNotHoldUpClosing) {
    OpenReader();
    {
        AudioOutput output;
        ASSERT_TRUE(output.Open());
        output.PlayEffect(effect_);
        // Four seconds of sound do not fit into the pipe: the output is held up writing.
        ASSERT_TRUE(WaitUntil([&] { return PipeIsFull() && SomeThreadWaitsInWrite(); }));
        EXPECT_FALSE(output.Failed()) << output.Problem();
        output.StopEffect();
    }
}

} // namespace
} // namespace zimora::test
