#include "audio/AudioOutput.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "support/AudioFixtures.h"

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
        return BytesWaiting() == std::size_t(::fcntl(reader_, F_GETPIPE_SZ));
    }

    // The system call a thread of this program waits in, or -1 while it runs.
    static long WaitingIn(const std::filesystem::path& task) {
        long call = -1;
        std::ifstream(task / "syscall") >> call;
        return call;
    }

    // True when a thread of this program is inside write(): with the pipe full, it waits there.
    static bool SomeThreadWaitsInWrite() {
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
            if (WaitingIn(task.path()) == SYS_write)
                return true;
        return false;
    }

    // The thread of this program that waits to open the pipe, once there is one.
    static std::filesystem::path ThreadOpeningThePipe() {
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
            if (WaitingIn(task.path()) == SYS_openat)
                return task.path();
        return {};
    }

    std::size_t BytesWaiting() const {
        int waiting = 0;
        return ::ioctl(reader_, FIONREAD, &waiting) == 0 ? std::size_t(waiting) : 0;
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

// A click heard long after the click misleads: an effect asked for while the device was
// still opening is dropped when the opening took long, and the next one plays.
TEST_F(HungDevice, AnEffectAskedForLongBeforeTheDeviceOpensIsDropped) {
    AudioOutput output;
    ASSERT_TRUE(output.Open());
    output.PlayEffect(effect_);
    std::filesystem::path audioThread;
    ASSERT_TRUE(WaitUntil([&] { return !(audioThread = ThreadOpeningThePipe()).empty(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    OpenReader();
    // Opened, the thread waits for something to play; had it kept the effect, it would be
    // held up writing four seconds of it into the pipe.
    ASSERT_TRUE(WaitUntil([&] {
        const long call = WaitingIn(audioThread);
        return call == SYS_futex || call == SYS_write;
    }));
    EXPECT_EQ(BytesWaiting(), 0u);

    const std::vector<std::int16_t> click(1024, 2000);
    output.PlayEffect(click);
    ASSERT_TRUE(WaitUntil([&] { return BytesWaiting() >= click.size() * 2; }));
    std::vector<std::int16_t> heard(click.size());
    ASSERT_EQ(::read(reader_, heard.data(), heard.size() * 2), ssize_t(heard.size() * 2));
    EXPECT_EQ(heard, click);
}

// A device that fails is tried again when sound is next asked for, a pause after it failed.
// The device is a link that the test points at /dev/full, where every write fails as on a
// full disk, or at a file that takes the sound; the link is replaced whole, so the output
// never finds it missing.
class FailingDevice : public DiskAudio {
  protected:
    void SetUp() override {
        DiskAudio::SetUp();
        link_ = dir_ / "device";
        PointDeviceAt("/dev/full");
        SetVariable("ZIMORA_AUDIO_FILE", link_.string());
    }

    void PointDeviceAt(const std::filesystem::path& target) {
        const std::filesystem::path next = dir_ / "device.next";
        std::filesystem::create_symlink(target, next);
        std::filesystem::rename(next, link_);
    }

    // Plays a short effect on an output whose device then fails; returns the problem told.
    std::string FailOnce(AudioOutput& output) {
        EXPECT_TRUE(output.Open());
        output.PlayEffect(effect_);
        EXPECT_TRUE(WaitUntil([&] { return output.Failed(); }));
        return output.Problem();
    }

    std::filesystem::path link_;
    const std::vector<std::int16_t> effect_ = std::vector<std::int16_t>(4410 * 2, 1000);
};

TEST_F(FailingDevice, ComesBackAPauseAfterItFailed) {
    AudioOutput output;
    EXPECT_EQ(FailOnce(output), "The sound device has stopped: no music or sound until it is back");
    const auto failed = std::chrono::steady_clock::now();
    PointDeviceAt(output_);
    ASSERT_TRUE(WaitUntil([&] { return output.Open(); }));
    EXPECT_GE(std::chrono::steady_clock::now() - failed,
              std::chrono::milliseconds(AudioOutput::kFirstRetryPause) * 9 / 10);
    EXPECT_TRUE(output.IsOpen());
    EXPECT_EQ(output.Problem(), "");

    output.PlayEffect(effect_);
    ASSERT_TRUE(WaitUntil([&] {
        const std::vector<std::int16_t> written = ReadOutput();
        return std::count(written.begin(), written.end(), 1000) == std::ptrdiff_t(effect_.size());
    }));
}

// A device that opens but takes no sound has not come back: the output stays failed through
// every try, and its problem stays the one told.
TEST_F(FailingDevice, ThatOpensButTakesNoSoundStaysFailed) {
    AudioOutput output;
    const std::string problem = FailOnce(output);
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::milliseconds(AudioOutput::kFirstRetryPause) * 5 / 2;
    while (std::chrono::steady_clock::now() < end) {
        ASSERT_FALSE(output.Open());
        ASSERT_TRUE(output.Failed());
        ASSERT_EQ(output.Problem(), problem);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace
} // namespace zimora::test
