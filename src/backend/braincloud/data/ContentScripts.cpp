/*
 * Fetches what the server holds for the game: reward tables, download addresses, achievements, the
 * version verdict, entities and messages. Methods with a callback turn the reply into a result,
 * and tell a failure through an error result, a failure callback or the text "false". The two
 * message methods have no callback and pass what arrives to the current inbox. Coin rewards are
 * remembered in the object once loaded; the other data is not kept here.
 */
#include "backend/braincloud/data/BraincloudDataManipulator.h"

#include "backend/braincloud/ScriptCalls.h"
#include "backend/contract/links/MessageLinks.h"
#include "backend/contract/records/ConfigurationData.h"
#include "cardtable/tables/Constants.h"
#include "foundation/log/CLog.h"
#include "foundation/text/Lang.h"
#include "foundation/util/OVUtils.h"
#include "platform/cloud/CloudClient.h"

#include <fmt/format.h>

void BraincloudDataManipulator::GetCoinsRewardConfiguration(ResultCallback<CoinsRewardData> onResult) {
    constexpr int kConfigurationVersion = 2;
    // Until the record is there, calls do not wait for one another: two made in a row both send a
    // request.
    if (coinsRewardDataLoaded_)
        return CallIfSet(onResult, ResponseType::Success, coinsRewardDataLoaded_);
    EventScript("GET_LIST_COINS")
        .SetEventAttribute("GAME", GameSegment())
        .SetEventAttribute("VERSION", kConfigurationVersion)
        .Send(AnswerWithRecord(Service(), Remembering(coinsRewardDataLoaded_, onResult), ResponseType::NetworkError));
}

// Nothing is remembered here, unlike the coin rewards, so repeated calls send repeated requests.
void BraincloudDataManipulator::GetExperienceRewardConfiguration(ResultCallback<ExperienceRewardData> onResult) {
    EventScript("GET_CONF_EXP")
        .SetEventAttribute("GAME", GameSegment())
        .Send(AnswerWithRecord(Service(), onResult, ResponseType::NetworkError));
}

void BraincloudDataManipulator::RequestDownloadableContent(const std::string& contentName,
                                                           RecordCallback<DownloadableContentData> onSuccess,
                                                           DoneCallback onFail) {
    GetDownloadableRequest()
        .SetShortCode(contentName)
        .Send(Guard([contentName, onSuccess, onFail](const GetDownloadableResponse& reply) {
            if (reply.HasErrors())
                return CallIfSet(onFail);
            auto content = std::make_shared<DownloadableContentData>();
            // The name comes from the request, which is why the lambda captures it; just the
            // address is taken from the reply.
            content->contentName = contentName;
            content->url = reply.Url();
            CallIfSet(onSuccess, content);
        }));
}

void BraincloudDataManipulator::GetAchievementsList(ResultCallback<EventResponseData> onResult) {
    // The cloud client is reached for only after `HasCloud` has confirmed it.
    if (!platform::HasCloud())
        return CallIfSet(onResult, ResponseType::NetworkError, nullptr);
    platform::Cloud().Achievements().ReadAchievements(Guard([onResult](const platform::CloudReply& reply) {
        if (!reply.Ok()) {
            // The details of the failure end here in the log, since the caller gets a plain
            // `NetworkError`.
            CLog::Log("Game", fmt::format("Failed | {}  {}  {}", reply.status, reply.reasonCode, reply.text));
            return CallIfSet(onResult, ResponseType::NetworkError, nullptr);
        }
        auto achievements = std::make_shared<EventResponseData>();
        // The reply's text is wrapped in the record type that event scripts answer with, so
        // callers read achievements like any script's data.
        achievements->data = BCGSData(reply.text);
        CallIfSet(onResult, ResponseType::Success, achievements);
    }));
}

void BraincloudDataManipulator::CheckForNewVersion(VersionCallback onResult) {
    // Answers at once with the same values as a reply with errors, so an unreachable server never
    // asks the player to update.
    if (!Service().IsAvailable())
        return CallIfSet(onResult, "false", "", "");
    EventScript("CHECK_NEW_VERSION")
        .SetEventAttribute("platf", OVUtils::GetPlatform())
        .SetEventAttribute("game", GameSegment())
        .SetEventAttribute("version", Constants::VERSION_INT)
        .SetEventAttribute("lang", Lang::LanguagePrefix())
        .Send(Guard([onResult](const LogEventResponse& reply) {
            if (reply.HasErrors())
                return CallIfSet(onResult, "false", "", "");
            // A reply without script data is read as an empty object, so the lookups below need no
            // separate case.
            const BCGSData verdict = reply.ScriptData().value_or(BCGSData());
            CallIfSet(onResult, verdict.GetString("update"), verdict.GetString("message"), verdict.GetString("title"));
        }));
}

void BraincloudDataManipulator::GetGlobalEntities(const std::string& entityType,
                                                  ResultCallback<LogEventResponse> onResult) {
    if (!Service().IsAvailable())
        return CallIfSet(onResult, ResponseType::ServiceUnavailable, nullptr);
    EventScript("GET_GLOBAL_ENTITIES")
        .SetEventAttribute("entityType", entityType)
        .Send(Guard([onResult](const LogEventResponse& reply) {
            if (reply.HasErrors())
                return CallIfSet(onResult, ResponseType::NetworkError, nullptr);
            // The callback takes a shared record, so the reply, which is held here by reference,
            // is copied into one that can outlive this call.
            CallIfSet(onResult, ResponseType::Success, std::make_shared<LogEventResponse>(reply));
        }));
}

void BraincloudDataManipulator::GetRemoteMessages() {
    if (!Service().IsAvailable())
        return;
    EventScript("GET_MESSAGES")
        .SetEventAttribute("game", GameSegment())
        .SetEventAttribute("platform", OVUtils::GetPlatform())
        .SetEventAttribute("lang", Lang::LanguagePrefix())
        .Send(Guard([](const LogEventResponse& reply) {
            // This script's list is read from the base data under `items`, whereas
            // `GetRemoteBCMessages` reads script data under `messages`; the two are not
            // interchangeable.
            const auto messages = reply.BaseData().GetBCGSDataList("items");
            // The inbox is looked up when the reply arrives, not when the request is sent, so one
            // that appeared or went away meanwhile is handled. A missing list or a reply with
            // errors leaves it untouched.
            if (auto* inbox = IRemoteMessageInbox::Current(); inbox && messages && !reply.HasErrors())
                inbox->ParseMessagesNew(*messages);
        }));
}

void BraincloudDataManipulator::GetRemoteBCMessages(const std::string& commandFilter,
                                                    const std::string& categoryFilter) {
    // When the service is unavailable the call ends silently, and messages already in the inbox
    // are not shown again.
    if (!Service().IsAvailable())
        return;
    EventScript("GET_BC_MESSAGES")
        .SetEventAttribute("commandFilter", commandFilter)
        .SetEventAttribute("categoryFilter", categoryFilter)
        .Send(Guard([](const LogEventResponse& reply) {
            const auto messages = reply.ScriptData().value_or(BCGSData()).GetBCGSDataList("messages");
            if (auto* inbox = IRemoteMessageInbox::Current(); inbox && messages && !reply.HasErrors()) {
                // Parsing comes first, so that the new messages are in the inbox when it is told
                // to show them.
                inbox->ParseBCMessages(*messages);
                inbox->ShowMessages();
            }
        }));
}
