/*
 * Names the current match's table: the last table's code or "free" in single player, otherwise
 * "friends" for a friendly match and "multiplayer" even without a link.
 */
#include "services/analytics/AnalyticsTable.h"

#include "cardtable/online/HandleNetwork.h"
#include "cardtable/online/OnlineLink.h"
#include "foundation/player/GlobalsManager.h"

std::string AnalyticsTableName() {
    if (HandleNetwork::SINGLE_PLAYER) {
        const auto& table = GlobalsManager::Settings().lastTableData;
        return table ? table->tableCode : "free";
    }
    const OnlineLink* link = OnlineLink::Current();
    return link && link->IsFriendlyMatch() ? "friends" : "multiplayer";
}
