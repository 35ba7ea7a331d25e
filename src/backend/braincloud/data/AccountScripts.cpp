/*
 * Loads the player's account and changes it. Loading sends one query that describes the game,
 * device and language, and answers with a record. Most changes are built as a small set of named
 * texts by `PlayerUpdate` or `GameUpdate` and go through `EditAccountDetails`, which reduces the
 * reply to one of two callbacks. A name change runs as an event script instead and hands its
 * callers the reply's data. The rating has a second path without callbacks, which notes success in
 * the shared settings.
 */
#include "backend/braincloud/data/BraincloudDataManipulator.h"

#include "backend/braincloud/BackendDates.h"
#include "backend/braincloud/ScriptCalls.h"
#include "backend/contract/records/AccountDetailsData.h"
#include "backend/requests/Secrets.h"
#include "cardtable/tables/Constants.h"
#include "engine/io/Preferences.h"
#include "engine/system/Device.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "foundation/util/OVUtils.h"

namespace {

using Changes = std::initializer_list<std::pair<const char*, std::string>>;

/// A change that holds for both editions. Every value travels as a text.
BCGSRequestData PlayerUpdate(Changes changes) {
    // An empty list of changes is allowed and leaves just the `type` entry; `SetGameSegment`
    // relies on this.
    BCGSRequestData update;
    update.AddString("type", "STD");
    for (const auto& [name, value] : changes)
        update.AddString(name, value);
    return update;
}

/// A change that holds for this edition only.
BCGSRequestData GameUpdate(Changes changes) {
    // The `segments` entry is all that sets this apart from a `PlayerUpdate`: a new deck travels
    // as `type`, `deck` and `segments`.
    return PlayerUpdate(changes).Add("segments", Segments());
}

// Shared by `SetRating` and `SaveRatingOnServer`, so that both write the same key in the same
// form: 4 stars travel as the text "4".
BCGSRequestData RatingUpdate(int stars) {
    return GameUpdate({{"ratedAndroid", std::to_string(stars)}});
}

// A device without an id reports "n/a", and the checked id is then not asked for, though the
// `deviceID` key stays in the query. The version goes as text here, while `CheckForNewVersion`
// passes the constant as it is.
BCGSData AccountQuery() {
    const bool hasDeviceId = engine::Device::UniqueId() != "n/a";
    return BCGSData(BCGSDictionary{{"GAME", GameSegment()},
                                   {"platf", OVUtils::GetPlatform()},
                                   {"deviceID", hasDeviceId ? OVUtils::CheckDeviceIdBraincloud() : ""},
                                   {"version", std::to_string(Constants::VERSION_INT)},
                                   {"lang", Lang::LanguagePrefix()},
                                   {"localTime", SortableLocalNow()},
                                   {"getMessages", true}});
}

} // namespace

// When the service is unavailable, the callback gets null before this method returns, so callers
// must be ready for an immediate answer as well as a late one.
void BraincloudDataManipulator::GetAccountDetails(RecordCallback<AccountDetailsData> onDataReceived) {
    CLog::Log("Braincloud", "Data Manipulator is retrieving Player Data...");
    if (!Service().IsAvailable()) {
        CLog::Log("Braincloud", "Service not available!");
        return CallIfSet(onDataReceived, nullptr);
    }
    AccountDetailsRequest()
        .SetMaxResponseTimeInMillis(GlobalsManager::Settings().timeoutRequest)
        .SetScriptData(AccountQuery())
        .Send(AnswerWithRecord(Service(), onDataReceived));
}

// Neither callback learns why a change failed, since the reply is reduced to `HasErrors`. Login
// and availability are not checked here; a caller that depends on them tests them first, as
// `SetUserMigrationConsent` does.
void BraincloudDataManipulator::EditAccountDetails(const BCGSData& newDetails, DoneCallback onSuccess,
                                                   DoneCallback onFailed) {
    ChangeUserDetailsRequest()
        .SetMaxResponseTimeInMillis(GlobalsManager::Settings().timeoutRequest)
        .SetScriptData(newDetails)
        .Send(Guard([onSuccess, onFailed](const ChangeUserDetailsResponse& reply) {
            CallIfSet(reply.HasErrors() ? onFailed : onSuccess);
        }));
}

void BraincloudDataManipulator::SetProfileUsername(const std::string& username, bool forFree, bool firstName,
                                                   ReplyCallback onSuccess, ReplyCallback onFailed) {
    EventAttributes attributes{{"newName", username}, {"forFree", forFree}};
    // The key is left out, not sent as false, when this is not the first name.
    if (firstName)
        attributes.emplace_back("firstName", true);
    EventRequest("CHANGE_NAME", attributes,
                 [onSuccess, onFailed](ResponseType result, const std::shared_ptr<EventResponseData>& answer) {
                     const bool changed = result == ResponseType::Success;
                     CLog::Log("Game", changed ? "Name changed" : "Name not changed");
                     // The answer is read after a failure too, so `onFailed` can see what the
                     // server said. This needs a record in both cases, which is why
                     // `PlayerEventRequest`, which can answer with null, could not simply take the
                     // place of `EventRequest`.
                     CallIfSet(changed ? onSuccess : onFailed, answer->data);
                 });
}

void BraincloudDataManipulator::SetUserMigrationConsent(DoneCallback onSuccess, DoneCallback onFailed) {
    // It is enough that the preference exists; its value is not read. Without it, or without a
    // login, nothing is sent.
    if (!engine::Preferences::Has("migrationConsent") || !Service().IsLoggedIn())
        return CallIfSet(onFailed);
    // The consent is stored as the moment it was sent, in UTC, and not as a flag.
    EditAccountDetails(GameUpdate({{"serverMigrationAccepted", SortableUtcNow()}}), onSuccess, onFailed);
}

void BraincloudDataManipulator::SetRating(int rating, DoneCallback onSuccess, DoneCallback onFailed) {
    EditAccountDetails(RatingUpdate(rating), onSuccess, onFailed);
}

void BraincloudDataManipulator::SetGameRules(const std::string& gameStyle, const std::string& gameLength,
                                             DoneCallback onSuccess, DoneCallback onFailed) {
    // Both rules travel in one update, so a single reply decides about the pair.
    EditAccountDetails(GameUpdate({{"gameStyle", gameStyle}, {"gameLength", gameLength}}), onSuccess, onFailed);
}

void BraincloudDataManipulator::SetTableSettings(const std::string& name, const std::string& bundleNameTable,
                                                 DoneCallback onSuccess, DoneCallback onFailed) {
    EditAccountDetails(GameUpdate({{"table", name}, {"bundleNameTable", bundleNameTable}}), onSuccess, onFailed);
}

void BraincloudDataManipulator::SetFavouriteDeck(const std::string& deck, DoneCallback onSuccess,
                                                 DoneCallback onFailed) {
    EditAccountDetails(GameUpdate({{"deck", deck}}), onSuccess, onFailed);
}

void BraincloudDataManipulator::SetProfileAvatar(const std::string& avatar, DoneCallback onSuccess,
                                                 DoneCallback onFailed) {
    // A `PlayerUpdate`, so the avatar carries no segments, unlike the deck and the table. The
    // frame below is handled alike.
    EditAccountDetails(PlayerUpdate({{"avatar", avatar}}), onSuccess, onFailed);
}

void BraincloudDataManipulator::SetProfileFrame(const std::string& frame, DoneCallback onSuccess,
                                                DoneCallback onFailed) {
    EditAccountDetails(PlayerUpdate({{"frame", frame}}), onSuccess, onFailed);
}

void BraincloudDataManipulator::SetChatSettings(bool isEnabled, DoneCallback onSuccess, DoneCallback onFailed) {
    // `Changes` holds texts, so the flag is spelled out as "true" or "false".
    EditAccountDetails(GameUpdate({{"userChatEnabled", isEnabled ? "true" : "false"}}), onSuccess, onFailed);
}

void BraincloudDataManipulator::RemoveFacebook(DoneCallback onSuccess, DoneCallback onFailed) {
    // Built by hand because the request has its own `type`, where `PlayerUpdate` would put "STD".
    EditAccountDetails(BCGSRequestData().AddString("type", "REM_FB_FROM_PR"), onSuccess, onFailed);
}

void BraincloudDataManipulator::SetGameSegment(DoneCallback onSuccess, DoneCallback onFailed) {
    EditAccountDetails(GameUpdate({}), onSuccess, onFailed);
}

void BraincloudDataManipulator::SaveRatingOnServer(int value) {
    // Sent directly, not through `EditAccountDetails`, because the reply itself is needed for the
    // log.
    ChangeUserDetailsRequest().SetScriptData(RatingUpdate(value)).Send(Guard([](const BCGSTypedResponse& reply) {
        const std::string outcome = reply.HasErrors() ? "SAVE RATING FAIL: " : "SAVE RATING SUCCESS: ";
        CLog::Log("Game", outcome + WithoutSecrets(reply.JSONString()));
        // Set after the server has accepted the rating; a failed save leaves the flag as it was.
        if (!reply.HasErrors())
            GlobalsManager::Settings().has_rated_android = true;
    }));
}
