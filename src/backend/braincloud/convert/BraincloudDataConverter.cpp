/*
 * Turns backend replies into records, choosing the conversion in one of two ways. Replies with a
 * class of their own are recognised by that class, while script replies share one class and are
 * told apart by the type of record the caller wants. Both ways run through `Attempt`, which
 * settles what the caller gets when no conversion fits or the data is rejected.
 */
#include "backend/braincloud/convert/BraincloudDataConverter.h"

#include "backend/contract/records/AccountDetailsData.h"
#include "backend/contract/records/ConfigurationData.h"
#include "foundation/log/CLog.h"
#include "foundation/util/TypeName.h"

#include <fmt/format.h>

namespace {

// The pointer is to the base class, but the object keeps its own type, so callers can cast it back
// down.
template <class Record>
std::shared_ptr<BackendData> Share(Record record) {
    return std::make_shared<Record>(std::move(record));
}

void LogUnparsed(const BCGSTypedResponse& response) {
    // `typeid` on the reference names the reply's actual class, not the base class.
    CLog::Log("Network",
              fmt::format("Braincloud Service was unable to parse data from {}", SimpleTypeName(typeid(response))));
}

/// Runs a conversion, which gives null when it does not know the reply.
template <class Conversion>
std::shared_ptr<BackendData> Attempt(const BCGSTypedResponse& response, std::shared_ptr<BackendData> fallback,
                                     Conversion convert) {
    // There are three outcomes: the converted record, the fallback when no conversion knows the
    // reply, and null when the data is rejected. Exceptions of other types pass through.
    try {
        if (std::shared_ptr<BackendData> record = convert())
            return record;
        LogUnparsed(response);
        return fallback;
    } catch (const BCGSDataError& error) {
        CLog::Log("Network", fmt::format("A backend reply was rejected: {}", error.what()));
        return nullptr;
    }
}

} // namespace

std::shared_ptr<BackendData> BraincloudDataConverter::Convert(const BCGSTypedResponse& response) const {
    // The fallback is a plain `BackendData`, not null. A caller that casts it to a specific record
    // gets null from the cast.
    return Attempt(response, std::make_shared<BackendData>(), [&] { return ConvertByReplyClass(response); });
}

std::shared_ptr<BackendData> BraincloudDataConverter::Convert(const BCGSTypedResponse& response,
                                                              std::shared_ptr<BackendData> wanted,
                                                              std::string_view propertyName) const {
    const auto* event = dynamic_cast<const LogEventResponse*>(&response);
    // The fallback is the caller's own object, handed back untouched. Both pointers are checked
    // because the conversion dereferences them; if `wanted` is null, the fallback is null too.
    return Attempt(response, wanted,
                   [&] { return event && wanted ? ConvertByRecordType(*event, *wanted, propertyName) : nullptr; });
}

std::shared_ptr<BackendData> BraincloudDataConverter::ConvertByReplyClass(const BCGSTypedResponse& response) {
    // The first matching cast decides. A cast also accepts derived classes, so a class must be
    // tested before any class it derives from.
    if (const auto* account = dynamic_cast<const AccountDetailsResponse*>(&response))
        return Share(ConvertAccountDetails(*account));
    if (const auto* login = dynamic_cast<const AuthenticationResponse*>(&response))
        return Share(ConvertAuthenticationDetails(*login));
    if (const auto* board = dynamic_cast<const LeaderboardDataResponse*>(&response))
        return Share(ConvertToLeaderboardData(*board));
    if (const auto* ownRows = dynamic_cast<const GetLeaderboardEntriesResponse*>(&response))
        return Share(ConvertToLeaderBoardEntriesData(*ownRows));
    // Null tells `Attempt` to log the reply and use the fallback.
    return nullptr;
}

std::shared_ptr<BackendData> BraincloudDataConverter::ConvertByRecordType(const LogEventResponse& response,
                                                                          const BackendData& wanted,
                                                                          std::string_view propertyName) {
    // `wanted` only selects the conversion; its fields are not read. The comparison is exact, so a
    // type derived from a listed one does not match.
    const std::type_info& type = typeid(wanted);
    if (type == typeid(LuckyWheelData))
        return Share(ConvertToLuckyWheelData(response));
    if (type == typeid(CoinsRewardData))
        return Share(ConvertToCoinsRewardData(response));
    if (type == typeid(ExperienceRewardData))
        return Share(ConverteToExperienceRewardData(response));
    if (type == typeid(LevelupData))
        return Share(ConvertToLevelupData(response));
    if (type == typeid(DailyRewardsData))
        return Share(ConvertToDailyRewardsData(response));
    if (type == typeid(TableCheckData))
        return Share(ConvertToTableCheckData(response));
    if (type == typeid(LobbyListData))
        return Share(ConvertToLobbyListData(response));
    if (type == typeid(EventResponseData))
        return Share(ConvertToEventResponseData(response));
    if (type == typeid(RecentOpponentsData))
        return Share(ConvertToRecentOpponentsData(response));
    // The one conversion that needs the property name; the others ignore it.
    if (type == typeid(OpponentGroupData))
        return Share(ConvertToOpponentGroupData(response, propertyName));
    if (type == typeid(ProductsData))
        return Share(ConvertToProductsData(response));
    if (type == typeid(PushWinData))
        return Share(ConvertToPushWinData(response));
    // A new record type needs its own branch above, or its callers get their own blank object
    // back.
    return nullptr;
}
