#include "play/HallOfFameEntry.h"

#include "platform/TranslatableText.h"
#include "play/GameInterfaces.h"
#include "play/GameState.h"

#include <string>

namespace zimora {

bool HallOfFameEntry::Enter(std::int32_t total) {
    const bool layoutOnTrial = s_.LayoutOnTrial && s_.ScoreColumn < kFirstGameColumn;
    if (layoutOnTrial || !s_.Scores.Qualifies(s_.ScoreColumn, total))
        return false;
    const int rank =
        s_.Scores.AddHall(s_.ScoreColumn, total, s_.MalusSeconds, s_.Options.PlayerName);
    if (rank <= 0)
        return false;
    s_.ReachedRank = rank;
    return true;
}

void HallOfFameEntry::SetName(std::string_view text) {
    if (text == s_.Options.PlayerName)
        return;
    s_.Options.PlayerName = text.empty() ? std::string("-") : std::string(text);
    s_.Scores.SetName(s_.ScoreColumn, s_.ReachedRank, s_.Options.PlayerName);
}

void HallOfFameEntry::Reset(int column) {
    if (column <= 0)
        return;
    if (questions_.AskOkCancel(ZIMORA_TEXT("Message", "Please confirm..."),
                               ZIMORA_TEXT("Message", "Do you really want to remove the Hall of "
                                                      "Fame entries for this layout ?")))
        s_.Scores.Reset(column);
}

} // namespace zimora
