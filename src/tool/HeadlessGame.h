#pragma once

#include "games/GameTable.h"
#include "play/Game.h"
#include "play/QuietView.h"

namespace zimora {

// The game with every variant registered and nothing to show: the tool's commands drive the
// same rules as the program, without a window. Time stands still, no question is asked of
// anyone (a question is answered No), and nothing is drawn or played.
class HeadlessGame {
    class StillClock final : public Clock {
      public:
        std::uint32_t TickCount() const override { return 0; }
        TimeOfDay UtcTimeOfDay() const override { return {}; }
    };
    class Silent final : public QuietView, public PlayerQuestions, public GameSound {
      public:
        bool AskYesNo(std::string_view, const Message&) override { return false; }
        bool AskOkCancel(std::string_view, const Message&) override { return false; }
        void ReportError(const Message&) override {}
        void ShowHelp(HelpPage) override {}
        void PlayWave(std::string_view) override {}
    };

    StillClock clock_;
    Silent silent_;

  public:
    HeadlessGame() { RegisterGames(game); }

    Game game{clock_, silent_, silent_, silent_};
};

} // namespace zimora
