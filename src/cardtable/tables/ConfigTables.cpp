/*
 * Keeps the shared list of tables and answers questions about it. `Initialize` fills the list and
 * then merges the player's progress, which `UpdateStats` can repeat later on the same objects.
 * Lookups go through `Find` and hand out shared pointers, so a caller sees those later updates
 * until the list itself is replaced.
 */
#include "cardtable/tables/ConfigTables.h"

#include "cardtable/tables/SharedGlobals.h"
#include "engine/core/Text.h"
#include "foundation/player/GlobalsManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr int kFreeTablePrize = 3200;
constexpr int kCoins = 1;
constexpr float kDefaultAvatarDelay = 1;

} // namespace

void ConfigTables::Initialize(std::optional<TableList> tables) {
    if (tables)
        dictTables = std::move(*tables);
    else
        DefaultTableFreeData();
    // This must follow the filling of the list, because it writes into the tables that are there.
    UpdateStats();
}

void ConfigTables::DefaultTableFreeData() {
    dictTables = {std::make_shared<DataTables>(FREE_KEY, 0, 0, kFreeTablePrize, 0, "", kCoins, "", "", kFreeTablePrize,
                                               kFreeTablePrize)};
}

void ConfigTables::UpdateStats() {
    const auto& progress = GlobalsManager::Globals().DataTables();
    for (const auto& table : dictTables) {
        // Progress is matched by short code. A table without an entry is reset rather than
        // skipped, so nothing is left from an earlier merge.
        const auto entry = progress.find(table->shortCode);
        const bool known = entry != progress.end();
        table->gamePlayed = known ? entry->second.gamesPlayed : 0;
        // An offline start knows no progress, and the free table is all that it has to offer.
        table->isUnlocked = known ? entry->second.isUnlocked : table->shortCode == FREE_KEY;
        table->unlockRewardRedeem = known && entry->second.isUnlockRewardRedeemed;
    }
}

std::shared_ptr<DataTables> ConfigTables::GetTableData(std::string_view key) {
    return Find([key](const DataTables& table) { return table.shortCode == key; });
}

std::shared_ptr<DataTables> ConfigTables::Find(const std::function<bool(const DataTables&)>& predicate) {
    for (const auto& table : dictTables) {
        if (predicate(*table))
            return table;
    }
    return nullptr;
}

ConfigTables::TableType ConfigTables::GetCurrentTableType() {
    if (Shared::CGlobals::IsFreeTable())
        return {};
    const std::string& code = Shared::CGlobals::TYPE_TABLE_SINGLE;
    // The cut is limited to the code's length, since `substr` throws when it starts past the end.
    // "premium3" leaves "3" and gives {true, 3}; a code without a readable number gives 0.
    const size_t numberStart = std::min(code.size(), std::string_view(PREMIUM_ROOT_KEY).size());
    return {true, engine::Text::ToInt(code.substr(numberStart)).value_or(0)};
}

ConfigTables::EInsufficientCurrencyType
ConfigTables::GetInsufficientCurrencyType(std::string_view tableKey, const std::vector<long long>& playerCurrencies) {
    const auto table = GetTableData(tableKey);
    if (!table)
        return None;
    // The order must match that of the balances and of the flags: coins at index 0, gems at index
    // 1.
    const std::array needs{table->bet, table->getExtraBet("currency2", 0)};
    unsigned lacking = None;
    for (size_t i = 0; i < std::min(needs.size(), playerCurrencies.size()); ++i) {
        // Index i sets bit i. With a bet of 100, "currency2=20" and balances of 50 and 5, both
        // bits are set and the result is 3. A balance that is not passed in is not compared.
        if (playerCurrencies[i] < needs[i])
            lacking |= 1U << i;
    }
    return static_cast<EInsufficientCurrencyType>(lacking);
}

void ConfigTables::UpdateRemoteConfig(std::string_view json) {
    // With exceptions turned off, bad JSON yields a discarded value, which is no object and so
    // restores the default delay.
    const auto settings = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!settings.is_object()) {
        delayAvatarExpression = kDefaultAvatarDelay;
        return;
    }
    const auto delay = settings.find("delayAvatarExpression");
    // Valid settings without this key keep the current delay, whereas an unreadable value resets
    // it to the default.
    if (delay == settings.end())
        return;
    const std::string text = delay->is_string() ? delay->get<std::string>() : delay->dump();
    delayAvatarExpression = static_cast<float>(engine::Text::ToDouble(text).value_or(kDefaultAvatarDelay));
}
