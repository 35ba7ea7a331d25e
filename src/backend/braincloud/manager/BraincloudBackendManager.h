#pragma once

#include "backend/braincloud/manager/BackendResponder.h"
#include "backend/contract/BackendManager.h"
#include "foundation/events/AccountEvents.h"
#include "foundation/events/Subscribed.h"

struct AccountDetailsData;

/// The start-up step that gives the service its components and then answers the bus's backend requests: the login
/// and the account itself, the rest through its responders. It must come after the `BraincloudManager`.
class BraincloudBackendManager : public Subscribed<BackendManager>,
                                 public IBackendLoginRequest,
                                 public IBackendLoginResponse,
                                 public IBackendDataRequest {
public:
    void Init() override;

    /// Reloads the frames and which of them the player has earned.
    void RefreshAchievementsData();
    /// The achievements are all the game data there is.
    void RetrieveGameData() { RefreshAchievementsData(); }
    /// Checks the backend's experience configuration, and only logs the outcome.
    void SetExperienceRewardData();

    void OnBackendLoginRequested() override;
    void OnBackendLoginDataReceived(bool isOnline) override;
    void OnBackendDataRequest() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitialiseBackend(std::shared_ptr<BackendService> service);
    void LoginComplete(ResponseType result);
    void RetrievePlayerData();
    void SetAccountDetails(const std::shared_ptr<AccountDetailsData>& account);
    void SetCoinsRewardData();
    void GetPushRegistrationToken();

    std::vector<std::unique_ptr<BackendResponder>> responders_;
};
