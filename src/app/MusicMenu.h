#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;

namespace zimora {

class AudioOutput;
class MidiPlayer;

// The pieces of the "M&usic" menu and the music they play: the MIDI files of the Musics
// folder, one check-mark item each after "Random Music" and its separator, and the player
// that plays the checked piece, starts it again at its end or follows it with a random one.
class MusicMenu : public QObject {
    Q_OBJECT
  public:
    MusicMenu(QMenu& menu, AudioOutput& output);
    ~MusicMenu() override;

    // Lists `folder`'s *.mid files in the player's locale order without regard to case and adds
    // their items. Returns their number.
    int LoadPieces(const std::string& folder);
    int MusicCount() const { return static_cast<int>(names_.size()); }
    const std::vector<QString>& Names() const { return names_; }

    // The current piece, 1-based. A stored -1 selects "Night"; any number is then brought into
    // 1..MusicCount.
    int MidiNumber() const { return midiNumber_; }
    void SetStoredMidiNumber(int stored);

    // The draw of the program's one generator that chooses a random piece: a number below n.
    void SetRandomSource(std::function<int(int)> randomBelow) {
        randomBelow_ = std::move(randomBelow);
    }
    // Where a sound problem (no device, a piece that cannot be played) is told, and the device
    // coming back after one. Each problem is told once, not again while it lasts, so the timer
    // never repeats it.
    void SetStatusReporter(std::function<void(const std::string&)> report) {
        report_ = std::move(report);
    }
    // Tells `problem` unless it is the one told last.
    void ReportProblem(const std::string& problem);
    // The sound font the music plays with; empty for the system's General MIDI font.
    void SetSoundFont(const std::string& path);
    void SetPlayMusic(bool on) { playMusic_ = on; }
    void SetRandomMusic(bool on) { randomMusic_ = on; }

    // Start-up with "Play music" on: readies the player and plays the current piece, paused at
    // once unless "Run music automatically at startup" is on.
    void CallMusic(bool startPlaying);
    // The item of piece `number` was chosen: it takes the check mark and, with music on, plays.
    void LoadMidiClick(int number);
    // "Play music" was switched: on plays the current piece, off stops the player.
    void PlayMusicClick(bool on);
    // "Random Music" was switched; switched on, a random piece starts at once.
    void RandomMusicClick(bool on);
    // The toolbar's "Music": pauses the music, or resumes it.
    void SetMusicClick();
    // The timer's check: a piece that has played to its end starts again, or a random one
    // follows; a sound device that could not be opened or has broken down is told, and with
    // music on tried again now and then; so is a synthesiser or sound font found missing, or
    // a font that could not be read, once the player has looked for it.
    void MusicStep();
    // Tells, once, why the sound output plays nothing, if it has failed. The device opens on
    // the audio thread, so its failure is found by looking, not returned to whoever opened it.
    // Once the device works again, the music comes back.
    void TellOutputProblem();

    // How many milliseconds the timer may rest for the music: until the playing piece ends,
    // so that what follows it starts at once; Game::kQuietForever with no piece playing.
    std::uint32_t QuietTime() const;

    const MidiPlayer& Player() const { return *player_; }
    QAction* Item(int number) const;

  private:
    void OutputIsBack();
    void PieceEnded();
    void PlayRandomPiece();

    QMenu& menu_;
    const AudioOutput& output_;
    std::unique_ptr<MidiPlayer> player_;
    QActionGroup* group_;
    std::vector<QString> names_;
    std::vector<QAction*> items_;
    std::string folder_;
    int midiNumber_ = 1;
    bool playMusic_ = false;
    bool randomMusic_ = false;
    std::function<int(int)> randomBelow_;
    std::function<void(const std::string&)> report_;
    std::string lastProblem_;
    bool outputProblemTold_ = false;
};

} // namespace zimora
