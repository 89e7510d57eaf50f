#include "audio/MidiPlayer.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioOutput.h"
#include "audio/MusicSynth.h"
#include "audio/WaveEffects.h"
#include "support/AudioFixtures.h"

namespace zimora::test {
namespace {

class Music : public DiskAudio {
  protected:
    std::string WritePiece(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::filesystem::path path = dir_ / name;
        WriteBytes(path, bytes);
        return path.string();
    }

    static double Rms(const std::vector<std::int16_t>& samples) {
        double sum = 0;
        for (std::int16_t s : samples)
            sum += double(s) * s;
        return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
    }

    // The device takes a block every 12 ms: one that took none for 200 ms has nothing to play.
    bool OutputStandsStill() const {
        const std::uintmax_t size = OutputSize();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return OutputSize() == size;
    }
};

TEST_F(Music, APieceSoundsAndItsEndIsNotifiedOnThePollingThread) {
    const std::string path = WritePiece("short.mid", MidiBuilder::Scale(2, 240)); // 0.5 s
    std::vector<std::thread::id> notified;
    {
        AudioOutput output;
        ASSERT_TRUE(output.Open()) << output.Problem();
        MidiPlayer player(output);
        player.SetSoundFont(MusicSynth::kFallbackFont);
        player.SetSoundFont(MusicSynth::kFallbackFont);
        player.OnComplete([&] { notified.push_back(std::this_thread::get_id()); });
        const Status opened = player.Open(path);
        ASSERT_TRUE(opened) << opened.error();
        EXPECT_EQ(player.State(), MusicState::Stopped);
        EXPECT_EQ(player.StartPosition(), 0);
        EXPECT_EQ(player.Length(), 2 * 480);
        EXPECT_EQ(player.Position(), 0);
        EXPECT_EQ(player.MillisecondsToEnd(), -1) << "stopped";

        ASSERT_TRUE(player.Play());
        EXPECT_GT(player.MillisecondsToEnd(), 0);
        EXPECT_LE(player.MillisecondsToEnd(), 500);
        ASSERT_TRUE(WaitUntil([&] {
            player.Poll();
            return !notified.empty();
        }));
        EXPECT_EQ(player.State(), MusicState::Ended);
        EXPECT_EQ(player.Position(), player.StartPosition() + player.Length());
        EXPECT_EQ(player.MillisecondsToEnd(), -1);

        // What the game does at the end of a piece: back to the start, and play again.
        player.SeekToStart();
        EXPECT_EQ(player.State(), MusicState::Stopped);
        EXPECT_EQ(player.Position(), 0);
        ASSERT_TRUE(player.Play());
        ASSERT_TRUE(WaitUntil([&] {
            player.Poll();
            return notified.size() == 2;
        }));
        player.Poll();
        EXPECT_EQ(notified.size(), 2u);
    }
    for (const std::thread::id& id : notified)
        EXPECT_EQ(id, std::this_thread::get_id());
    const std::vector<std::int16_t> out = ReadOutput();
    EXPECT_GT(Rms(out), 100.0);
    const auto [low, high] = std::minmax_element(out.begin(), out.end());
    EXPECT_GT(*low, -32768);
    EXPECT_LT(*high, 32767);
}

// A paused or stopped piece fades out and stands still, and the output, with nothing left to
// play, writes nothing until the piece plays again.
TEST_F(Music, PauseAndStopHoldThePieceAndLetTheOutputSleep) {
    const std::string path = WritePiece("long.mid", MidiBuilder::Scale(60, 120)); // 30 s
    AudioOutput output;
    ASSERT_TRUE(output.Open()) << output.Problem();
    MidiPlayer player(output);
    player.SetSoundFont(MusicSynth::kFallbackFont);
    ASSERT_TRUE(player.Open(path));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitUntil([&] { return player.Position() > 0; }));

    const auto expectHeld = [&] {
        ASSERT_TRUE(WaitUntil([&] { return OutputStandsStill(); }));
        const long position = player.Position();
        const std::uintmax_t size = OutputSize();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(OutputSize(), size);
        EXPECT_EQ(player.Position(), position);
    };

    player.PauseOrResume();
    EXPECT_EQ(player.State(), MusicState::Paused);
    expectHeld();
    long position = player.Position();
    player.PauseOrResume();
    EXPECT_EQ(player.State(), MusicState::Playing);
    EXPECT_TRUE(WaitUntil([&] { return player.Position() > position; }));

    player.Stop();
    EXPECT_EQ(player.State(), MusicState::Stopped);
    player.PauseOrResume(); // resumes only a paused piece
    EXPECT_EQ(player.State(), MusicState::Stopped);
    expectHeld();
    position = player.Position();
    ASSERT_TRUE(player.Play());
    EXPECT_TRUE(WaitUntil([&] { return player.Position() > position; }));
    EXPECT_LT(player.Position(), player.Length());
    EXPECT_GT(Rms(ReadOutput()), 100.0);
}

// A piece that has ended and is not played again rings out, and then the output writes nothing.
TEST_F(Music, AnEndedPieceRingsOutAndThenLetsTheOutputSleep) {
    const std::string path = WritePiece("short.mid", MidiBuilder::Scale(2, 240)); // 0.5 s
    AudioOutput output;
    ASSERT_TRUE(output.Open()) << output.Problem();
    MidiPlayer player(output);
    player.SetSoundFont(MusicSynth::kFallbackFont);
    ASSERT_TRUE(player.Open(path));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitUntil([&] { return player.State() == MusicState::Ended; }));
    const std::uintmax_t atTheEnd = OutputSize();
    ASSERT_TRUE(WaitUntil([&] { return OutputStandsStill(); }));
    EXPECT_EQ(player.State(), MusicState::Ended);
    const std::vector<std::int16_t> out = ReadOutput();
    ASSERT_GT(out.size() * sizeof(std::int16_t), atTheEnd) << "the room's tail was cut off";
    EXPECT_EQ(out.back(), 0);
    // The last note's tail is heard after the end, not cut.
    const std::vector<std::int16_t> tail(out.begin() + std::ptrdiff_t(atTheEnd / 2), out.end());
    EXPECT_GT(Rms(tail), 1.0);

    // Played again, it sounds again.
    player.SeekToStart();
    ASSERT_TRUE(player.Play());
    EXPECT_TRUE(WaitForOutput(0.25));
}

TEST_F(Music, AFileThatIsNoPieceIsRefusedAndTheOldPieceClosed) {
    const std::string good = WritePiece("good.mid", MidiBuilder::Scale(4, 120));
    const std::string bad = WritePiece("bad.mid", {'h', 'e', 'l', 'l', 'o'});
    AudioOutput output;
    ASSERT_TRUE(output.Open()) << output.Problem();
    MidiPlayer player(output);
    player.SetSoundFont(MusicSynth::kFallbackFont);
    ASSERT_TRUE(player.Open(good));
    ASSERT_TRUE(player.Play());

    const Status refused = player.Open(bad);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "The music file \"" + bad + "\" cannot be played: not a MIDI file");
    EXPECT_EQ(player.State(), MusicState::Closed);
    EXPECT_EQ(player.Length(), 0);

    const std::string missing = (dir_ / "gone.mid").string();
    const Status gone = player.Open(missing);
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.error(), "The music file \"" + missing + "\" cannot be read");
    EXPECT_FALSE(player.Play());
}

// Without a sound device the output says why, once it has tried; the player then fails to open
// with that reason, and everything the timer runs afterwards is silent and quiet.
TEST_F(Music, NoDeviceFailsOnOpeningAndNowhereElse) {
    const std::string piece = WritePiece("piece.mid", MidiBuilder::Scale(4, 120));
    SetVariable("ZIMORA_AUDIO_DRIVER", "no-such-driver");
    AudioOutput output;
    WaveEffects effects(output);
    MidiPlayer player(output);
    player.SetSoundFont(MusicSynth::kFallbackFont);
    bool notified = false;
    player.OnComplete([&] { notified = true; });

    (void)player.Open(piece); // the device is opened on the audio thread
    ASSERT_TRUE(WaitUntil([&] { return output.Failed(); }));
    EXPECT_EQ(output.Problem().rfind("No sound device (", 0), 0u) << output.Problem();
    EXPECT_FALSE(output.IsOpen());
    const Status opened = player.Open(piece);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error(), output.Problem());
    EXPECT_FALSE(player.Play());
    player.PauseOrResume();
    player.SeekToStart();
    player.Stop();
    player.Poll();
    player.Close();
    EXPECT_EQ(player.State(), MusicState::Closed);
    EXPECT_EQ(player.Position(), 0);
    EXPECT_EQ(player.Length(), 0);
    EXPECT_FALSE(notified);
    effects.Play("done");
}

// A sound font that cannot be read is told once, when the synthesiser is readied, and the
// piece played meanwhile plays with the default font.
TEST_F(Music, AFontThatCannotBeReadIsToldOnceAndTheMusicPlays) {
    const std::string path = WritePiece("short.mid", MidiBuilder::Scale(2, 240));
    const std::string font = (dir_ / "gone.sf2").string();
    AudioOutput output;
    ASSERT_TRUE(output.Open()) << output.Problem();
    MidiPlayer player(output);
    player.SetSoundFont(font);
    ASSERT_TRUE(player.Open(path));
    ASSERT_TRUE(player.Play()) << "while the synthesiser is readied";
    std::string problem;
    ASSERT_TRUE(WaitUntil([&] { return !(problem = player.TakeProblem()).empty(); }));
    EXPECT_EQ(problem.rfind("The sound font \"" + font + "\" cannot be read", 0), 0u) << problem;
    EXPECT_EQ(player.TakeProblem(), "");
    EXPECT_TRUE(WaitUntil([&] { return player.State() == MusicState::Ended; }));
    EXPECT_GT(Rms(ReadOutput()), 100.0);
}

} // namespace
} // namespace zimora::test
