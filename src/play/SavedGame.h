#pragma once

#include "platform/ProfileFile.h"
#include "platform/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zimora {

// A game in progress kept over a close of the program, as a profile file of one section:
//
//   [Zimora saved game]
//   Version=1
//   Mode=1
//   Tiles=3 4 1 5 4 1 0 0 0 ...
//
// The profile layer gives the file its line rules, its size limit and its atomic write. Every
// value is a decimal integer, a list of them separated by blanks, or one line of text. The
// frame writes what every game shares and the game in play adds its own keys; the file is
// read back only by the program that wrote it, so a version other than kVersion is refused
// rather than guessed at.
class SavedGame {
  public:
    static constexpr int kVersion = 1;
    static constexpr std::string_view kSection = "Zimora saved game";

    SavedGame();

    // Reads the text of a saved-game file: a text that is no saved game of this version is
    // refused with the reason.
    static Result<SavedGame> Parse(std::string_view text);
    std::string Text() const { return file_.Text(); }

    void Write(std::string_view key, std::int64_t value);
    void WriteText(std::string_view key, std::string_view text);
    void WriteList(std::string_view key, std::span<const std::int32_t> values);

    const ProfileFile& File() const { return file_; }

  private:
    explicit SavedGame(ProfileFile file) : file_(std::move(file)) {}

    ProfileFile file_;
};

// Reads the values of a saved game, each checked against the range its use allows. A missing
// key or a value that is out of range or no number is a fault: the first is kept as the reason
// the file is refused, and the read returns the lowest value allowed, so that the caller can
// go on reading and decide once at the end. Whoever reads applies nothing before Ok() says
// the whole file was sound.
class SavedGameReader {
  public:
    explicit SavedGameReader(const SavedGame& saved) : file_(saved.File()) {}

    std::int64_t Read(std::string_view key, std::int64_t low, std::int64_t high);
    bool ReadFlag(std::string_view key) { return Read(key, 0, 1) != 0; }
    // A line of at most `most` bytes.
    std::string ReadText(std::string_view key, std::size_t most);
    // A list of at most `most` values, each in [low, high], whose length is a multiple of
    // `group`.
    std::vector<std::int32_t> ReadList(std::string_view key, std::size_t most, std::int32_t low,
                                       std::int32_t high, std::size_t group = 1);

    // A list of exactly `count` values, each in [low, high]; `count` zeros after a fault.
    std::vector<std::int32_t> ReadExactly(std::string_view key, std::size_t count, std::int32_t low,
                                          std::int32_t high);

    // A fault found by the caller, such as two tiles in one place.
    void Fault(std::string reason);
    bool Ok() const { return fault_.empty(); }
    const std::string& FaultText() const { return fault_; }

  private:
    const ProfileFile& file_;
    std::string fault_;
};

} // namespace zimora
