#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace zimora::test {

// The environment that the output reads its driver from (the suite runs on Windows too).
inline void SetVariable(const char* name, const std::string& value) {
#ifdef _WIN32
    ::_putenv_s(name, value.c_str());
#else
    ::setenv(name, value.c_str(), 1);
#endif
}

inline int ProcessId() {
#ifdef _WIN32
    return ::_getpid();
#else
    return ::getpid();
#endif
}

// Runs the real output on its "file" sound driver, which writes every mixed sample to a file
// instead of a sound card, at the pace of a real device. The output is 16-bit stereo.
class DiskAudio : public ::testing::Test {
  protected:
    static constexpr double kBytesPerSecond = 44100.0 * 2 * sizeof(std::int16_t);

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("zimora-audio-" + std::string(info->name()) + "-" + std::to_string(ProcessId()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        output_ = dir_ / "output.raw";
        SetVariable("ZIMORA_AUDIO_DRIVER", "file");
        SetVariable("ZIMORA_AUDIO_FILE", output_.string());
    }

    void TearDown() override { std::filesystem::remove_all(dir_); }

    // True once `test` holds, checked every few milliseconds for up to 20 s.
    static bool WaitUntil(const std::function<bool()>& test) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!test()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // Waits until the device has written `seconds` more sound: that many mixing steps have
    // run on the audio thread since the call.
    bool WaitForOutput(double seconds) const {
        const std::uintmax_t start = OutputSize();
        return WaitUntil(
            [&] { return OutputSize() >= start + std::uintmax_t(seconds * kBytesPerSecond); });
    }

    // Every sample written so far; the output flushes the file block by block.
    std::vector<std::int16_t> ReadOutput() const { return ReadSamples(output_); }

    static std::vector<std::int16_t> ReadSamples(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        std::vector<std::int16_t> samples(bytes.size() / 2);
        if (!samples.empty()) // an output that has not sounded yet is an empty file
            std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    static std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), {});
    }

    static void WriteBytes(const std::filesystem::path& path,
                           const std::vector<std::uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    std::filesystem::path dir_;
    std::filesystem::path output_;

    // Bytes of output written so far. The device writes through a small buffer, so what it
    // produced in the last few milliseconds may not be counted yet.
    std::uintmax_t OutputSize() const {
        std::error_code ignored;
        const std::uintmax_t size = std::filesystem::file_size(output_, ignored);
        return ignored ? 0 : size;
    }
};

// Builds Standard MIDI Files for the tests: a conductor track with the tempo, then one track
// per call of AddTrack.
class MidiBuilder {
  public:
    explicit MidiBuilder(int division = 480, int format = 1)
        : division_(division), format_(format) {}

    // A track of raw event bytes (delta times included); an end-of-track event is appended
    // unless `endOfTrack` is false.
    MidiBuilder& AddTrack(std::vector<std::uint8_t> events, bool endOfTrack = true) {
        if (endOfTrack)
            events.insert(events.end(), {0x00, 0xFF, 0x2F, 0x00});
        tracks_.push_back(std::move(events));
        return *this;
    }

    std::vector<std::uint8_t> Bytes(int declaredTracks = -1) const {
        std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6};
        const int count = declaredTracks < 0 ? int(tracks_.size()) : declaredTracks;
        Put16(out, format_);
        Put16(out, count);
        Put16(out, division_);
        for (const auto& track : tracks_) {
            out.insert(out.end(), {'M', 'T', 'r', 'k'});
            Put32(out, std::uint32_t(track.size()));
            out.insert(out.end(), track.begin(), track.end());
        }
        return out;
    }

    // A piano playing `notes` quarter notes up a C major scale at `bpm`.
    static std::vector<std::uint8_t> Scale(int notes, int bpm) {
        const std::uint32_t microseconds = 60'000'000u / std::uint32_t(bpm);
        std::vector<std::uint8_t> events = {0x00, 0xC0, 0x00, 0x00, 0xB0, 0x07, 0x64};
        static const int steps[] = {0, 2, 4, 5, 7, 9, 11, 12};
        for (int i = 0; i < notes; ++i) {
            const std::uint8_t pitch = std::uint8_t(60 + steps[i % 8]);
            events.insert(events.end(), {0x00, 0x90, pitch, 0x60});
            events.insert(events.end(), {0x83, 0x60, 0x80, pitch, 0x40}); // 480 ticks later
        }
        return MidiBuilder()
            .AddTrack({0x00, 0xFF, 0x51, 0x03, std::uint8_t(microseconds >> 16),
                       std::uint8_t(microseconds >> 8), std::uint8_t(microseconds)})
            .AddTrack(events)
            .Bytes();
    }

  private:
    static void Put16(std::vector<std::uint8_t>& out, int v) {
        out.push_back(std::uint8_t(v >> 8));
        out.push_back(std::uint8_t(v));
    }
    static void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(std::uint8_t(v >> shift));
    }

    int division_;
    int format_;
    std::vector<std::vector<std::uint8_t>> tracks_;
};

} // namespace zimora::test
