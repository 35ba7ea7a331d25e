/*
 * Brings the backend manager up: it takes the service from the client manager, gives it a
 * converter and its components, and builds the responders that share it. OnEnable walks the
 * responder list as it stands, so only responders that InitialiseBackend has already built join
 * the bus there.
 */
#include "backend/braincloud/manager/BraincloudBackendManager.h"

#include "backend/braincloud/convert/BraincloudDataConverter.h"
#include "backend/braincloud/data/BraincloudDataManipulator.h"
#include "backend/braincloud/handlers/BraincloudEmailHandler.h"
#include "backend/braincloud/handlers/RewardHandlers.h"
#include "backend/braincloud/handlers/TableHandlers.h"
#include "backend/braincloud/login/BraincloudAuthenticator.h"
#include "backend/braincloud/manager/ProfileResponders.h"
#include "backend/braincloud/manager/RewardResponders.h"
#include "backend/braincloud/manager/SocialResponders.h"
#include "backend/braincloud/manager/TableResponder.h"
#include "backend/braincloud/realtime/BraincloudManager.h"
#include "foundation/events/ConnectionEvents.h"

namespace {

// The comma fold runs from left to right, so the objects lie in the order of Kinds. The arguments
// are passed on as lvalues, so one constructor cannot move them away from the next.
template <class Base, class... Kinds, class... Arguments>
std::vector<std::unique_ptr<Base>> OneOfEach(Arguments&... arguments) {
    std::vector<std::unique_ptr<Base>> objects;
    (objects.push_back(std::make_unique<Kinds>(arguments...)), ...);
    return objects;
}

} // namespace

void BraincloudBackendManager::Init() {
    const BraincloudManager* client = BraincloudManager::Current();
    // Start-up ends here with code 1, and neither components nor responders are made.
    if (!client || !client->Backend())
        return Done(1, "The backend manager must start after the client manager");
    InitialiseBackend(client->Backend());
    Done(0, "");
}

void BraincloudBackendManager::InitialiseBackend(std::shared_ptr<BackendService> service) {
    onConnectionStatusChange = [](bool isOnline) {
        EventSystem::Raise(&IConnectionStatus::ConnectionStatusBackend, isOnline);
    };
    // The converter has to be set before the service is moved into Setup. After the move the local
    // pointer is empty, which is why the responders are built from *Backend().
    service->converter = std::make_unique<BraincloudDataConverter>();
    Setup(std::move(service),
          OneOfEach<BackendComponent, BraincloudAuthenticator, BraincloudDataManipulator, BraincloudDailyRewardsHandler,
                    BraincloudLuckyWheelHandler, BraincloudTableHandler, BraincloudTableRewardHandler,
                    BraincloudEmailHandler, BraincloudLevelUpBonusHandler>());
    responders_ =
        OneOfEach<BackendResponder, IdentityResponder, ProfileResponder, TableResponder, DailyRewardResponder,
                  LightWheelResponder, GiftResponder, OpponentResponder, LeaderboardResponder, MessageResponder>(
            *Backend());
}

void BraincloudBackendManager::OnEnable() {
    Subscribed::OnEnable();
    for (const auto& responder : responders_)
        EventSystem::Subscribe(responder.get());
}

// Undoes OnEnable in reverse: the responders leave the bus before the manager itself does.
void BraincloudBackendManager::OnDisable() {
    for (const auto& responder : responders_)
        EventSystem::Unsubscribe(responder.get());
    Subscribed::OnDisable();
}
