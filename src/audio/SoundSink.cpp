#include "audio/SoundSink.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

#ifdef _WIN32
#include <algorithm>
#include <array>
#include <cstring>

#include "platform/WindowsText.h"

#include <windows.h>

#include <mmsystem.h>
#else
#include "audio/AudioLibraries.h"
#endif

namespace zimora {
namespace {

constexpr int kChannels = 2;
constexpr int kFrameBytes = kChannels * sizeof(std::int16_t);

// Keeps the pace of a device that plays `sampleRate` frames a second, for the sinks that
// would otherwise take sound as fast as it can be made.
class Pace {
  public:
    explicit Pace(int sampleRate) : sampleRate_(sampleRate) {}

    void Wait(int frames) {
        const auto now = std::chrono::steady_clock::now();
        // After a pause in the sound the device would have run dry: start counting anew
        // rather than catch up at full speed.
        if (now > Due() + std::chrono::milliseconds(100)) {
            start_ = now;
            frames_ = 0;
        }
        frames_ += frames;
        std::this_thread::sleep_until(Due());
    }

  private:
    std::chrono::steady_clock::time_point Due() const {
        return start_ + std::chrono::microseconds(frames_ * 1'000'000 / sampleRate_);
    }

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    const std::int64_t sampleRate_;
    std::int64_t frames_ = 0;
};

class SilentSink : public SoundSink {
  public:
    explicit SilentSink(int sampleRate) : pace_(sampleRate) {}
    bool Write(const std::int16_t*, int frames) override {
        pace_.Wait(frames);
        return true;
    }

  private:
    Pace pace_;
};

class FileSink : public SoundSink {
  public:
    FileSink(std::FILE* file, int sampleRate) : file_(file), pace_(sampleRate) {}
    ~FileSink() override { std::fclose(file_); }
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;

    bool Write(const std::int16_t* samples, int frames) override {
        // Flushed block by block, so that a reader sees the sound as it is played.
        if (std::fwrite(samples, kFrameBytes, std::size_t(frames), file_) != std::size_t(frames) ||
            std::fflush(file_) != 0)
            return false;
        pace_.Wait(frames);
        return true;
    }

  private:
    std::FILE* file_;
    Pace pace_;
};

#ifdef _WIN32

// waveOut, which every Windows has. A few buffers go round between the program and the device:
// Write copies each block into the next one the device has given back, so the device never
// holds more than kBuffers blocks.
class WaveOutSink : public SoundSink {
  public:
    WaveOutSink(HWAVEOUT device, HANDLE bufferDone) : device_(device), bufferDone_(bufferDone) {
        for (std::size_t i = 0; i < kBuffers; ++i)
            headers_[i].lpData = reinterpret_cast<LPSTR>(storage_[i].data());
    }
    ~WaveOutSink() override {
        // Hands every queued buffer back at once, so that each can be unprepared.
        ::waveOutReset(device_);
        for (WAVEHDR& header : headers_) {
            if ((header.dwFlags & WHDR_PREPARED) != 0)
                ::waveOutUnprepareHeader(device_, &header, sizeof header);
        }
        ::waveOutClose(device_);
        ::CloseHandle(bufferDone_);
    }
    WaveOutSink(const WaveOutSink&) = delete;
    WaveOutSink& operator=(const WaveOutSink&) = delete;

    bool Write(const std::int16_t* samples, int frames) override {
        while (frames > 0) {
            WAVEHDR* header = NextFreeBuffer();
            if (header == nullptr)
                return false;
            const int chunk = std::min(frames, kBufferFrames);
            if ((header->dwFlags & WHDR_PREPARED) != 0 &&
                ::waveOutUnprepareHeader(device_, header, sizeof *header) != MMSYSERR_NOERROR)
                return false;
            std::memcpy(header->lpData, samples, std::size_t(chunk) * kFrameBytes);
            header->dwBufferLength = DWORD(chunk) * kFrameBytes;
            header->dwFlags = 0;
            if (::waveOutPrepareHeader(device_, header, sizeof *header) != MMSYSERR_NOERROR ||
                ::waveOutWrite(device_, header, sizeof *header) != MMSYSERR_NOERROR)
                return false;
            samples += chunk * kChannels;
            frames -= chunk;
        }
        return true;
    }

  private:
    static constexpr std::size_t kBuffers = 4;
    // Twice the output's mixing block, so that each block goes out in one buffer.
    static constexpr int kBufferFrames = 1024;
    // A device that keeps a buffer this long has stopped playing.
    static constexpr DWORD kStalledMilliseconds = 2000;

    // The buffers come back in the order they were queued, so the next in turn is the first
    // to wait for. Null when the device has stalled.
    WAVEHDR* NextFreeBuffer() {
        WAVEHDR& header = headers_[next_];
        // The device sets WHDR_DONE before it signals the event, which stays signalled until
        // this wait takes it, so no return is missed.
        while ((header.dwFlags & WHDR_PREPARED) != 0 && (header.dwFlags & WHDR_DONE) == 0) {
            if (::WaitForSingleObject(bufferDone_, kStalledMilliseconds) != WAIT_OBJECT_0)
                return nullptr;
        }
        next_ = (next_ + 1) % kBuffers;
        return &header;
    }

    HWAVEOUT device_;
    HANDLE bufferDone_;
    std::array<WAVEHDR, kBuffers> headers_{};
    std::array<std::array<std::int16_t, kBufferFrames * kChannels>, kBuffers> storage_{};
    std::size_t next_ = 0;
};

std::string WaveOutError(MMRESULT result) {
    wchar_t text[MAXERRORLENGTH] = {};
    if (::waveOutGetErrorTextW(result, text, MAXERRORLENGTH) != MMSYSERR_NOERROR)
        return "error " + std::to_string(result);
    return Narrow(text);
}

std::unique_ptr<SoundSink> OpenWaveOut(int sampleRate, std::string& why) {
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = kChannels;
    format.nSamplesPerSec = DWORD(sampleRate);
    format.wBitsPerSample = 16;
    format.nBlockAlign = kFrameBytes;
    format.nAvgBytesPerSec = DWORD(sampleRate) * kFrameBytes;
    // Auto-reset: each wait takes one signal of a returned buffer.
    const HANDLE bufferDone = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (bufferDone == nullptr) {
        why = "waveOut: " + WindowsError(::GetLastError());
        return nullptr;
    }
    HWAVEOUT device = nullptr;
    const MMRESULT result = ::waveOutOpen(
        &device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(bufferDone), 0, CALLBACK_EVENT);
    if (result != MMSYSERR_NOERROR) {
        ::CloseHandle(bufferDone);
        why = "waveOut: " + WaveOutError(result);
        return nullptr;
    }
    return std::make_unique<WaveOutSink>(device, bufferDone);
}

#else

// How much sound a device holds before it is heard: short, so that an effect follows its
// click, and long enough that a busy moment of the program is not heard as a gap.
constexpr int kLatencyMicroseconds = 60'000;

class PulseSink : public SoundSink {
  public:
    explicit PulseSink(pa_simple* stream) : stream_(stream) {}
    ~PulseSink() override { Pulse().pa_simple_free(stream_); }
    PulseSink(const PulseSink&) = delete;
    PulseSink& operator=(const PulseSink&) = delete;

    bool Write(const std::int16_t* samples, int frames) override {
        int error = 0;
        return Pulse().pa_simple_write(stream_, samples, std::size_t(frames) * kFrameBytes,
                                       &error) == 0;
    }

  private:
    pa_simple* stream_;
};

class AlsaSink : public SoundSink {
  public:
    explicit AlsaSink(snd_pcm_t* device) : device_(device) {}
    ~AlsaSink() override { Alsa().snd_pcm_close(device_); }
    AlsaSink(const AlsaSink&) = delete;
    AlsaSink& operator=(const AlsaSink&) = delete;

    bool Write(const std::int16_t* samples, int frames) override {
        while (frames > 0) {
            snd_pcm_sframes_t written =
                Alsa().snd_pcm_writei(device_, samples, snd_pcm_uframes_t(frames));
            if (written < 0) {
                // An underrun or a suspended device: recover and write the block again.
                if (Alsa().snd_pcm_recover(device_, int(written), 1) < 0)
                    return false;
                continue;
            }
            samples += written * kChannels;
            frames -= int(written);
        }
        return true;
    }

  private:
    snd_pcm_t* device_;
};

std::unique_ptr<SoundSink> OpenPulse(int sampleRate, std::string& why) {
    const PulseLibrary* pulse = OpenPulseLibrary(why);
    if (pulse == nullptr)
        return nullptr;
    const pa_sample_spec format{PA_SAMPLE_S16NE, std::uint32_t(sampleRate), kChannels};
    const auto unset = std::uint32_t(-1);
    const pa_buffer_attr buffer{
        unset,
        std::uint32_t(std::int64_t(sampleRate) * kFrameBytes * kLatencyMicroseconds / 1'000'000),
        unset, unset, unset};
    int error = 0;
    pa_simple* stream =
        pulse->pa_simple_new(nullptr, "Zimora", PA_STREAM_PLAYBACK, nullptr,
                             "Music and sound effects", &format, nullptr, &buffer, &error);
    if (stream == nullptr) {
        why = std::string("PulseAudio: ") + pulse->pa_strerror(error);
        return nullptr;
    }
    return std::make_unique<PulseSink>(stream);
}

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

std::unique_ptr<SoundSink> OpenAlsa(int sampleRate, std::string& why) {
    const AlsaLibrary* alsa = OpenAlsaLibrary(why);
    if (alsa == nullptr)
        return nullptr;
    snd_pcm_t* device = nullptr;
    int error = alsa->snd_pcm_open(&device, "default", SND_PCM_STREAM_PLAYBACK, 0);
    if (error >= 0) {
        error = alsa->snd_pcm_set_params(device, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED,
                                         kChannels, unsigned(sampleRate), 1, kLatencyMicroseconds);
        if (error < 0)
            alsa->snd_pcm_close(device);
    }
    if (error < 0) {
        why = std::string("ALSA: ") + alsa->snd_strerror(error);
        // libasound prints what it found wrong in its configuration at every failed open. The
        // reason reaches the player on the status line, and a failed device is tried again
        // now and then: the complaints are printed the first time, not at every try.
        alsa->snd_lib_error_set_handler(&IgnoreAlsaMessage);
        return nullptr;
    }
    return std::make_unique<AlsaSink>(device);
}

#endif

std::unique_ptr<SoundSink> OpenFile(int sampleRate, std::string& why) {
    const char* path = std::getenv("ZIMORA_AUDIO_FILE");
    if (path == nullptr || *path == '\0') {
        why = "ZIMORA_AUDIO_FILE names no file";
        return nullptr;
    }
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        why = std::string("the file ") + path + " cannot be written";
        return nullptr;
    }
    return std::make_unique<FileSink>(file, sampleRate);
}

} // namespace

std::unique_ptr<SoundSink> OpenSoundSink(int sampleRate, std::string& error) {
    const char* variable = std::getenv("ZIMORA_AUDIO_DRIVER");
    const std::string_view driver = variable != nullptr ? variable : "";
    std::string why;
    std::unique_ptr<SoundSink> sink;
#ifdef _WIN32
    if (driver.empty() || driver == "waveout") {
        sink = OpenWaveOut(sampleRate, why);
    } else if (driver == "file") {
#else
    if (driver.empty()) {
        std::string pulseWhy, alsaWhy;
        sink = OpenPulse(sampleRate, pulseWhy);
        if (sink == nullptr)
            sink = OpenAlsa(sampleRate, alsaWhy);
        why = pulseWhy + "; " + alsaWhy;
    } else if (driver == "pulse") {
        sink = OpenPulse(sampleRate, why);
    } else if (driver == "alsa") {
        sink = OpenAlsa(sampleRate, why);
    } else if (driver == "file") {
#endif
        sink = OpenFile(sampleRate, why);
    } else if (driver == "none") {
        sink = std::make_unique<SilentSink>(sampleRate);
    } else {
        why = "ZIMORA_AUDIO_DRIVER names no sound driver: \"" + std::string(driver) + "\"";
    }
    if (sink == nullptr)
        error = "No sound device (" + why + ")";
    return sink;
}

} // namespace zimora
