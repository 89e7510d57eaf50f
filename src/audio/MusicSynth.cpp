#include "audio/MusicSynth.h"

#include "audio/FluidSynthLibrary.h"

namespace zimora {
namespace {

// FluidSynth's gain, chosen so that the game's pieces play at about -20 dBFS RMS with the
// General MIDI fonts; the limiter takes care of louder files.
constexpr double kGain = 1.25;
// The most notes sounding at once. The game's pieces need fewer than half of them; a busier
// file has its oldest released notes taken first.
constexpr int kPolyphony = 160;

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

// FluidSynth writes its complaints to the standard error; the player sees ours instead.
void Silence(const FluidSynthLibrary& fluid) {
    for (const int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid.fluid_set_log_function(level, nullptr, nullptr);
}

bool LoadFont(const FluidSynthLibrary& fluid, fluid_synth_t* synth, const std::string& path) {
    return !path.empty() && fluid.fluid_is_soundfont(path.c_str()) != 0 &&
           fluid.fluid_synth_sfload(synth, path.c_str(), 1) != FLUID_FAILED;
}

} // namespace

Result<std::unique_ptr<MusicSynth>> MusicSynth::Open(const std::string& font) {
    std::string error;
    const FluidSynthLibrary* fluid = OpenFluidSynthLibrary(error);
    if (fluid == nullptr)
        return Result<std::unique_ptr<MusicSynth>>::Failure(error);
    Silence(*fluid);
    fluid_settings_t* settings = fluid->new_fluid_settings();
    if (settings == nullptr)
        return Result<std::unique_ptr<MusicSynth>>::Failure("FluidSynth cannot be started");
    fluid->fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid->fluid_settings_setnum(settings, "synth.gain", kGain);
    fluid->fluid_settings_setint(settings, "synth.polyphony", kPolyphony);
    fluid->fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_synth_t* synth = fluid->new_fluid_synth(settings);
    if (synth == nullptr) {
        fluid->delete_fluid_settings(settings);
        return Result<std::unique_ptr<MusicSynth>>::Failure("FluidSynth cannot be started");
    }
    std::unique_ptr<MusicSynth> made(new MusicSynth(*fluid, settings, synth));

    if (LoadFont(*fluid, synth, font)) {
        return made;
    }
    for (const char* fallback : {kSystemFont, kFallbackFont}) {
        if (LoadFont(*fluid, synth, fallback)) {
            if (!font.empty())
                made->notice_ = "The sound font " + Quoted(font) +
                                " cannot be read; the music plays with " + Quoted(fallback);
            return made;
        }
    }
    return Result<std::unique_ptr<MusicSynth>>::Failure(
        "No General MIDI sound font for the music (" + std::string(kFallbackFont) +
        " comes with the package timgm6mb-soundfont)");
}

MusicSynth::MusicSynth(const FluidSynthLibrary& fluid, fluid_settings_t* settings,
                       fluid_synth_t* synth)
    : fluid_(fluid), settings_(settings), synth_(synth) {}

MusicSynth::~MusicSynth() {
    fluid_.delete_fluid_synth(synth_);
    fluid_.delete_fluid_settings(settings_);
}

void MusicSynth::Reset() {
    // FluidSynth 2.3 lets notes that sound through a reset sound on, and keeps its room's echo
    // until it has rendered once after one: the notes are cut and the room cleared first, and
    // what each step leaves is rendered away, unheard.
    fluid_.fluid_synth_all_sounds_off(synth_, -1);
    RenderAway();
    fluid_.fluid_synth_system_reset(synth_);
    RenderAway();
    limiter_.Reset();
}

void MusicSynth::RenderAway() {
    fluid_.fluid_synth_write_float(synth_, kDiscardedFrames, discarded_.data(), 0, 2,
                                   discarded_.data(), 1, 2);
}

void MusicSynth::Send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
    const int channel = status & 0x0F;
    switch (status & 0xF0) {
    case 0x80:
        fluid_.fluid_synth_noteoff(synth_, channel, data1);
        break;
    case 0x90:
        if (data2 == 0)
            fluid_.fluid_synth_noteoff(synth_, channel, data1);
        else
            fluid_.fluid_synth_noteon(synth_, channel, data1, data2);
        break;
    case 0xA0:
        fluid_.fluid_synth_key_pressure(synth_, channel, data1, data2);
        break;
    case 0xB0:
        fluid_.fluid_synth_cc(synth_, channel, data1, data2);
        break;
    case 0xC0:
        fluid_.fluid_synth_program_change(synth_, channel, data1);
        break;
    case 0xD0:
        fluid_.fluid_synth_channel_pressure(synth_, channel, data1);
        break;
    case 0xE0:
        fluid_.fluid_synth_pitch_bend(synth_, channel, data1 | (data2 << 7));
        break;
    default:
        break;
    }
}

void MusicSynth::ReleaseAll() {
    fluid_.fluid_synth_all_notes_off(synth_, -1);
}

void MusicSynth::Render(float* stereo, int frames) {
    fluid_.fluid_synth_write_float(synth_, frames, stereo, 0, 2, stereo, 1, 2);
    limiter_.Process(stereo, frames);
}

int MusicSynth::SoundingVoices() const {
    return fluid_.fluid_synth_get_active_voice_count(synth_);
}

} // namespace zimora
