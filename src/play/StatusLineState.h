#pragma once

#include "platform/TranslatableText.h"
#include "play/GameInterfaces.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zimora {

// Status messages the window or other games may need to recognise.
inline constexpr std::string_view kNoMoreMovesMessage =
    ZIMORA_TEXT("Status", "      SORRY, NO MORE MOVES !!");
inline constexpr std::string_view kTitleMessage =
    ZIMORA_TEXT("Status", "Zimora 6.0 - Mah-Jongg tile games");

// The status line under the board: the three counters and the message. A new message slides in
// from its end, one character per timer step, with "Cool Status", and appears at once without
// it; the no-moves warning bounces in and out until a move exists again. The view hears of the
// line only when one of its texts changed. The strings are reserved once, so that showing and
// stepping never allocate in play.
struct StatusLineState {
    StatusLineState();

    // Shows `text` from the next step on; a bouncing line bounces on with it.
    void Show(std::string_view text);
    // Shows `text` bouncing until StopBouncing.
    void Bounce(std::string_view text);
    void StopBouncing() { Bouncing = false; }
    // One timer step of the message.
    void Step(bool coolStatus);
    // Whether the message still moves, so that the timer must keep stepping.
    bool Moving() const { return Bouncing || Pos > 1; }
    void SetCounters(std::string_view tilesLeft, std::string_view movesLeft, std::string_view time);
    void SetMovesLeft(std::string_view text) { SetField(MovesLeftLine, text); }
    void SetTime(std::string_view text) { SetField(TimeLine, text); }
    // Tells the view, when a text changed since the last call.
    void Flush(GameView& view);

    // Pos counts from 1: the message is shown from its character Pos on.
    std::string Message = " ";
    std::int32_t Length = 1;
    std::int32_t Pos = 1;
    bool Bouncing = false;
    std::int32_t BounceStep = 1;
    std::string TilesLeftLine;
    std::string MovesLeftLine;
    std::string TimeLine;
    std::string Text;

  private:
    std::string_view Shown() const;
    void SetField(std::string& field, std::string_view text);

    bool changed_ = false;
};

} // namespace zimora
