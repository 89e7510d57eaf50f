#include "play/PlayStatistics.h"

#include "play/Game.h"
#include "scores/TimeText.h"

namespace zimora {

StatisticsKind StatisticsKindOf(const GameRecord& record) {
    if (record.players == 2)
        return StatisticsKind::TwoSeats;
    return record.scoreFormat == ScoreFormat::TilesLeft ? StatisticsKind::TilesLeft
                                                        : StatisticsKind::Time;
}

StatisticsTable TableOf(const GameRecord& record, int column, std::string_view layout) {
    const StatisticsKind kind = StatisticsKindOf(record);
    if (column >= kFirstGameColumn)
        for (const GameStart& start : record.starts)
            if (start.column == column && start.scoreSection != nullptr)
                return {start.scoreSection, start.scoreCaption, kind};
    return {std::string(record.statisticsName) + " " + std::string(layout), record.statisticsName,
            kind, true};
}

std::optional<StatisticsTable> TableNamed(std::span<const GameRecord> games, std::string_view key) {
    for (const GameRecord& record : games)
        for (const GameStart& start : record.starts) {
            const std::string layoutTables = std::string(record.statisticsName) + " ";
            if (start.column >= kFirstGameColumn && start.scoreSection != nullptr &&
                key == start.scoreSection)
                return TableOf(record, start.column, {});
            if (start.column < kFirstGameColumn && key.starts_with(layoutTables))
                return TableOf(record, kLayoutColumn, key.substr(layoutTables.size()));
        }
    return std::nullopt;
}

std::vector<StatisticsTable> StatisticsTables(std::span<const GameRecord> games,
                                              std::string_view layout) {
    std::vector<StatisticsTable> tables;
    for (const GameRecord& record : games) {
        bool layoutTable = false;
        for (const GameStart& start : record.starts) {
            if (start.column >= kFirstGameColumn)
                tables.push_back(TableOf(record, start.column, layout));
            else if (!layoutTable)
                tables.push_back(TableOf(record, kLayoutColumn, layout));
            layoutTable = layoutTable || start.column < kFirstGameColumn;
        }
    }
    return tables;
}

void PlayStatistics::BoardChanged() {
    const GameState& s = game_.State();
    if (!inPlay_ && s.board.TilesLeft < s.board.TileCount)
        Begin(s.GameMode);
}

void PlayStatistics::Resume(Mode mode, const KeptGame& kept) {
    inPlay_ = false;
    endNote_ = {};
    if (kept.counting)
        Begin(mode);
    hints_ = kept.hints;
    shuffles_ = kept.shuffles;
}

void PlayStatistics::Begin(Mode mode) {
    const GameState& s = game_.State();
    const GameVariant* variant = game_.VariantOf(mode);
    const GameRecord* record = game_.RecordOf(mode);
    const bool onTrial = s.LayoutOnTrial && s.ScoreColumn < kFirstGameColumn;
    if (variant == nullptr || record == nullptr || !variant->Traits().isPlayed || onTrial)
        return;
    inPlay_ = true;
    table_ = TableOf(*record, s.ScoreColumn, s.Scores.Section(s.ScoreColumn, game_.LayoutNames()));
    deal_ = record->players == 1 ? CurrentDeal() : std::nullopt;
    clockRuns_ = variant->Traits().clockRuns;
}

void PlayStatistics::AbandonGame() {
    End(false, 0);
    hints_ = shuffles_ = 0;
    endNote_ = {};
}

void PlayStatistics::LeftPlay(const GameVariant& left) {
    End(game_.State().GameFinished, left.WinningSeat());
}

void PlayStatistics::Reset(std::string_view table) {
    data_.Reset(table);
    if (save_)
        save_();
}

void PlayStatistics::ResetAll() {
    data_.ResetAll();
    if (save_)
        save_();
}

void PlayStatistics::Hinted() {
    ++hints_;
}

void PlayStatistics::Shuffled() {
    ++shuffles_;
}

std::optional<DealKey> PlayStatistics::CurrentDeal() const {
    const GameState& s = game_.State();
    const SolitaireDeal& deal = s.LastSolitaireDeal;
    if (!deal.numbered || s.ScoreColumn >= kFirstGameColumn || s.LayoutOnTrial)
        return std::nullopt;
    return DealKey{deal.number, s.Scores.Section(s.ScoreColumn, game_.LayoutNames()),
                   deal.winnable, deal.rule == FreeRule::Vertical};
}

Message PlayStatistics::DealRecordNote() const {
    const std::optional<DealKey> deal = CurrentDeal();
    const DealRecord* record = deal ? data_.FindDeal(*deal) : nullptr;
    if (record == nullptr)
        return {};
    char buffer[16];
    return Message(ZIMORA_TEXT("Status", " - Your best on game #%1: %2"))
        .With(std::to_string(deal->number))
        .With(TimeText(record->bestSeconds, buffer));
}

void PlayStatistics::End(bool finished, int winningSeat) {
    if (!inPlay_)
        return;
    inPlay_ = false;
    const GameState& s = game_.State();
    PlayedGame game;
    game.finished = finished;
    game.won = finished && s.board.TilesLeft == 0;
    game.winningSeat = winningSeat;
    game.result = table_.kind == StatisticsKind::TilesLeft ? s.board.TilesLeft
                                                           : s.ElapsedSeconds + s.MalusSeconds;
    game.secondsPlayed = clockRuns_ ? s.ElapsedSeconds : 0;
    game.hints = hints_;
    game.shuffles = shuffles_;
    data_.Add(table_.key, table_.kind, game);
    if (game.won && deal_) {
        const std::int32_t before =
            data_.FinishDeal(*deal_, game.result, game_.GameClock().UtcDay());
        if (before >= 0 && game.result < before) {
            char buffer[16];
            endNote_ = Message(ZIMORA_TEXT("Status", " - New best on game #%1 (was %2) !"))
                           .With(std::to_string(deal_->number))
                           .With(TimeText(before, buffer));
        }
    }
    hints_ = shuffles_ = 0;
    if (save_)
        save_();
}

} // namespace zimora
