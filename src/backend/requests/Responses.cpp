/*
 * Reads leaderboard rows out of the answer's `data` list; without such a list there are simply no
 * rows.
 */
#include "backend/requests/Responses.h"

std::vector<LeaderboardDataResponse::Entry> LeaderboardDataResponse::Data() const {
    std::vector<Entry> entries;
    for (const BCGSValue& element : BaseData().GetObjectList("data").value_or(BCGSValue::List())) {
        if (const auto* row = element.tryCast<BCGSDictionary>())
            entries.emplace_back(BCGSData(*row));
    }
    return entries;
}
