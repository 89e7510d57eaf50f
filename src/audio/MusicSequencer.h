#pragma once

#include "audio/MidiFile.h"
#include "audio/MusicSynth.h"

namespace zimora {

// Plays a piece on the synthesiser: renders it sample by sample, sending each event at its
// time under the piece's tempo map, and says where it is in ticks. After the piece's last
// tick it stops sending, and what still sounds rings out.
class MusicSequencer {
  public:
    explicit MusicSequencer(MusicSynth& synth) : synth_(synth) {}

    // Takes `piece` and goes to its start.
    void Load(MidiSequence piece);
    // Drops the piece (and its memory).
    void Unload();
    // Back to the start of the piece, with the synthesiser silent and reset, and the events
    // of the first tick sent: the instruments they choose are read from the sound font on the
    // caller's thread rather than the audio thread's.
    void Rewind();

    // Renders `frames` stereo frames to `stereo`, advancing through the piece.
    void Render(float* stereo, int frames);

    bool Loaded() const { return piece_.division > 0; }
    bool Finished() const { return finished_; }
    // Ticks from the start; Length() once finished.
    long Position() const;
    long Length() const { return piece_.length; }
    // How long until the piece's last tick, under its tempo map; 0 once finished.
    long MillisecondsToEnd() const;

    // How long `piece` plays from its start under its tempo map, at most a day.
    static long MillisecondsOf(const MidiSequence& piece);

  private:
    void SetTempo(std::uint32_t microsecondsPerQuarter);
    // Sends every event due by now, and notes the end of the piece once it is reached.
    void SendDueEvents();

    MusicSynth& synth_;
    MidiSequence piece_;
    std::size_t next_ = 0;
    double tick_ = 0.0;
    double ticksPerFrame_ = 0.0;
    double framesToEnd_ = 0.0;
    bool finished_ = false;
};

} // namespace zimora
