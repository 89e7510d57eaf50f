#pragma once

#include "play/GameVariant.h"

namespace zimora {

// Memory: every tile lies face down; the player turns two, a pair of one face group comes off
// half a second later, and a mismatch turns back and costs two seconds. Easy has 32 tiles, Hard
// 84.
class Memory final : public GameVariant {
  public:
    using GameVariant::GameVariant;

    static constexpr GameTraits kTraits{.previewsTiles = false};

    Mode PlayMode() const override { return ModeMemory; }
    const GameTraits& Traits() const override { return kTraits; }
    void Start(const GameStart& start) override;
    void Click(MouseButton button, int px, int py) override;
    bool Busy() const override { return pairDelay_ > 0; }
    void TimerStep() override;
    int PanelPicture() const override;
    // A pair on show is kept with the steps it has still to stay.
    void SaveState(SavedGame& saved) const override;
    void RestoreState(SavedGameReader& saved) override;
    // Only a turned tile shows its face; the others are told by their place in the grid.
    Message DescribePlace(const CursorTarget& target) const override;

  private:
    void JudgePair();

    int pairDelay_ = 0;
};

} // namespace zimora
