#include "tool/MusicCommand.h"

#include "audio/MidiFile.h"
#include "audio/MusicSequencer.h"
#include "audio/MusicSynth.h"
#include "platform/Files.h"
#include "tool/CommandLine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <span>
#include <string>

namespace zimora {

const char* const kMusicHelp =
    "Usage: zimora-tool music PIECE.mid --out FILE.wav [--font FONT.sf2]\n"
    "Plays PIECE.mid as the game plays it (FluidSynth with the system's General MIDI sound\n"
    "font, or FONT.sf2, then the game's limiter) from its start to its end, writes the sound\n"
    "to FILE.wav (16-bit stereo, 44100 Hz) and prints, one \"name value\" per line:\n"
    "  seconds          the length of the piece\n"
    "  peak_dbfs        the loudest sample, in dB below full scale\n"
    "  rms_dbfs         the average loudness\n"
    "  level_dbfs       the loudness of the 80th percentile of 100 ms windows\n"
    "  clipped          samples at full scale\n"
    "  limited_db       how far the limiter turned the music down at most (0: never)\n"
    "  silent_end       seconds of silence (below -60 dBFS) before the end\n"
    "  longest_silence  the longest silence anywhere, in seconds\n"
    "  voices_most      the most voices sounding at once (beyond the polyphony, notes are cut)\n"
    "  voices_left      voices still sounding 5 s after every note was let go at the end\n";

namespace {

constexpr int kRate = MusicSynth::kSampleRate;
// Short blocks, so that the sound written ends within 1.5 ms of the piece's last tick.
constexpr int kBlock = 64;
// The longest piece rendered: the game's pieces last one to three minutes.
constexpr double kMaxSeconds = 10 * 60;

double Decibels(double amplitude) {
    return amplitude > 0.0 ? 20.0 * std::log10(amplitude) : -200.0;
}

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

std::string WaveFile(const std::vector<std::int16_t>& samples) {
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::string out = "RIFF";
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2); // PCM
    PutLittleEndian(out, 2, 2);
    PutLittleEndian(out, kRate, 4);
    PutLittleEndian(out, kRate * 4, 4);
    PutLittleEndian(out, 4, 2);
    PutLittleEndian(out, 16, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (std::int16_t s : samples)
        PutLittleEndian(out, std::uint16_t(s), 2);
    return out;
}

// The levels of the sound, taken block by block as it is rendered.
class Figures {
  public:
    void Add(const float* stereo, int frames) {
        for (int i = 0; i < frames; ++i) {
            const float left = stereo[2 * i], right = stereo[2 * i + 1];
            for (const float s : {left, right}) {
                peak_ = std::max(peak_, double(std::fabs(s)));
                power_ += double(s) * s;
                windowPower_ += double(s) * s;
                clipped_ += std::fabs(s) >= 1.0f ? 1 : 0;
            }
            if (++windowFrames_ == kWindow) {
                windows_.push_back(std::sqrt(windowPower_ / (2.0 * kWindow)));
                windowPower_ = 0.0;
                windowFrames_ = 0;
            }
            const bool silent = std::fabs(left) < kQuiet && std::fabs(right) < kQuiet;
            silentRun_ = silent ? silentRun_ + 1 : 0;
            longestSilence_ = std::max(longestSilence_, silentRun_);
            ++frames_;
        }
    }

    void CountVoices(int sounding) { voicesMost_ = std::max(voicesMost_, sounding); }
    void NoteLimiter(float gain) { lowestGain_ = std::min(lowestGain_, double(gain)); }

    void Print(int voicesLeft) {
        std::sort(windows_.begin(), windows_.end());
        const double level = windows_.empty() ? 0.0 : windows_[windows_.size() * 8 / 10];
        const double rms = frames_ > 0 ? std::sqrt(power_ / (2.0 * double(frames_))) : 0.0;
        std::printf("seconds %.2f\n", double(frames_) / kRate);
        std::printf("peak_dbfs %.1f\n", Decibels(peak_));
        std::printf("rms_dbfs %.1f\n", Decibels(rms));
        std::printf("level_dbfs %.1f\n", Decibels(level));
        std::printf("clipped %ld\n", clipped_);
        std::printf("limited_db %.1f\n", Decibels(lowestGain_));
        std::printf("silent_end %.2f\n", double(silentRun_) / kRate);
        std::printf("longest_silence %.2f\n", double(longestSilence_) / kRate);
        std::printf("voices_most %d\n", voicesMost_);
        std::printf("voices_left %d\n", voicesLeft);
    }

  private:
    static constexpr int kWindow = kRate / 10;
    static constexpr float kQuiet = 0.001f; // -60 dBFS

    double peak_ = 0.0;
    double power_ = 0.0;
    long clipped_ = 0;
    double windowPower_ = 0.0;
    int windowFrames_ = 0;
    std::vector<double> windows_;
    long silentRun_ = 0;
    long longestSilence_ = 0;
    long frames_ = 0;
    int voicesMost_ = 0;
    double lowestGain_ = 1.0;
};

} // namespace

int MusicCommand(const std::vector<std::string_view>& args) {
    std::string in, out, font;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::cout << kMusicHelp;
            return 0;
        }
        if (args[i] == "--out") {
            if (i + 1 == args.size())
                return Fail("--out needs a file name");
            out = args[++i];
        } else if (args[i] == "--font") {
            if (i + 1 == args.size())
                return Fail("--font needs a sound font file");
            font = args[++i];
        } else if (args[i].starts_with("-")) {
            return Fail("unknown option " + std::string(args[i]) + " for music");
        } else if (in.empty()) {
            in = args[i];
        } else {
            return Fail("music takes one piece, not also " + std::string(args[i]));
        }
    }
    if (in.empty() || out.empty())
        return Fail("music needs a MIDI file and --out FILE.wav; see 'zimora-tool music --help'");

    const Result<std::string> bytes = ReadWholeFile(in, kMaxMidiFileBytes);
    if (!bytes)
        return Fail(bytes.error());
    Result<MidiSequence> piece = ReadMidiSequence(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    if (!piece)
        return Fail(in + " cannot be played: " + piece.error());

    Result<std::unique_ptr<MusicSynth>> opened = MusicSynth::Open(font);
    if (!opened)
        return Fail(opened.error());
    MusicSynth* synth = opened.value().get();
    if (!synth->Notice().empty())
        return Fail(synth->Notice());
    MusicSequencer sequencer(*synth);
    sequencer.Load(std::move(piece.value()));
    Figures figures;
    std::vector<std::int16_t> samples;
    std::vector<float> block(2 * kBlock);
    while (!sequencer.Finished()) {
        if (double(samples.size()) / 2 / kRate > kMaxSeconds)
            return Fail(in + " plays for more than " + std::to_string(int(kMaxSeconds / 60)) +
                        " minutes");
        sequencer.Render(block.data(), kBlock);
        figures.Add(block.data(), kBlock);
        figures.CountVoices(synth->SoundingVoices());
        figures.NoteLimiter(synth->LimiterGain());
        for (float s : block)
            samples.push_back(std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
    }

    synth->ReleaseAll();
    for (int i = 0; i < 5 * kRate / kBlock; ++i)
        synth->Render(block.data(), kBlock);

    if (const Status written = WriteFileAtomically(out, WaveFile(samples)); !written)
        return Fail(written.error());
    figures.Print(synth->SoundingVoices());
    return 0;
}

} // namespace zimora
