#include "server/economy/Tables.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

constexpr std::string_view kStakeReasonPrefix = "Table ";

TableProgress ProgressAt(Request& request, const Table& table) {
    const auto& tables = request.MyProgress().tables;
    const auto found = tables.find(table.code);
    return found == tables.end() ? TableProgress{} : found->second;
}

bool IsUnlocked(Request& request, const Table& table) {
    return table.matchesToUnlock == 0 || ProgressAt(request, table).unlocked;
}

std::string PackedGems(int gems) {
    return gems > 0 ? "currency2=" + std::to_string(gems) : "";
}

std::string PackedExtraRewards(const Table& table) {
    std::string packed = PackedGems(table.prize.gems);
    if (table.fortuneCookie)
        packed += packed.empty() ? "cookie=1" : "|cookie=1";
    return packed;
}

Json TableConfiguration(const Config& config, const Table& table) {
    const std::vector<int>& percents = config.selectorPercents.values;
    const auto bestRow = static_cast<int>(std::max_element(percents.begin(), percents.end()) - percents.begin());
    return {{"shortCode", table.code},
            {"unlockValue", table.matchesToUnlock},
            {"currency", 1},
            {"bet", table.stake.coins},
            {"betExtra", PackedGems(table.stake.gems)},
            {"win", table.prize.coins},
            {"winSelector", table.prize.coins},
            {"maxPrize", WinPrize(config, table, bestRow).coins},
            {"rewardExtra", PackedExtraRewards(table)},
            {"unlockReward", table.unlockReward.coins},
            {"unlockRewardExtra", PackedGems(table.unlockReward.gems)}};
}

const Table& StakedTable(Request& request) {
    const std::string reason = request.data.Text("reason");
    RefuseUnless(reason.starts_with(kStakeReasonPrefix), "UNKNOWN_TABLE");
    const std::string code = reason.substr(kStakeReasonPrefix.size());
    return code == request.config.friendlyTable.code ? request.config.friendlyTable : OpenTable(request, code);
}

/// Leaves a match against the computer unfinished, as a player who walked away from it does: no result can close it,
/// and the stake that it was played for is spent.
bool Abandon(TableProgress& progress) {
    const bool wasOpen = progress.openedAt != 0 || progress.stakePaid;
    progress.openedAt = 0;
    progress.stakePaid = false;
    return wasOpen;
}

/// A player has one match against the computer open at a time, in either game: opening one abandons the others.
/// Returning to the same table keeps its match, and the stake that stands for it.
void AbandonOtherMatches(Request& request, const Table& opened) {
    const std::string& friendlyCode = request.config.friendlyTable.code;
    for (auto& [code, progress] : request.MyProgress().tables)
        if (code != opened.code && code != friendlyCode)
            Abandon(progress);
    for (const Edition edition : {Edition::Briscola, Edition::Scopa}) {
        if (edition == request.edition)
            continue;
        Progress other = LoadProgress(request.database, request.playerId, edition);
        bool changed = false;
        for (auto& [code, progress] : other.tables)
            changed = (code != friendlyCode && Abandon(progress)) || changed;
        if (changed)
            SaveProgress(request.database, request.playerId, edition, other);
    }
}

/// The stake or the selector opens the match that the next result at the table closes.
void OpenMatch(Request& request, const Table& table) {
    if (&table == &request.config.friendlyTable)
        return;
    AbandonOtherMatches(request, table);
    request.MyProgress().tables[table.code].openedAt = request.now;
}

} // namespace

const Table& OpenTable(Request& request, const std::string& code) {
    const Table* table = request.config.FindTable(code);
    RefuseUnless(table, "UNKNOWN_TABLE");
    RefuseUnless(IsUnlocked(request, *table), "TABLE_LOCKED");
    return *table;
}

Amount WinPrize(const Config& config, const Table& table, int drawnRow) {
    const std::vector<int>& percents = config.selectorPercents.values;
    const auto row = static_cast<std::size_t>(drawnRow);
    if (drawnRow < 0 || row >= percents.size())
        return table.prize;
    // Rounded down to tens, as the selector's labels are.
    return {static_cast<int>(std::int64_t{table.prize.coins} * percents[row] / 1000 * 10), table.prize.gems};
}

const Table* CountMatch(Request& request, const Table& table) {
    auto& progress = request.MyProgress().tables;
    const int played = ++progress[table.code].played;
    if (&table == &request.config.tables.back())
        return nullptr;
    const Table& next = *(&table + 1);
    if (IsUnlocked(request, next) || played < next.matchesToUnlock)
        return nullptr;
    progress[next.code].unlocked = true;
    return &next;
}

Json TableStatistics(Request& request) {
    Json statistics = Json::object();
    for (const Table& table : request.config.tables) {
        const TableProgress progress = ProgressAt(request, table);
        statistics[table.code] = {{"tot", progress.played},
                                  {"unlock", IsUnlocked(request, table)},
                                  {"unlockRewardRedeem", progress.rewardTaken}};
    }
    return statistics;
}

Json CoinsConfiguration(Request& request) {
    const Config& config = request.config;
    const std::vector<int>& bonuses = config.levelWheel.values;
    const auto rule = [](const char* code, int coins) { return Json{{"shortCode", code}, {"coins", coins}}; };
    Json rules = {rule("COINS_WIN_MULTI", config.onlineWin),
                  rule("COINS_END_MATCH_MULTI", config.onlineLoss),
                  rule("COINS_LEVEL_UP", *std::min_element(bonuses.begin(), bonuses.end())),
                  rule("COINS_CHANGE_USERNAME", config.nicknamePrice),
                  {{"shortCode", "COINS_REWARDS"}, {"coins", 0}, {"gemReferral", config.referralGems}}};
    Json tables = Json::array();
    for (const Table& table : config.tables)
        tables.push_back(TableConfiguration(config, table));
    return ScriptData({{"listConf", std::move(rules)}, {"tableConf", std::move(tables)}});
}

Json PayStake(Request& request) {
    const Table& table = StakedTable(request);
    const Amount claimed{request.data.Count("qty"), request.data.CountOr("qty2", 0)};
    RefuseUnless(claimed == table.stake, "WRONG_PRICE");
    TableProgress& progress = request.MyProgress().tables[table.code];
    // A device that never heard the answer asks again under the same id.
    const std::string paymentId = request.data.TextOr("paymentId", "");
    const bool isRepeat = progress.stakePaid && !paymentId.empty() && paymentId == progress.paymentId;
    // A stake stands until the match that it was paid for is saved: a table's match may never end (the app was closed
    // mid-match, or another login paid it), and a friendly one may never reach the member's first throw (the other
    // left first). The next match there is then the one that it stakes, not a second one paid for nothing.
    const bool stands = progress.stakePaid && !isRepeat;
    const bool paid = isRepeat || stands || request.wallet.Charge(table.stake, "Stake at " + table.code);

    const Amount balance = request.wallet.Balance();
    Json response = ScriptData({{"newValue", balance.coins}, {"newValue2", balance.gems}});
    if (stands)
        response["scriptData"]["stakeStood"] = true;
    if (paid) {
        progress.stakePaid = true;
        progress.paymentId = paymentId;
        OpenMatch(request, table);
    } else {
        response["scriptData"]["INSUFFICIENT_FUNDS"] = true;
        response["error"] = {{"message", "INSUFFICIENT_FUNDS"}};
    }
    return response;
}

/// A draw stands until a match is saved at the table, so leaving and coming back does not draw again.
Json DrawSelector(Request& request) {
    const Table& table = OpenTable(request, request.data.Text("table"));
    TableProgress& progress = request.MyProgress().tables[table.code];
    int& row = progress.drawnRow;
    if (row < 0)
        row = request.DrawWeighted(request.config.selectorPercents.weights);
    // Every match at a table begins with the selector, so this opens the match that the next result closes.
    OpenMatch(request, table);
    return ScriptData(
        {{"rewardSelector", {{"randomIndex", row}, {"spinResult", WinPrize(request.config, table, row).coins}}}});
}

Json RedeemTableUnlock(Request& request) {
    const Table& table = OpenTable(request, request.data.Text("shortCode"));
    RefuseUnless(table.unlockReward != Amount{}, "NOT_EARNED");
    bool& taken = request.MyProgress().tables[table.code].rewardTaken;
    RefuseUnless(!taken, "ALREADY_REDEEMED");
    taken = true;
    request.wallet.Credit(table.unlockReward, "Unlocked " + table.code);
    return ScriptData({{"currency1", table.unlockReward.coins}, {"currency2", table.unlockReward.gems}});
}

} // namespace server
