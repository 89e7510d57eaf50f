#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Result.h"

namespace zimora {

class AudioOutput;

enum class MusicState {
    Closed,  // no piece open
    Stopped, // a piece is open and silent; Play continues from Position()
    Playing,
    Paused, // stopped by PauseOrResume, which resumes it
    Ended,  // the piece has played to its end; Position() equals Length()
};

// The music player: one MIDI piece at a time, played by FluidSynth with a General MIDI sound
// font (MusicSynth.h) and mixed into the audio output through the mixer's music hook.
// It offers what the game asks of a media player: open, close, play, stop, pause-or-resume,
// seek to the start, the start position, the length and the current position, and a
// notification when a piece has played to its end.
//
// Positions count MIDI ticks of the open piece, from 0. All calls come from one thread (the
// UI's). The audio thread only renders and marks the end of a piece; the notification is
// delivered by Poll, on the caller's thread, never on the audio thread.
//
// Nothing here throws or waits for long. The piece is read into one list of events when it is
// opened, and the instruments it chooses at its start are read from the sound font then, on
// the caller's thread; only an instrument that a piece changes to later is read on the audio
// thread. Opening fails with a readable message when there is no sound device, no FluidSynth
// or sound font, or a file that is not a playable piece; every other call on a player with
// nothing open does nothing, so a per-tick check never raises an error.
class MidiPlayer {
  public:
    explicit MidiPlayer(AudioOutput& output);
    ~MidiPlayer();
    MidiPlayer(const MidiPlayer&) = delete;
    MidiPlayer& operator=(const MidiPlayer&) = delete;

    // The sound font to play with, from the next Open that readies the synthesiser; empty for
    // the system's General MIDI font.
    void SetSoundFont(const std::string& path);
    // Readies the synthesiser on the output: the device without a piece. FluidSynth and the
    // sound font are loaded on a thread of their own, and a piece played meanwhile starts once
    // they are. Cheap after the first time. Fails with the output's problem once its device has
    // failed, and once FluidSynth or every sound font has been found missing.
    Status Open();
    // What the player should be told and has not been, once: FluidSynth or every sound font
    // missing, or the font set not being the one playing. Empty otherwise.
    std::string TakeProblem();
    // Opens the MIDI file `path` (a piece open before is closed first), stopped at its start.
    // On failure the player holds no piece.
    Status Open(const std::string& path);
    // Closes the piece; the synthesiser stays ready.
    void Close();

    // Plays from the current position. Fails only when no piece is open; at the end of the
    // piece there is nothing left to play (SeekToStart first).
    Status Play();
    // Stops where the piece is; Play continues from there.
    void Stop();
    // Pauses a playing piece, resumes a paused one; does nothing in any other state.
    void PauseOrResume();
    // Goes back to the start of the piece, stopped.
    void SeekToStart();

    long StartPosition() const { return 0; }
    // Ticks from the start to the end of the open piece; 0 with none open.
    long Length() const;
    long Position() const;
    // While a piece plays, how long until it ends (while the synthesiser is still being
    // readied, the piece's whole length); -1 in any other state. The game's timer steps then,
    // to follow the piece at once.
    long MillisecondsToEnd() const;
    MusicState State() const;
    bool IsOpen() const { return State() != MusicState::Closed; }

    // The handler that Poll runs once for each piece that has played to its end.
    void OnComplete(std::function<void()> handler);
    // Delivers a pending end-of-piece notification; run it from the UI timer.
    void Poll();

  private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
};

} // namespace zimora
