#include "play/GameVariant.h"

#include "play/GameFrame.h"
#include "play/GameState.h"
#include "play/PlaceWords.h"

#include "scores/TimeText.h"

namespace zimora {

void GameVariant::MouseMove(int px, int py) {
    frame_.HoverAt(px, py);
}

int GameVariant::CursorTargets(std::span<CursorTarget> targets) const {
    return TileTargets(frame_.State().board, targets);
}

void GameVariant::PressTarget(MouseButton button, const CursorTarget& target) {
    Click(button, target.pressX, target.pressY);
}

Message GameVariant::DescribePlace(const CursorTarget& target) const {
    return DescribeTile(frame_.State(), target.id, IsFree(target.id));
}

Message GameVariant::DescribeRemoval(int count) const {
    (void)count;
    const History& history = frame_.State().history;
    if (history.Count < 2)
        return {};
    return DescribePairRemoved(history.records[history.Count - 2].tile,
                               history.records[history.Count - 1].tile);
}

Message GameVariant::ResultMessage(std::int32_t total) const {
    char buffer[16];
    return Message(ZIMORA_TEXT("Status", "You WON ! Your time is : %1"))
        .With(TimeText(total, buffer));
}

} // namespace zimora
