/*
 * Answers account-wide requests by way of the cloud client and backend scripts, and reports each
 * result through the caller's callback.
 */
#include "backend/braincloud/BraincloudService.h"

#include "backend/braincloud/ScriptCalls.h"
#include "backend/braincloud/realtime/BraincloudManager.h"
#include "backend/contract/records/AuthenticationData.h"
#include "backend/requests/BCGSInstance.h"
#include "foundation/log/CLog.h"
#include "platform/cloud/CloudClient.h"

bool BraincloudService::IsAvailable() const {
    const bool available = BCGSInstance::Instance().Available();
    CLog::Log("Braincloud", "Service available: " + FlagText(available));
    return available;
}

void BraincloudService::Reset() {
    BraincloudManager::EndSession();
    BCGSInstance::ResetInstance();
}

void BraincloudService::MigrateData(const std::string& playerId, RecordCallback<MigrationData> onDone) {
    EventScript("SyncPlayerGSRuntimeData")
        .SetEventAttribute("gsPlayerId", playerId)
        .Send(Guard([onDone](const LogEventResponse& reply) {
            // Null means failure. Success is an empty record, as nothing is read from the reply.
            CallIfSet(onDone, reply.HasErrors() ? nullptr : std::make_shared<MigrationData>());
        }));
}

void BraincloudService::DeleteAccount(StatusCallback onActionStatus) {
    // Without a cloud client the caller still gets an answer, at once.
    if (!platform::HasCloud())
        return CallIfSet(onActionStatus, ResponseType::Fail);
    platform::Cloud().DeletePlayer(Guard([onActionStatus](const platform::CloudReply& reply) {
        // The session ends only once the deletion is confirmed, and before the caller hears of it.
        // After a failure it stays open.
        if (reply.Ok())
            BraincloudManager::EndSession();
        CallIfSet(onActionStatus, reply.Ok() ? ResponseType::Success : ResponseType::Fail);
    }));
}
