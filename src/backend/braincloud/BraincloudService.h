#pragma once

#include "backend/contract/BackendService.h"
#include "backend/requests/json/BCGSData.h"

/// The backend service over the cloud client.
class BraincloudService : public BackendService {
public:
    bool IsAvailable() const override;
    void Reset() override;
    void MigrateData(const std::string& playerId, RecordCallback<MigrationData> onDone) override;
    void DeleteAccount(StatusCallback onActionStatus) override;

    /// What the last device login sent.
    BCGSData authenticationData;
};
