#include "scores/Statistics.h"

#include "platform/TranslatableText.h"

#include "platform/ProfileFile.h"
#include "scores/TimeText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <limits>
#include <optional>
#include <tuple>

namespace zimora {

namespace {

constexpr std::string_view kDealSection = "Numbered Deals";
constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

void AddTo(std::int32_t& counter, std::int32_t amount) {
    counter = amount > kLargest - counter ? kLargest : counter + std::max(amount, 0);
}

// The counters by their names in the file; the order is the order they are written in.
constexpr std::array<std::pair<const char*, std::int32_t GameCounts::*>, 12> kCounters{{
    {"Started", &GameCounts::started},
    {"Finished", &GameCounts::finished},
    {"Won", &GameCounts::won},
    {"SecondSeatWins", &GameCounts::secondSeatWins},
    {"CurrentStreak", &GameCounts::currentStreak},
    {"BestStreak", &GameCounts::bestStreak},
    {"BestResult", &GameCounts::bestResult},
    {"ResultSum", &GameCounts::resultSum},
    {"ResultCount", &GameCounts::resultCount},
    {"SecondsPlayed", &GameCounts::secondsPlayed},
    {"Hints", &GameCounts::hints},
    {"Shuffles", &GameCounts::shuffles},
}};

// A whole decimal number of 0 or more that fits 32 bits, and nothing else.
bool ReadCount(std::string_view text, std::int32_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() &&
           value >= 0;
}

bool ReadDay(std::string_view text, std::int32_t& day) {
    using namespace std::chrono;
    int y = 0;
    unsigned m = 0, d = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    std::int32_t parts[3];
    for (int i = 0; i < 3; ++i) {
        const std::string_view part = i == 0 ? text.substr(0, 4) : text.substr(i == 1 ? 5 : 8, 2);
        if (!ReadCount(part, parts[i]))
            return false;
    }
    y = parts[0];
    m = static_cast<unsigned>(parts[1]);
    d = static_cast<unsigned>(parts[2]);
    const year_month_day date{year{y}, month{m}, std::chrono::day{d}};
    if (!date.ok())
        return false;
    day = static_cast<std::int32_t>(sys_days(date).time_since_epoch().count());
    return true;
}

// Splits a deal line into its six blank-separated fields.
bool ReadDeal(std::string_view text, DealRecord& deal) {
    std::array<std::string_view, 6> fields;
    std::size_t count = 0;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view field = text.substr(0, blank);
        if (!field.empty()) {
            if (count == fields.size())
                return false;
            fields[count++] = field;
        }
        text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
    }
    if (count != fields.size())
        return false;
    const bool freeRule = fields[3] == "standard" || fields[3] == "vertical";
    const bool dealing = fields[2] == "winnable" || fields[2] == "random";
    if (!freeRule || !dealing || !ReadCount(fields[0], deal.key.number) ||
        !ReadCount(fields[4], deal.bestSeconds) || !ReadDay(fields[5], deal.day))
        return false;
    deal.key.layout = std::string(fields[1]);
    deal.key.winnable = fields[2] == "winnable";
    deal.key.vertical = fields[3] == "vertical";
    return true;
}

std::string DealLine(const DealRecord& deal) {
    return std::to_string(deal.key.number) + " " + deal.key.layout + " " +
           (deal.key.winnable ? "winnable " : "random ") +
           (deal.key.vertical ? "vertical " : "standard ") + std::to_string(deal.bestSeconds) +
           " " + DateText(deal.day);
}

} // namespace

void GameCounts::Add(StatisticsKind kind, const PlayedGame& game) {
    AddTo(started, 1);
    AddTo(secondsPlayed, game.secondsPlayed);
    AddTo(hints, game.hints);
    AddTo(shuffles, game.shuffles);
    if (game.finished)
        AddTo(finished, 1);
    if (kind == StatisticsKind::TwoSeats) {
        if (game.finished && game.winningSeat == 1)
            AddTo(won, 1);
        else if (game.finished && game.winningSeat == 2)
            AddTo(secondSeatWins, 1);
        return;
    }
    const bool won = game.finished && game.won;
    if (won) {
        AddTo(this->won, 1);
        AddTo(currentStreak, 1);
        bestStreak = std::max(bestStreak, currentStreak);
    } else {
        currentStreak = 0;
    }
    const bool counted = kind == StatisticsKind::Time ? won : game.finished;
    if (counted) {
        bestResult = bestResult < 0 ? game.result : std::min(bestResult, game.result);
        AddTo(resultSum, game.result);
        AddTo(resultCount, 1);
    }
}

int GameCounts::WinningPercent() const {
    if (started <= 0)
        return 0;
    const std::int64_t percent = (std::int64_t{won} * 200 + started) / (std::int64_t{started} * 2);
    return static_cast<int>(std::clamp<std::int64_t>(percent, 0, 100));
}

std::int32_t GameCounts::AverageResult() const {
    if (resultCount <= 0)
        return -1;
    return static_cast<std::int32_t>((std::int64_t{resultSum} * 2 + resultCount) /
                                     (std::int64_t{resultCount} * 2));
}

std::string DateText(std::int32_t day) {
    using namespace std::chrono;
    const year_month_day date{sys_days{days{day}}};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return buffer;
}

std::vector<std::pair<std::string, std::string>> StatisticsLines(StatisticsKind kind,
                                                                 const GameCounts& counts) {
    const auto number = [](std::int32_t value) { return std::to_string(value); };
    const auto time = [](std::int32_t seconds) {
        char buffer[16];
        return seconds < 0 ? std::string("-") : std::string(TimeText(seconds, buffer));
    };
    const auto tiles = [](std::int32_t count) {
        return count < 0 ? std::string("-") : std::to_string(count);
    };
    std::vector<std::pair<std::string, std::string>> lines{
        {ZIMORA_TEXT("Window", "Games started"), number(counts.started)},
        {ZIMORA_TEXT("Window", "Games finished"), number(counts.finished)},
    };
    switch (kind) {
    case StatisticsKind::TwoSeats:
        lines.insert(lines.end(),
                     {{ZIMORA_TEXT("Window", "Won by player 1"), number(counts.won)},
                      {ZIMORA_TEXT("Window", "Won by player 2"), number(counts.secondSeatWins)},
                      {ZIMORA_TEXT("Window", "Same score"),
                       number(std::max(counts.finished - counts.won - counts.secondSeatWins, 0))}});
        break;
    case StatisticsKind::Time:
        lines.insert(
            lines.end(),
            {{ZIMORA_TEXT("Window", "Games won"), number(counts.won)},
             {ZIMORA_TEXT("Window", "Winning rate"), number(counts.WinningPercent()) + " %"},
             {ZIMORA_TEXT("Window", "Current winning streak"), number(counts.currentStreak)},
             {ZIMORA_TEXT("Window", "Best winning streak"), number(counts.bestStreak)},
             {ZIMORA_TEXT("Window", "Best time"), time(counts.bestResult)},
             {ZIMORA_TEXT("Window", "Average time"), time(counts.AverageResult())}});
        break;
    case StatisticsKind::TilesLeft:
        lines.insert(
            lines.end(),
            {{ZIMORA_TEXT("Window", "Games cleared"), number(counts.won)},
             {ZIMORA_TEXT("Window", "Clearing rate"), number(counts.WinningPercent()) + " %"},
             {ZIMORA_TEXT("Window", "Current clearing streak"), number(counts.currentStreak)},
             {ZIMORA_TEXT("Window", "Best clearing streak"), number(counts.bestStreak)},
             {ZIMORA_TEXT("Window", "Fewest tiles left"), tiles(counts.bestResult)},
             {ZIMORA_TEXT("Window", "Average tiles left"), tiles(counts.AverageResult())}});
        break;
    }
    if (kind != StatisticsKind::TilesLeft) {
        const std::int32_t played = counts.secondsPlayed;
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d", played / 3600, played / 60 % 60,
                      played % 60);
        lines.emplace_back(ZIMORA_TEXT("Window", "Time played"),
                           played < 3600 ? time(played) : std::string(buffer));
    }
    lines.insert(lines.end(), {{ZIMORA_TEXT("Window", "Hints"), number(counts.hints)},
                               {ZIMORA_TEXT("Window", "Shuffles"), number(counts.shuffles)}});
    return lines;
}

const GameCounts* Statistics::Find(std::string_view table) const {
    const auto found = tables_.find(table);
    return found != tables_.end() ? &found->second : nullptr;
}

void Statistics::Add(std::string_view table, StatisticsKind kind, const PlayedGame& game) {
    auto found = tables_.find(table);
    if (found == tables_.end())
        found = tables_.emplace(std::string(table), GameCounts{}).first;
    found->second.Add(kind, game);
}

void Statistics::Reset(std::string_view table) {
    if (const auto found = tables_.find(table); found != tables_.end()) {
        erased_.push_back(found->first);
        tables_.erase(found);
    }
}

void Statistics::ResetAll() {
    for (const auto& [name, counts] : tables_)
        erased_.push_back(name);
    tables_.clear();
    deals_.clear();
}

const DealRecord* Statistics::FindDeal(const DealKey& key) const {
    const auto found = std::find_if(deals_.rbegin(), deals_.rend(),
                                    [&](const DealRecord& deal) { return deal.key == key; });
    return found != deals_.rend() ? &*found : nullptr;
}

std::int32_t Statistics::FinishDeal(const DealKey& key, std::int32_t seconds, std::int32_t day) {
    DealRecord record{key, seconds, day};
    std::int32_t before = -1;
    const auto found = std::find_if(deals_.begin(), deals_.end(),
                                    [&](const DealRecord& deal) { return deal.key == key; });
    if (found != deals_.end()) {
        before = found->bestSeconds;
        if (before <= seconds)
            record = *found;
        deals_.erase(found);
    }
    if (deals_.size() >= kMaxDeals)
        deals_.erase(deals_.begin(), deals_.begin() + (deals_.size() - kMaxDeals + 1));
    deals_.push_back(std::move(record));
    return before;
}

std::vector<std::string> Statistics::Load(const ProfileFile& file) {
    tables_.clear();
    erased_.clear();
    deals_.clear();
    std::vector<std::string> unread;
    for (const std::string_view section : file.SectionNames()) {
        if (section == kDealSection || !file.Value(section, "Started"))
            continue;
        GameCounts counts;
        for (const auto& [name, counter] : kCounters) {
            const std::optional<std::string_view> value = file.Value(section, name);
            const bool sound = !value || (counter == &GameCounts::bestResult && *value == "-1") ||
                               ReadCount(*value, counts.*counter);
            if (!sound)
                unread.push_back(std::string(section) + " " + name);
        }
        tables_[std::string(section)] = counts;
    }
    // A deal listed twice keeps the better record at the later place. The lines are looked up
    // by their deal, so that a file of many lines takes no longer than one pass.
    std::map<std::tuple<std::int32_t, std::string, bool, bool>, std::size_t> places;
    std::vector<DealRecord> read;
    std::vector<bool> replaced;
    const auto entries = file.Entries(kDealSection);
    for (const auto& [key, value] : entries) {
        DealRecord deal;
        if (!ReadDeal(value, deal)) {
            unread.push_back(std::string(kDealSection) + " " + std::string(key));
            continue;
        }
        read.push_back(std::move(deal));
        replaced.push_back(false);
        const DealKey& dealKey = read.back().key;
        const auto [place, added] = places.try_emplace(
            {dealKey.number, dealKey.layout, dealKey.winnable, dealKey.vertical}, read.size() - 1);
        if (added)
            continue;
        DealRecord& earlier = read[place->second];
        if (earlier.bestSeconds <= read.back().bestSeconds) {
            read.back().bestSeconds = earlier.bestSeconds;
            read.back().day = earlier.day;
        }
        replaced[place->second] = true;
        place->second = read.size() - 1;
    }
    for (std::size_t i = 0; i < read.size(); ++i)
        if (!replaced[i])
            deals_.push_back(std::move(read[i]));
    if (deals_.size() > kMaxDeals)
        deals_.erase(deals_.begin(), deals_.begin() + (deals_.size() - kMaxDeals));
    return unread;
}

void Statistics::Save(ProfileFile& file) const {
    for (const std::string& table : erased_)
        if (!tables_.contains(table))
            file.EraseSection(table);
    for (const auto& [table, counts] : tables_)
        for (const auto& [name, counter] : kCounters)
            file.WriteInteger(table, name, counts.*counter);
    std::vector<std::pair<std::string, std::string>> lines;
    lines.reserve(deals_.size());
    for (const DealRecord& deal : deals_)
        lines.emplace_back("Deal" + std::to_string(lines.size() + 1), DealLine(deal));
    file.ReplaceSection(kDealSection, lines);
}

} // namespace zimora
