/*
 * Decides whether a player may sit down at a table, and redeems unlock rewards. A check passes
 * local tests first and reaches the server only for an unlocked, paid table. Each path ends in one
 * `OnTableIsValid` event, so a waiting listener gets an answer on refusal too. New balances are
 * written to the settings before that event.
 */
#include "backend/braincloud/manager/TableResponder.h"

#include "backend/braincloud/ScriptCalls.h"
#include "backend/contract/components/BackendHandlers.h"
#include "cardtable/tables/ConfigTables.h"
#include "engine/core/Text.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"

#include <fmt/format.h>

namespace {

using ErrorType = TableCheckData::ErrorType;

void Answer(const TableCheckData& check) {
    EventSystem::Raise(&ITableCheckResponse::OnTableIsValid, check);
}

// Nothing has been paid, so the answer repeats the current balances.
void Refuse(const std::string& tableCode, ErrorType error) {
    TableCheckData check;
    check.newTotalCurrency = GlobalsManager::Settings().Currency1();
    check.newTotalCurrency2 = GlobalsManager::Settings().Currency2();
    check.tableCode = tableCode;
    check.errorType = error;
    Answer(check);
}

// Fills in the first balance and the code; the other fields keep the defaults of TableCheckData.
void AdmitForFree(const std::string& tableCode) {
    TableCheckData check;
    check.newTotalCurrency = GlobalsManager::Settings().Currency1();
    check.tableCode = tableCode;
    Answer(check);
}

// Currency names match in any case, so an extra bet of "currency2" with amount "5" gives 5.
// Unreadable amounts count as 0, and the last match wins.
int GemStake(const DataTables& table) {
    int gems = 0;
    for (const auto& [currency, amount] : table.getExtraBets()) {
        if (engine::Text::EqualsIgnoringCase(currency, "CURRENCY2"))
            gems = engine::Text::ToInt(amount).value_or(0);
    }
    return gems;
}

// A negative total leaves the stored balance alone: totals of 500 and -1 set the first currency to
// 500 and keep the second. Zero is a real balance and is stored.
void StoreBalances(const TableCheckData& check) {
    if (check.newTotalCurrency >= 0)
        GlobalsManager::Settings().SetCurrency1(check.newTotalCurrency);
    if (check.newTotalCurrency2 >= 0)
        GlobalsManager::Settings().SetCurrency2(check.newTotalCurrency2);
}

// `stake` is used just for the log. Balances are stored before the answer goes out, so listeners
// reading the settings see the new values.
void OnStakeAnswered(const TableCheckData& check, int stake) {
    if (check.errorType == ErrorType::None) {
        CLog::Log("Game", "Table Check complete with success!");
        CLog::Log("Game", fmt::format("Player can play at table {}, new currency is {}!", check.tableCode,
                                      check.newTotalCurrency));
        StoreBalances(check);
    } else {
        CLog::Log("Game", "Table Check complete with some errors!");
    }
    if (check.errorType == ErrorType::InsufficientCurrency)
        CLog::Log("Game",
                  fmt::format("Player currency is under {}, unable to play at table {}!", stake, check.tableCode));
    Answer(check);
}

// Keeps positive amounts only: an unlock reward of 1000 with no second currency gives a single
// entry, currency1 = 1000.
std::map<std::string, int> UnlockRewards(const DataTables& table) {
    std::map<std::string, int> rewards{{"currency1", table.unlockReward},
                                       {"currency2", table.GetExtraUnlockReward("currency2", 0)}};
    std::erase_if(rewards, [](const auto& reward) { return reward.second <= 0; });
    return rewards;
}

} // namespace

// The order of the tests matters: the free table is admitted before the lock is looked at, so a
// lock does not close it.
void TableResponder::OnCheckTable(const std::string& tableCode) {
    const auto table = ConfigTables::GetTableData(tableCode);
    if (!table) {
        CLog::Log("Game", "Requested table does not exists.");
        return Refuse(tableCode, ErrorType::NetworkError);
    }
    if (tableCode == ConfigTables::FREE_KEY) {
        CLog::Log("Game", "Playing free table, no need to do Backend calls.");
        return AdmitForFree(tableCode);
    }
    if (!table->isUnlocked) {
        CLog::Log("Game", "Requested table is locked.");
        return Refuse(tableCode, ErrorType::IsLocked);
    }

    // Copies the code and the bet, because the answer may outlive this call. A null check is
    // reported as a network error.
    const auto onChecked = [tableCode, stake = table->bet](ResponseType, const std::shared_ptr<TableCheckData>& check) {
        if (check)
            return OnStakeAnswered(*check, stake);
        CLog::Log("Game", "No service available to perform Table Check operation!");
        Refuse(tableCode, ErrorType::NetworkError);
    };
    Use<BackendTableHandler>().CheckFunds(tableCode, table->bet, GemStake(*table), onChecked);
}

// The rewards are worked out before the request, so the callback does not depend on `table` still
// existing. On failure the event carries an empty map.
void TableResponder::OnTableRewardRedeemRequest(const DataTables& table) {
    Use<BackendTableRewardHandler>().RedeemTableReward(
        table.shortCode, [rewards = UnlockRewards(table)](ResponseType result) {
            const bool redeemed = result == ResponseType::Success;
            CLog::Log("Braincloud", "Table reward redeemed : " + FlagText(redeemed));
            EventSystem::Raise(&ITableRewardRespose::OnTableRewardsRedeemResponse, redeemed,
                               redeemed ? rewards : std::map<std::string, int>());
        });
}
