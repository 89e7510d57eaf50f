#include "play/StatusLineState.h"

#include <algorithm>

namespace zimora {

namespace {
constexpr std::size_t kStatusRoom = 256;
}

StatusLineState::StatusLineState() {
    for (std::string* text : {&Message, &Text, &TilesLeftLine, &MovesLeftLine, &TimeLine})
        text->reserve(kStatusRoom);
}

void StatusLineState::Show(std::string_view text) {
    Message.assign(text);
    Length = static_cast<std::int32_t>(Message.size());
    Pos = Length;
}

void StatusLineState::Bounce(std::string_view text) {
    Show(text);
    BounceStep = 1;
    Bouncing = true;
}

void StatusLineState::Step(bool coolStatus) {
    if (Bouncing) {
        Pos += BounceStep;
        if (Pos <= 0 || Pos >= Length) {
            BounceStep = -BounceStep;
            Pos += BounceStep;
        }
        Pos = std::max(Pos, 1);
        SetField(Text, Shown());
    } else if (Pos > 1) {
        Pos = coolStatus ? std::max(Pos - 1, 1) : 1;
        SetField(Text, Shown());
    } else {
        Message.assign(1, ' ');
    }
}

// The part of the message from byte Pos - 1, started at a whole character: a message in the
// player's language may hold characters of several bytes.
std::string_view StatusLineState::Shown() const {
    const std::string_view message = Message;
    std::size_t first = std::min<std::size_t>(Pos - 1, message.size());
    while (first < message.size() && (static_cast<unsigned char>(message[first]) & 0xC0) == 0x80)
        ++first;
    return message.substr(first);
}

void StatusLineState::SetCounters(std::string_view tilesLeft, std::string_view movesLeft,
                                  std::string_view time) {
    SetField(TilesLeftLine, tilesLeft);
    SetField(MovesLeftLine, movesLeft);
    SetField(TimeLine, time);
}

void StatusLineState::SetField(std::string& field, std::string_view text) {
    if (field != text) {
        field.assign(text);
        changed_ = true;
    }
}

void StatusLineState::Flush(GameView& view) {
    if (!changed_)
        return;
    changed_ = false;
    view.ShowStatusLine({TilesLeftLine, MovesLeftLine, TimeLine, Text});
}

} // namespace zimora
