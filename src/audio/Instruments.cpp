/*
 * Maps General MIDI programs and percussion keys to fixed sound descriptions for the synthesiser.
 * Every description is a constexpr aggregate built with designated initialisers, so the tables
 * exist at compile time, and each field left unnamed takes the struct's own default. Drum keys 35
 * to 81 index kDrums, which holds copies of DrumSound. The 128 programs index kPrograms, which
 * holds pointers, so several programs share one description. Pitched drums reach the program table
 * by wrapping a DrumSound in an InstrumentSound of kind Drum. SoundOfProgram and SoundOfDrumKey
 * are the only ways out of the file, and both answer any int with a valid reference.
 */
#include "audio/Instruments.h"

namespace zimora::synth {
namespace {

using K = SoundKind;

// Percussion, from General MIDI key 35 (acoustic bass drum) to 81 (open triangle).
constexpr int kFirstDrumKey = 35;

// Designated initialisers must follow the order in which DrumSound declares its fields, so a new
// field goes in that order or the table stops compiling. Keys 35 and 36 both use this one entry,
// so a change to it is heard on both; at 1.82 it is the loudest level in kDrums.
constexpr DrumSound kKick{.level = 1.82f,
                          .tone = 1.0f,
                          .toneStart = 160.0f,
                          .toneEnd = 48.0f,
                          .sweep = 0.035f,
                          .toneRing = 0.45f,
                          .noise = 0.25f,
                          .band = NoiseBand::Low,
                          .noiseCutoff = 1500.0f,
                          .noiseRing = 0.02f};
// Its tone barely moves, 1800 to 1600, and it names no sweep, so sweep keeps the struct's default;
// the noise uses the Band kind at 2500.
constexpr DrumSound kSideStick{.level = 0.98f,
                               .tone = 0.8f,
                               .toneStart = 1800.0f,
                               .toneEnd = 1600.0f,
                               .toneRing = 0.05f,
                               .noise = 0.5f,
                               .band = NoiseBand::Band,
                               .noiseCutoff = 2500.0f,
                               .noiseRing = 0.04f};
constexpr DrumSound kSnare{.level = 1.26f,
                           .tone = 0.6f,
                           .toneStart = 240.0f,
                           .toneEnd = 180.0f,
                           .sweep = 0.01f,
                           .toneRing = 0.15f,
                           .noise = 0.8f,
                           .band = NoiseBand::High,
                           .noiseCutoff = 1800.0f,
                           .noiseRing = 0.25f};
// Noise only: no tone field is set, so all of them keep the struct's defaults. It is one of the
// drum key sounds, with Cymbal and Wood, that set noiseDamping.
constexpr DrumSound kClap{.level = 1.12f,
                          .noise = 1.0f,
                          .band = NoiseBand::Band,
                          .noiseCutoff = 1200.0f,
                          .noiseDamping = 0.8f,
                          .noiseRing = 0.18f};
// The tone starts 1.6 times above `hertz` and ends on it: the low floor tom, Tom(82.0f, 0.3f),
// goes from 131.2 to 82. Only pitch and pan vary, so the six toms at keys 41 to 50 step up from 82
// to 175 while their pan moves from 0.3 to 0.7.
constexpr DrumSound Tom(float hertz, float pan) {
    return {.level = 1.40f,
            .pan = pan,
            .tone = 1.0f,
            .toneStart = hertz * 1.6f,
            .toneEnd = hertz,
            .sweep = 0.05f,
            .toneRing = 0.7f,
            .noise = 0.12f,
            .band = NoiseBand::Low,
            .noiseCutoff = 2000.0f,
            .noiseRing = 0.05f};
}
// `ring` sets both noiseRing and metalRing, so the closed, pedal and open hats differ only in it
// (0.07, 0.1, 0.6). All three pass choke group 1; no other sound sets chokeGroup, so it keeps the
// struct's default everywhere else.
constexpr DrumSound Hat(float ring, std::uint8_t choke) {
    return {.level = 0.63f,
            .pan = 0.6f,
            .noise = 1.0f,
            .band = NoiseBand::High,
            .noiseCutoff = 7500.0f,
            .noiseRing = ring,
            .metal = 0.15f,
            .metalBase = 3100.0f,
            .metalRing = ring,
            .chokeGroup = choke};
}
// metalRing is 0.8 of `ring`: the crash, Cymbal(4500.0f, 1.8f, 0.25f), gets noiseRing 1.8 and
// metalRing 1.44. metalBase stays 1700 for every cymbal, so only cutoff, ring and metal set them
// apart. Keys 49 and 57 pass the same three values, as do keys 51 and 59, so each pair is
// identical.
constexpr DrumSound Cymbal(float cutoff, float ring, float metal) {
    return {.level = 0.70f,
            .pan = 0.4f,
            .noise = 1.0f,
            .band = NoiseBand::High,
            .noiseCutoff = cutoff,
            .noiseDamping = 1.2f,
            .noiseRing = ring,
            .metal = metal,
            .metalBase = 1700.0f,
            .metalRing = ring * 0.8f};
}
// Metal only, with no tone or noise fields set. The third parameter is the level, not a pan. The
// cowbell, Bell(560.0f, 0.3f, 0.84f), is therefore louder than the agogos at 0.70, and the two
// triangles share 4200 and differ only in ring, 0.15 muted against 1.6 open.
constexpr DrumSound Bell(float hertz, float ring, float level) {
    return {.level = level, .pan = 0.55f, .metal = 1.0f, .metalBase = hertz, .metalRing = ring};
}
// High-band noise and nothing else; only cutoff and ring change. The short and long guiro, keys 73
// and 74, share a cutoff of 3000 and differ only in ring, 0.08 against 0.25.
constexpr DrumSound Shaker(float cutoff, float ring) {
    return {.level = 0.90f,
            .pan = 0.65f,
            .noise = 1.0f,
            .band = NoiseBand::High,
            .noiseCutoff = cutoff,
            .noiseRing = ring};
}
// The tone starts 1.25 times above `hertz`, and the noise cutoff is 4 times it. The high bongo,
// HandDrum(420.0f, 0.15f, 0.7f), sweeps from 525 to 420 with its noise cut at 1680. Muted and open
// pairs, such as the high congas at keys 62 and 63, differ mainly in ring.
constexpr DrumSound HandDrum(float hertz, float ring, float pan) {
    return {.level = 1.26f,
            .pan = pan,
            .tone = 1.0f,
            .toneStart = hertz * 1.25f,
            .toneEnd = hertz,
            .sweep = 0.015f,
            .toneRing = ring,
            .noise = 0.2f,
            .band = NoiseBand::Band,
            .noiseCutoff = hertz * 4.0f,
            .noiseRing = 0.03f};
}
// A short resonant click: wood blocks and claves.
constexpr DrumSound Wood(float hertz, float ring, float pan) {
    // Tone ring and noise ring both take `ring`, and the noise cutoff is `hertz` itself. The
    // claves, Wood(2500.0f, 0.06f, 0.6f), start at 2625, end at 2500 and cut their noise at 2500.
    // Both whistles, keys 71 and 72, use this builder too.
    return {.level = 1.12f,
            .pan = pan,
            .tone = 1.0f,
            .toneStart = hertz * 1.05f,
            .toneEnd = hertz,
            .sweep = 0.004f,
            .toneRing = ring,
            .noise = 0.25f,
            .band = NoiseBand::Band,
            .noiseCutoff = hertz,
            .noiseDamping = 0.3f,
            .noiseRing = ring};
}
// What SoundOfDrumKey answers for any key outside 35 to 81. At level 0.3 with only a short noise,
// a stray key gives a faint tick instead of reading past kDrums.
constexpr DrumSound kSoftTick{.level = 0.3f,
                              .noise = 1.0f,
                              .band = NoiseBand::Band,
                              .noiseCutoff = 3000.0f,
                              .noiseRing = 0.03f};

// Indexed by key minus kFirstDrumKey, so the 47 entries must stay in key order with none skipped;
// key 42 is element 7. The size comes from the declaration. A list that is too long does not
// compile, while one that is short by one leaves the last element as a DrumSound of defaults.
constexpr std::array<DrumSound, 81 - kFirstDrumKey + 1> kDrums{
    kKick,                          // 35 acoustic bass drum
    kKick,                          // 36 bass drum
    kSideStick,                     // 37 side stick
    kSnare,                         // 38 acoustic snare
    kClap,                          // 39 hand clap
    kSnare,                         // 40 electric snare
    Tom(82.0f, 0.3f),               // 41 low floor tom
    Hat(0.07f, 1),                  // 42 closed hi-hat
    Tom(98.0f, 0.35f),              // 43 high floor tom
    Hat(0.1f, 1),                   // 44 pedal hi-hat
    Tom(110.0f, 0.4f),              // 45 low tom
    Hat(0.6f, 1),                   // 46 open hi-hat
    Tom(131.0f, 0.5f),              // 47 low-mid tom
    Tom(147.0f, 0.6f),              // 48 high-mid tom
    Cymbal(4500.0f, 1.8f, 0.25f),   // 49 crash cymbal
    Tom(175.0f, 0.7f),              // 50 high tom
    Cymbal(8000.0f, 1.2f, 0.4f),    // 51 ride cymbal
    Cymbal(2500.0f, 1.3f, 0.35f),   // 52 Chinese cymbal
    Bell(1400.0f, 1.5f, 0.70f),     // 53 ride bell
    Shaker(9000.0f, 0.22f),         // 54 tambourine
    Cymbal(6000.0f, 0.7f, 0.2f),    // 55 splash cymbal
    Bell(560.0f, 0.3f, 0.84f),      // 56 cowbell
    Cymbal(4500.0f, 1.8f, 0.25f),   // 57 crash cymbal 2
    Shaker(2500.0f, 0.5f),          // 58 vibraslap
    Cymbal(8000.0f, 1.2f, 0.4f),    // 59 ride cymbal 2
    HandDrum(420.0f, 0.15f, 0.7f),  // 60 high bongo
    HandDrum(310.0f, 0.18f, 0.65f), // 61 low bongo
    HandDrum(300.0f, 0.08f, 0.4f),  // 62 mute high conga
    HandDrum(320.0f, 0.35f, 0.4f),  // 63 open high conga
    HandDrum(220.0f, 0.4f, 0.35f),  // 64 low conga
    HandDrum(420.0f, 0.3f, 0.6f),   // 65 high timbale
    HandDrum(300.0f, 0.35f, 0.55f), // 66 low timbale
    Bell(900.0f, 0.35f, 0.70f),     // 67 high agogo
    Bell(680.0f, 0.35f, 0.70f),     // 68 low agogo
    Shaker(6000.0f, 0.08f),         // 69 cabasa
    Shaker(8500.0f, 0.05f),         // 70 maracas
    Wood(2400.0f, 0.25f, 0.5f),     // 71 short whistle
    Wood(2200.0f, 0.5f, 0.5f),      // 72 long whistle
    Shaker(3000.0f, 0.08f),         // 73 short guiro
    Shaker(3000.0f, 0.25f),         // 74 long guiro
    Wood(2500.0f, 0.06f, 0.6f),     // 75 claves
    Wood(1050.0f, 0.07f, 0.6f),     // 76 high wood block
    Wood(780.0f, 0.08f, 0.45f),     // 77 low wood block
    HandDrum(600.0f, 0.15f, 0.5f),  // 78 mute cuica
    HandDrum(450.0f, 0.3f, 0.5f),   // 79 open cuica
    Bell(4200.0f, 0.15f, 0.49f),    // 80 mute triangle
    Bell(4200.0f, 1.6f, 0.49f),     // 81 open triangle
};

// Drums played as instruments sound as written here at middle C and follow the note's pitch.
constexpr DrumSound kTimpani{.level = 1.0f,
                             .tone = 1.0f,
                             .toneStart = 262.0f,
                             .toneEnd = 262.0f,
                             .sweep = 0.05f,
                             .toneRing = 1.8f,
                             .noise = 0.1f,
                             .band = NoiseBand::Low,
                             .noiseCutoff = 800.0f,
                             .noiseRing = 0.08f};
// Ends on the same 262 as kTimpani, which starts and ends there, so both are written at the same
// pitch. The taiko starts at 390, about one and a half times higher, and its toneRing is half as
// long, 0.9 against 1.8.
constexpr DrumSound kTaiko{.level = 1.2f,
                           .tone = 1.0f,
                           .toneStart = 390.0f,
                           .toneEnd = 262.0f,
                           .sweep = 0.04f,
                           .toneRing = 0.9f,
                           .noise = 0.2f,
                           .band = NoiseBand::Low,
                           .noiseCutoff = 1200.0f,
                           .noiseRing = 0.06f};
constexpr DrumSound kWoodBlock = Wood(1050.0f, 0.08f, 0.5f);
// Built with Cymbal, so it takes the fixed metalBase of 1700 and a metalRing of 1.5 × 0.8 = 1.2.
constexpr DrumSound kReverseCymbal = Cymbal(5000.0f, 1.5f, 0.2f);

// The melodic sounds. The numbers were chosen by ear from rendered phrases and by the
// loudness each renders at velocity 90 and volume 100, so that families sound equally loud.

// A piano as a string struck an eighth of its length from the end: every harmonic, the high
// ones dying first, the whole note ringing long while the key is held.
constexpr InstrumentSound kPiano{.kind = K::Plucked,
                                 .level = 1.26f,
                                 .release = 0.15f,
                                 .hardness = 0.8f,
                                 .chiff = 0.05f,
                                 .chiffTime = 0.008f,
                                 .chiffCutoff = 1500.0f,
                                 .ring = 8.0f,
                                 .pluckPoint = 0.125f,
                                 .damping = 0.3f,
                                 .pluckBrightness = 0.45f};
// Struck sounds give ratios, amplitudes and rings position by position: here the third partial is
// at 7.0, with amplitude 0.15 and ring 0.4. Every Struck sound except kOrgan gives its three lists
// the same length. This sound and kVibraphone are the only ones to set tremolo.
constexpr InstrumentSound kElectricPiano{.kind = K::Struck,
                                         .level = 0.6f,
                                         .release = 0.3f,
                                         .hardness = 0.6f,
                                         .ratios = {1.0f, 2.0f, 7.0f},
                                         .amplitudes = {1.0f, 0.2f, 0.15f},
                                         .rings = {4.0f, 2.5f, 0.4f},
                                         .tremolo = 0.15f,
                                         .tremoloRate = 4.5f};
// Program 98, among the synth effects, uses it as well, so a change here is heard there too.
constexpr InstrumentSound kCelesta{.kind = K::Struck,
                                   .level = 0.66f,
                                   .release = 0.4f,
                                   .hardness = 0.5f,
                                   .chiff = 0.05f,
                                   .chiffTime = 0.005f,
                                   .chiffCutoff = 6000.0f,
                                   .ratios = {1.0f, 3.0f, 4.1f},
                                   .amplitudes = {1.0f, 0.12f, 0.05f},
                                   .rings = {2.2f, 0.6f, 0.3f}};
// Its upper partials sit at the non-whole ratios 2.76 and 5.4, while kElectricPiano and kSteelDrum
// use whole numbers. It sets no chiff fields.
constexpr InstrumentSound kGlockenspiel{.kind = K::Struck,
                                        .level = 0.45f,
                                        .release = 0.5f,
                                        .hardness = 0.5f,
                                        .ratios = {1.0f, 2.76f, 5.4f},
                                        .amplitudes = {1.0f, 0.3f, 0.1f},
                                        .rings = {2.5f, 1.0f, 0.4f}};
// Program 10 only. Its partial at 8.5 has ring 0.2, against 1.8 for the fundamental.
constexpr InstrumentSound kMusicBox{.kind = K::Struck,
                                    .level = 0.71f,
                                    .release = 0.5f,
                                    .hardness = 0.4f,
                                    .ratios = {1.0f, 3.9f, 8.5f},
                                    .amplitudes = {1.0f, 0.2f, 0.05f},
                                    .rings = {1.8f, 0.6f, 0.2f}};
// Tremolo 0.25 at rate 5.5; the electric piano's 0.15 at 4.5 are the only other tremolo values in
// the file.
constexpr InstrumentSound kVibraphone{.kind = K::Struck,
                                      .level = 0.58f,
                                      .release = 0.6f,
                                      .hardness = 0.5f,
                                      .chiff = 0.04f,
                                      .chiffTime = 0.004f,
                                      .chiffCutoff = 5000.0f,
                                      .ratios = {1.0f, 4.0f, 10.0f},
                                      .amplitudes = {1.0f, 0.18f, 0.04f},
                                      .rings = {4.0f, 1.0f, 0.3f},
                                      .tremolo = 0.25f,
                                      .tremoloRate = 5.5f};
// Program 12 only. Rings of 0.9, 0.25 and 0.08 give each higher partial a shorter ring.
constexpr InstrumentSound kMarimba{.kind = K::Struck,
                                   .level = 1.00f,
                                   .release = 0.15f,
                                   .hardness = 0.6f,
                                   .chiff = 0.08f,
                                   .chiffTime = 0.006f,
                                   .chiffCutoff = 2500.0f,
                                   .ratios = {1.0f, 4.0f, 9.9f},
                                   .amplitudes = {1.0f, 0.25f, 0.05f},
                                   .rings = {0.9f, 0.25f, 0.08f}};
// Its level, 2.29, is the highest of any Struck sound, and its longest ring is only 0.5.
constexpr InstrumentSound kXylophone{.kind = K::Struck,
                                     .level = 2.29f,
                                     .release = 0.1f,
                                     .hardness = 0.6f,
                                     .chiff = 0.12f,
                                     .chiffTime = 0.005f,
                                     .chiffCutoff = 5000.0f,
                                     .ratios = {1.0f, 3.0f, 6.2f},
                                     .amplitudes = {1.0f, 0.35f, 0.1f},
                                     .rings = {0.5f, 0.2f, 0.08f}};
// Its loudest partial is the second, at ratio 2.0 with amplitude 1.0 against 0.5 for the first. It
// has five partials, where most Struck sounds here have three.
constexpr InstrumentSound kTubularBells{.kind = K::Struck,
                                        .level = 0.45f,
                                        .release = 1.0f,
                                        .hardness = 0.4f,
                                        .ratios = {1.0f, 2.0f, 3.0f, 4.2f, 5.4f},
                                        .amplitudes = {0.5f, 1.0f, 0.6f, 0.4f, 0.2f},
                                        .rings = {6.0f, 5.0f, 4.0f, 2.5f, 1.5f}};
// Programs 16 to 20. The first ratio, 0.5, lies below the fundamental. It is the only Struck sound
// with an attack, and its lists differ in length: five ratios and five amplitudes, but an empty
// rings list.
constexpr InstrumentSound kOrgan{.kind = K::Struck,
                                 .level = 0.35f,
                                 .attack = 0.01f,
                                 .release = 0.08f,
                                 .hardness = 0.1f,
                                 .ratios = {0.5f, 1.0f, 2.0f, 3.0f, 4.0f},
                                 .amplitudes = {0.6f, 1.0f, 0.5f, 0.25f, 0.2f},
                                 .rings = {}};
// A Bowed sound and the only one with `square` set; it sets no detune or unison. It serves
// programs 21 to 23, all of 64 to 71, and 109 and 111.
constexpr InstrumentSound kReed{.kind = K::Bowed,
                                .level = 0.35f,
                                .attack = 0.04f,
                                .release = 0.1f,
                                .hardness = 0.4f,
                                .chiff = 0.05f,
                                .chiffTime = 0.03f,
                                .chiffCutoff = 2000.0f,
                                .square = true,
                                .cutoffBase = 400.0f,
                                .cutoff = 3.0f,
                                .filterFollow = 0.3f,
                                .vibrato = 10.0f,
                                .vibratoRate = 5.0f,
                                .vibratoDelay = 0.4f};
// Every Plucked sound sets ring, pluckPoint, damping and pluckBrightness. Here the pluck point is
// 0.18, against the piano's 0.125.
constexpr InstrumentSound kNylonGuitar{.kind = K::Plucked,
                                       .level = 1.60f,
                                       .release = 0.2f,
                                       .hardness = 0.5f,
                                       .chiff = 0.05f,
                                       .chiffTime = 0.004f,
                                       .ring = 3.0f,
                                       .pluckPoint = 0.18f,
                                       .damping = 0.35f,
                                       .pluckBrightness = 0.35f};
// Shared by seven programs, 6, 7, 15, 25, 26, 27 and 31, so a change to it is heard in all of
// them.
constexpr InstrumentSound kSteelGuitar{.kind = K::Plucked,
                                       .level = 1.50f,
                                       .release = 0.2f,
                                       .hardness = 0.6f,
                                       .chiff = 0.06f,
                                       .chiffTime = 0.003f,
                                       .chiffCutoff = 6000.0f,
                                       .ring = 4.0f,
                                       .pluckPoint = 0.12f,
                                       .damping = 0.15f,
                                       .pluckBrightness = 0.60f};
// Program 28. Its ring, 0.25, and release, 0.05, are the shortest of the Plucked sounds, and it
// sets no chiff fields.
constexpr InstrumentSound kMutedGuitar{.kind = K::Plucked,
                                       .level = 1.60f,
                                       .release = 0.05f,
                                       .hardness = 0.5f,
                                       .ring = 0.25f,
                                       .pluckPoint = 0.2f,
                                       .damping = 0.60f,
                                       .pluckBrightness = 0.30f};
// Used for programs 29 and 30 in the guitar row and for six synth leads: 80, 81, 83, 84, 86 and
// 87.
constexpr InstrumentSound kLead{.kind = K::Bowed,
                                .level = 0.3f,
                                .attack = 0.01f,
                                .release = 0.15f,
                                .hardness = 0.5f,
                                .detune = 8.0f,
                                .unison = 0.7f,
                                .cutoffBase = 800.0f,
                                .cutoff = 6.0f,
                                .filterFollow = 0.2f,
                                .vibrato = 12.0f,
                                .vibratoRate = 5.5f,
                                .vibratoDelay = 0.4f};
// Program 32. The three basses keep pluckBrightness between 0.10 and 0.16, while the guitars use
// 0.30 and above.
constexpr InstrumentSound kAcousticBass{.kind = K::Plucked,
                                        .level = 0.99f,
                                        .release = 0.12f,
                                        .hardness = 0.4f,
                                        .chiff = 0.04f,
                                        .chiffTime = 0.004f,
                                        .chiffCutoff = 1500.0f,
                                        .ring = 2.2f,
                                        .pluckPoint = 0.22f,
                                        .damping = 0.70f,
                                        .pluckBrightness = 0.12f};
// Programs 33, 34, 36 and 37 all take this sound.
constexpr InstrumentSound kFingerBass{.kind = K::Plucked,
                                      .level = 0.91f,
                                      .release = 0.1f,
                                      .hardness = 0.5f,
                                      .chiff = 0.05f,
                                      .chiffTime = 0.004f,
                                      .chiffCutoff = 2000.0f,
                                      .ring = 3.0f,
                                      .pluckPoint = 0.2f,
                                      .damping = 0.60f,
                                      .pluckBrightness = 0.16f};
// Program 35. It is the only Plucked sound to set an attack, 0.01, and one of two, with
// kMutedGuitar, that set no chiff.
constexpr InstrumentSound kFretlessBass{.kind = K::Plucked,
                                        .level = 0.92f,
                                        .attack = 0.01f,
                                        .release = 0.15f,
                                        .hardness = 0.3f,
                                        .ring = 3.5f,
                                        .pluckPoint = 0.25f,
                                        .damping = 0.70f,
                                        .pluckBrightness = 0.10f};
// Programs 38 and 39. It is one of four Bowed sounds, with kViolin, kCello and kBrass, that set
// decay and sustain, and its sustain of 0.5 is the lowest of them.
constexpr InstrumentSound kSynthBass{.kind = K::Bowed,
                                     .level = 0.45f,
                                     .attack = 0.004f,
                                     .decay = 0.6f,
                                     .sustain = 0.5f,
                                     .release = 0.1f,
                                     .hardness = 0.6f,
                                     .detune = 6.0f,
                                     .unison = 0.5f,
                                     .cutoffBase = 150.0f,
                                     .cutoff = 4.0f,
                                     .filterFollow = 0.6f};
// Programs 40, 41 and 110. kViolin and kCello are the only sounds that set body, bodyLow and
// bodyHigh: 480 and 2900 here, 220 and 1500 for the cello.
constexpr InstrumentSound kViolin{.kind = K::Bowed,
                                  .level = 0.30f,
                                  .attack = 0.08f,
                                  .decay = 2.0f,
                                  .sustain = 0.85f,
                                  .release = 0.25f,
                                  .hardness = 0.5f,
                                  .chiff = 0.03f,
                                  .chiffTime = 0.05f,
                                  .chiffCutoff = 3000.0f,
                                  .detune = 4.0f,
                                  .unison = 0.3f,
                                  .cutoffBase = 1200.0f,
                                  .cutoff = 3.0f,
                                  .filterFollow = 0.2f,
                                  .body = 0.6f,
                                  .bodyLow = 480.0f,
                                  .bodyHigh = 2900.0f,
                                  .vibrato = 18.0f,
                                  .vibratoRate = 5.6f,
                                  .vibratoDelay = 0.25f};
// Programs 42 and 43. It differs from kViolin in its lower cutoffBase (500 against 1200), its
// lower body band, and its slightly slower attack and vibrato.
constexpr InstrumentSound kCello{.kind = K::Bowed,
                                 .level = 0.28f,
                                 .attack = 0.1f,
                                 .decay = 2.0f,
                                 .sustain = 0.85f,
                                 .release = 0.3f,
                                 .hardness = 0.5f,
                                 .chiff = 0.03f,
                                 .chiffTime = 0.06f,
                                 .chiffCutoff = 1500.0f,
                                 .detune = 4.0f,
                                 .unison = 0.3f,
                                 .cutoffBase = 500.0f,
                                 .cutoff = 3.5f,
                                 .filterFollow = 0.2f,
                                 .body = 0.6f,
                                 .bodyLow = 220.0f,
                                 .bodyHigh = 1500.0f,
                                 .vibrato = 15.0f,
                                 .vibratoRate = 5.0f,
                                 .vibratoDelay = 0.3f};
// Programs 44, 48 and 50. Its unison of 1.0 is the most any sound sets; the slow strings, the
// choir and both pads share it.
constexpr InstrumentSound kStrings{.kind = K::Bowed,
                                   .level = 0.37f,
                                   .attack = 0.15f,
                                   .release = 0.45f,
                                   .hardness = 0.4f,
                                   .detune = 7.0f,
                                   .unison = 1.0f,
                                   .cutoffBase = 900.0f,
                                   .cutoff = 3.0f,
                                   .filterFollow = 0.2f,
                                   .vibrato = 6.0f,
                                   .vibratoRate = 4.8f,
                                   .vibratoDelay = 0.2f};
// Programs 49 and 51. Compared with kStrings, the attack is three times longer, 0.45 against 0.15,
// and the release is 0.8 against 0.45.
constexpr InstrumentSound kSlowStrings{.kind = K::Bowed,
                                       .level = 0.43f,
                                       .attack = 0.45f,
                                       .release = 0.8f,
                                       .hardness = 0.3f,
                                       .detune = 8.0f,
                                       .unison = 1.0f,
                                       .cutoffBase = 700.0f,
                                       .cutoff = 2.5f,
                                       .filterFollow = 0.3f,
                                       .vibrato = 5.0f,
                                       .vibratoRate = 4.5f,
                                       .vibratoDelay = 0.3f};
// Program 45. Its level, 4.13, is the highest in the file, paired with a ring of only 0.5.
constexpr InstrumentSound kPizzicato{.kind = K::Plucked,
                                     .level = 4.13f,
                                     .release = 0.1f,
                                     .hardness = 0.5f,
                                     .chiff = 0.03f,
                                     .chiffTime = 0.003f,
                                     .ring = 0.5f,
                                     .pluckPoint = 0.3f,
                                     .damping = 0.50f,
                                     .pluckBrightness = 0.30f};
// Program 46. Its release of 0.8 is the longest of the Plucked sounds.
constexpr InstrumentSound kHarp{.kind = K::Plucked,
                                .level = 1.23f,
                                .release = 0.8f,
                                .hardness = 0.5f,
                                .chiff = 0.02f,
                                .chiffTime = 0.003f,
                                .ring = 4.0f,
                                .pluckPoint = 0.3f,
                                .damping = 0.30f,
                                .pluckBrightness = 0.32f};
// Programs 52 to 54, 85 and 91.
constexpr InstrumentSound kChoir{.kind = K::Bowed,
                                 .level = 0.38f,
                                 .attack = 0.25f,
                                 .release = 0.6f,
                                 .hardness = 0.3f,
                                 .detune = 9.0f,
                                 .unison = 1.0f,
                                 .cutoffBase = 500.0f,
                                 .cutoff = 2.0f,
                                 .filterFollow = 0.2f,
                                 .vibrato = 10.0f,
                                 .vibratoRate = 5.0f,
                                 .vibratoDelay = 0.2f};
// Programs 55 to 63: the last slot of the ensemble row and the whole brass row. Its filterFollow
// of 0.8 is the highest any sound sets.
constexpr InstrumentSound kBrass{.kind = K::Bowed,
                                 .level = 0.35f,
                                 .attack = 0.05f,
                                 .decay = 1.5f,
                                 .sustain = 0.8f,
                                 .release = 0.15f,
                                 .hardness = 0.6f,
                                 .detune = 5.0f,
                                 .unison = 0.6f,
                                 .cutoffBase = 300.0f,
                                 .cutoff = 5.0f,
                                 .filterFollow = 0.8f,
                                 .vibrato = 8.0f,
                                 .vibratoRate = 5.0f,
                                 .vibratoDelay = 0.5f};
// Pipe sounds set second, third and breath instead of partial lists. The flute covers programs 72
// and 73, and also 82 in the synth lead row.
constexpr InstrumentSound kFlute{.kind = K::Pipe,
                                 .level = 0.32f,
                                 .attack = 0.06f,
                                 .release = 0.12f,
                                 .hardness = 0.4f,
                                 .chiff = 0.15f,
                                 .chiffTime = 0.05f,
                                 .chiffCutoff = 3000.0f,
                                 .second = 0.22f,
                                 .third = 0.06f,
                                 .breath = 0.05f,
                                 .vibrato = 14.0f,
                                 .vibratoRate = 5.2f,
                                 .vibratoDelay = 0.3f};
// Program 74.
constexpr InstrumentSound kRecorder{.kind = K::Pipe,
                                    .level = 0.33f,
                                    .attack = 0.03f,
                                    .release = 0.08f,
                                    .hardness = 0.3f,
                                    .chiff = 0.1f,
                                    .chiffTime = 0.03f,
                                    .chiffCutoff = 4000.0f,
                                    .second = 0.12f,
                                    .third = 0.1f,
                                    .breath = 0.03f,
                                    .vibrato = 6.0f,
                                    .vibratoRate = 5.0f,
                                    .vibratoDelay = 0.4f};
// Programs 75 and 76. Its chiff, 0.25, is second only to the shakuhachi among programs 72 to 79.
constexpr InstrumentSound kPanFlute{.kind = K::Pipe,
                                    .level = 0.33f,
                                    .attack = 0.05f,
                                    .release = 0.15f,
                                    .hardness = 0.4f,
                                    .chiff = 0.25f,
                                    .chiffTime = 0.06f,
                                    .chiffCutoff = 2500.0f,
                                    .second = 0.1f,
                                    .third = 0.04f,
                                    .breath = 0.1f,
                                    .vibrato = 10.0f,
                                    .vibratoRate = 5.0f,
                                    .vibratoDelay = 0.35f};
// Program 77. It has the most breath (0.14), chiff (0.3) and vibrato (20) among programs 72 to 79.
constexpr InstrumentSound kShakuhachi{.kind = K::Pipe,
                                      .level = 0.32f,
                                      .attack = 0.08f,
                                      .release = 0.15f,
                                      .hardness = 0.5f,
                                      .chiff = 0.3f,
                                      .chiffTime = 0.08f,
                                      .chiffCutoff = 2000.0f,
                                      .second = 0.3f,
                                      .third = 0.12f,
                                      .breath = 0.14f,
                                      .vibrato = 20.0f,
                                      .vibratoRate = 4.5f,
                                      .vibratoDelay = 0.35f};
// Programs 78 and 79. It is the only pipe in 72 to 79 that sets chiff without chiffCutoff, so that
// field keeps the struct's default.
constexpr InstrumentSound kOcarina{.kind = K::Pipe,
                                   .level = 0.33f,
                                   .attack = 0.04f,
                                   .release = 0.1f,
                                   .hardness = 0.3f,
                                   .chiff = 0.08f,
                                   .chiffTime = 0.03f,
                                   .second = 0.05f,
                                   .third = 0.02f,
                                   .breath = 0.03f,
                                   .vibrato = 8.0f,
                                   .vibratoRate = 5.0f,
                                   .vibratoDelay = 0.4f};
// Programs 89, 93, 95, 97, 101 and 102. Both pads start their vibrato at once, with delay 0, and
// at rates under 1; every other vibrato rate in the file lies between 4.5 and 5.6.
constexpr InstrumentSound kWarmPad{.kind = K::Bowed,
                                   .level = 0.47f,
                                   .attack = 0.5f,
                                   .release = 1.0f,
                                   .hardness = 0.2f,
                                   .detune = 10.0f,
                                   .unison = 1.0f,
                                   .cutoffBase = 400.0f,
                                   .cutoff = 1.8f,
                                   .filterFollow = 0.4f,
                                   .vibrato = 3.0f,
                                   .vibratoRate = 0.8f,
                                   .vibratoDelay = 0.0f};
// Programs 88, 90, 92, 94, 96, 99, 100 and 103. Its detune of 12 is the widest of any sound.
constexpr InstrumentSound kBrightPad{.kind = K::Bowed,
                                     .level = 0.36f,
                                     .attack = 0.3f,
                                     .release = 1.2f,
                                     .hardness = 0.2f,
                                     .detune = 12.0f,
                                     .unison = 1.0f,
                                     .cutoffBase = 1200.0f,
                                     .cutoff = 3.0f,
                                     .filterFollow = 0.3f,
                                     .vibrato = 4.0f,
                                     .vibratoRate = 0.6f,
                                     .vibratoDelay = 0.0f};
// Program 104. It has the closest pluck point (0.08), the lowest damping (0.10) and the highest
// pluckBrightness (0.75) of the Plucked sounds.
constexpr InstrumentSound kSitar{.kind = K::Plucked,
                                 .level = 1.36f,
                                 .release = 0.3f,
                                 .hardness = 0.6f,
                                 .chiff = 0.05f,
                                 .chiffTime = 0.004f,
                                 .chiffCutoff = 6000.0f,
                                 .ring = 3.0f,
                                 .pluckPoint = 0.08f,
                                 .damping = 0.10f,
                                 .pluckBrightness = 0.75f};
// Program 105. It shares the pluck point of 0.1 with the shamisen, but has a brighter pluck and a
// ring of 1.0.
constexpr InstrumentSound kBanjo{.kind = K::Plucked,
                                 .level = 1.80f,
                                 .release = 0.1f,
                                 .hardness = 0.6f,
                                 .chiff = 0.08f,
                                 .chiffTime = 0.003f,
                                 .chiffCutoff = 6000.0f,
                                 .ring = 1.0f,
                                 .pluckPoint = 0.1f,
                                 .damping = 0.15f,
                                 .pluckBrightness = 0.70f};
// Program 106. Its level, 2.16, is the highest of the Plucked sounds after the pizzicato.
constexpr InstrumentSound kShamisen{.kind = K::Plucked,
                                    .level = 2.16f,
                                    .release = 0.12f,
                                    .hardness = 0.7f,
                                    .chiff = 0.12f,
                                    .chiffTime = 0.004f,
                                    .chiffCutoff = 3500.0f,
                                    .ring = 1.2f,
                                    .pluckPoint = 0.1f,
                                    .damping = 0.20f,
                                    .pluckBrightness = 0.65f};
// Program 107. Among the ethnic row, its release of 0.5 is the longest.
constexpr InstrumentSound kKoto{.kind = K::Plucked,
                                .level = 1.24f,
                                .release = 0.5f,
                                .hardness = 0.6f,
                                .chiff = 0.06f,
                                .chiffTime = 0.004f,
                                .chiffCutoff = 4500.0f,
                                .ring = 3.0f,
                                .pluckPoint = 0.14f,
                                .damping = 0.15f,
                                .pluckBrightness = 0.50f};
// Program 108. It is the only Struck sound with two partials, the upper one at 5.9.
constexpr InstrumentSound kKalimba{.kind = K::Struck,
                                   .level = 0.82f,
                                   .release = 0.2f,
                                   .hardness = 0.5f,
                                   .chiff = 0.05f,
                                   .chiffTime = 0.004f,
                                   .ratios = {1.0f, 5.9f},
                                   .amplitudes = {1.0f, 0.15f},
                                   .rings = {1.2f, 0.2f}};
// Program 114. Its partials sit at whole ratios 1, 2 and 3, with rings falling from 1.5 to 0.6.
constexpr InstrumentSound kSteelDrum{.kind = K::Struck,
                                     .level = 0.55f,
                                     .release = 0.3f,
                                     .hardness = 0.5f,
                                     .ratios = {1.0f, 2.0f, 3.0f},
                                     .amplitudes = {1.0f, 0.5f, 0.2f},
                                     .rings = {1.5f, 1.0f, 0.6f}};
// Programs 112 and 113.
constexpr InstrumentSound kTinkleBell{.kind = K::Struck,
                                      .level = 0.4f,
                                      .release = 0.5f,
                                      .hardness = 0.4f,
                                      .ratios = {1.0f, 2.4f, 4.5f},
                                      .amplitudes = {1.0f, 0.4f, 0.2f},
                                      .rings = {1.5f, 0.8f, 0.4f}};
// Pitched drums: kind Drum, with `drum` pointing at a DrumSound defined earlier, which must come
// first so its constant address can be taken. The timpani is program 47 and has level 0.60 here,
// besides the 1.0 of kTimpani itself.
constexpr InstrumentSound kTimpaniSound{.kind = K::Drum, .level = 0.60f, .drum = &kTimpani};
// Programs 116 to 118 all point here.
constexpr InstrumentSound kTaikoSound{.kind = K::Drum, .level = 1.0f, .drum = &kTaiko};
// Program 115.
constexpr InstrumentSound kWoodBlockSound{.kind = K::Drum, .level = 1.0f, .drum = &kWoodBlock};
// Program 119.
constexpr InstrumentSound kReverseCymbalSound{
    .kind = K::Drum, .level = 1.0f, .drum = &kReverseCymbal};
// The sound effects of the last family are noises in most synthesisers; here a breath, which
// keeps a stray one harmless.
constexpr InstrumentSound kBreath{.kind = K::Pipe,
                                  .level = 0.3f,
                                  .attack = 0.1f,
                                  .release = 0.3f,
                                  .hardness = 0.2f,
                                  .breath = 1.0f};

// Indexed by General MIDI program number, so an entry's position is its program, and moving one
// entry renumbers every program after it. The rows must hold 128 pointers in all: a list one short
// compiles, but leaves the last entry null for SoundOfProgram to dereference.
constexpr std::array<const InstrumentSound*, 128> kPrograms{
    // 0-7 pianos
    &kPiano, &kPiano, &kPiano, &kPiano, &kElectricPiano, &kElectricPiano, &kSteelGuitar,
    &kSteelGuitar,
    // 8-15 chromatic percussion
    &kCelesta, &kGlockenspiel, &kMusicBox, &kVibraphone, &kMarimba, &kXylophone, &kTubularBells,
    &kSteelGuitar,
    // 16-23 organs, accordion, harmonica
    &kOrgan, &kOrgan, &kOrgan, &kOrgan, &kOrgan, &kReed, &kReed, &kReed,
    // 24-31 guitars
    &kNylonGuitar, &kSteelGuitar, &kSteelGuitar, &kSteelGuitar, &kMutedGuitar, &kLead, &kLead,
    &kSteelGuitar,
    // 32-39 basses
    &kAcousticBass, &kFingerBass, &kFingerBass, &kFretlessBass, &kFingerBass, &kFingerBass,
    &kSynthBass, &kSynthBass,
    // 40-47 solo strings, pizzicato, harp, timpani
    &kViolin, &kViolin, &kCello, &kCello, &kStrings, &kPizzicato, &kHarp, &kTimpaniSound,
    // 48-55 ensembles and choirs
    &kStrings, &kSlowStrings, &kStrings, &kSlowStrings, &kChoir, &kChoir, &kChoir, &kBrass,
    // 56-63 brass
    &kBrass, &kBrass, &kBrass, &kBrass, &kBrass, &kBrass, &kBrass, &kBrass,
    // 64-71 reeds
    &kReed, &kReed, &kReed, &kReed, &kReed, &kReed, &kReed, &kReed,
    // 72-79 pipes
    &kFlute, &kFlute, &kRecorder, &kPanFlute, &kPanFlute, &kShakuhachi, &kOcarina, &kOcarina,
    // 80-87 synth leads
    &kLead, &kLead, &kFlute, &kLead, &kLead, &kChoir, &kLead, &kLead,
    // 88-95 pads
    &kBrightPad, &kWarmPad, &kBrightPad, &kChoir, &kBrightPad, &kWarmPad, &kBrightPad, &kWarmPad,
    // 96-103 synth effects
    &kBrightPad, &kWarmPad, &kCelesta, &kBrightPad, &kBrightPad, &kWarmPad, &kWarmPad, &kBrightPad,
    // 104-111 ethnic
    &kSitar, &kBanjo, &kShamisen, &kKoto, &kKalimba, &kReed, &kViolin, &kReed,
    // 112-119 percussive
    &kTinkleBell, &kTinkleBell, &kSteelDrum, &kWoodBlockSound, &kTaikoSound, &kTaikoSound,
    &kTaikoSound, &kReverseCymbalSound,
    // 120-127 sound effects
    &kBreath, &kBreath, &kBreath, &kBreath, &kBreath, &kBreath, &kBreath, &kBreath};

} // namespace

// Masks with 127 instead of checking the range, so every int lands in the table. 128 gives 0, the
// piano, and -1 gives 127, a breath, because the mask keeps the low seven bits of the
// two's-complement value.
const InstrumentSound& SoundOfProgram(int program) {
    return *kPrograms[std::size_t(program & 127)];
}

const DrumSound& SoundOfDrumKey(int key) {
    // The upper bound comes from kDrums' size, so it follows the table: 35 + 47 = 82 is the first
    // key refused, like 34 below.
    if (key < kFirstDrumKey || key >= kFirstDrumKey + int(kDrums.size()))
        return kSoftTick;
    // Subtracting kFirstDrumKey makes key 35 element 0 and key 81 element 46; the check above
    // keeps the index within 0 to 46.
    return kDrums[std::size_t(key - kFirstDrumKey)];
}

} // namespace zimora::synth
