/*
 * Assembles the intro scene from services that are there from the start and two chains of steps
 * that wake in turn. The opening chain leads up to the splash view, and its last step holds the
 * initialiser of the waiting chain, which is how control passes from one to the other. Both chains
 * take what they need from `OutsideServices`, which the scene only refers to and which must
 * outlive it. The second scene holds just the reloader, apart from what a full reload builds anew.
 */
#include "main/Scenes.h"

#include "app/accounts/AccountManagement.h"
#include "app/accounts/FacebookHandler.h"
#include "app/accounts/HandleAppleSignIn.h"
#include "app/config/OVRemoteConfig.h"
#include "app/connection/ConnectionStatusChecker.h"
#include "app/connection/GameReloader.h"
#include "app/consent/ConsentManager.h"
#include "app/links/AppVersionChecker.h"
#include "app/links/DeepLinkManager.h"
#include "app/links/WebLinkContainer.h"
#include "app/login/LoginHandler.h"
#include "app/saves/SaveHandlerBraincloud.h"
#include "app/saves/SaveHandlerJSON.h"
#include "app/saves/SettingsHandler.h"
#include "app/startup/GenericInit.h"
#include "app/startup/StartupSteps.h"
#include "backend/braincloud/manager/BraincloudBackendManager.h"
#include "backend/braincloud/realtime/BraincloudManager.h"
#include "backend/requests/ContentAddress.h"
#include "cardtable/audio/AudioManager.h"
#include "cardtable/loading/CResourceLoader.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/system/Device.h"
#include "foundation/Edition.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/startup/CompleteBootstrap.h"
#include "foundation/startup/DataInitialiserSequencer.h"
#include "foundation/time/DevicePositionTimeDetector.h"
#include "main/FlowGraph.h"
#include "main/OutsideServices.h"
#include "main/Views.h"
#include "main/developer/DebugWindow.h"
#include "multiplayer/manager/MultiplayerManager.h"
#include "rewards/lightwheel/PushWinScreen.h"
#include "screens/settings/PopUpRating.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsContainer.h"
#include "services/analytics/AnalyticsSender.h"
#include "services/messages/RemoteMessageManager.h"
#include "services/notifications/NotificationScheduler.h"
#include "services/notifications/PushMessaging.h"
#include "services/sharing/SocialShareHandler.h"
#include "services/shop/ShopPurchaseHandler.h"
#include "services/shop/SuiteShopManager.h"
#include "services/shop/VerifiedStore.h"
#include "ui/layout/NotchSafeAreaHandler.h"

using engine::SceneObject;

namespace {

/// A component that is there from the start of the scene, on an object named after it.
template <class T, class... Arguments>
T& AddService(Arguments&&... arguments) {
    // The scene object owns the component; callers get a reference, through which they can reach
    // the object and add more to it.
    return engine::Scene::Create(SimpleTypeName(typeid(T))).Add<T>(std::forward<Arguments>(arguments)...);
}

/// The next step of a chain. It wakes when its turn comes.
template <class T, class... Arguments>
T& AddStep(SceneObject& chain, Arguments&&... arguments) {
    // The child is created inactive, so adding the component does not start the step. The order of
    // the `AddStep` calls is the order of the chain.
    return chain.CreateChild(SimpleTypeName(typeid(T)), false).Add<T>(std::forward<Arguments>(arguments)...);
}

// The services that need nothing from `OutsideServices`. Those that do are added by `BuildIntro`
// itself, `AddShop` and `AddDeviceServices`.
void AddServices() {
    AddService<GenericInit>();
    AddService<ExitGame>();
    AddService<GlobalsManager>();
    AddService<AudioManager>();
    AddService<CResourceLoader>(FindContentAddress);
    AddService<NotchSafeAreaHandler>();
    AddService<DevicePositionTimeDetector>();

    AddService<LoginStarter>();
    AddService<ConnectionStatusChecker>();
    AddService<RemoteMessageManager>();
    PopUpRating::Define();
    AddService<AccountManagement>();
    AddService<AppVersionChecker>();

    AddService<AnalyticsContainer>();

    AddService<MultiplayerManager>(EditionGame().acceptSnapshot);
}

// The three components share one object, and only the manager is handed the store.
void AddShop(platform::Store& store) {
    SceneObject& shop = AddService<SuiteShopManager>(store).Object();
    shop.Add<VerifiedStore>();
    shop.Add<ShopPurchaseHandler>();
}

/// The store's page, unless that is a bundled one, which means nothing to whoever receives it.
std::string LinkToShare() {
    // Depends on the current edition, which the `App` constructor sets before it loads a scene.
    const std::string storePage = WebLinkContainer::BuiltIn().GetStorePageLink(Edition::Current().Segment());
    return storePage.starts_with("http") ? storePage : engine::Resources::Setting("LINK_SHARE");
}

void AddDeviceServices(OutsideServices& outside) {
    AddService<NotificationScheduler>(&outside.notifications);
    AddService<PushMessaging>(outside.push);
    // The function itself is passed, not its result, so the link is not worked out while the scene
    // is being built.
    AddService<SocialShareHandler>(outside.share, LinkToShare);
}

/// The one that an earlier load of the scene has left, else a new one.
AdsManager& TheAdsManager(platform::AdNetwork& network) {
    // A manager that is found keeps the network it was made with, and `network` goes unused. That
    // is sound because the outside services last across reloads.
    auto* running = engine::Scene::Find<AdsManager>();
    return running ? *running : AddService<AdsManager>(network);
}

/// These need no outside answer and lead up to the splash screen, so the window is never left blank.
void AddOpeningSteps(SceneObject& chain, SceneObject& canvas, OutsideServices& outside) {
    AddStep<BraincloudManager>(chain);
    AddStep<BraincloudBackendManager>(chain);
    // Subscribing after the shop, the sender hears of a purchase before it is added to the balance.
    AddStep<AnalyticsInitialiser>(chain, outside.analytics).Object().Add<AnalyticsSender>();
    AddStep<PlatformSpecificModifier>(chain);
    AddStep<SessionChecker>(chain);

    // The three share one object and so have their turn in the chain together, before the views
    // are set up.
    SceneObject& saves = AddStep<SaveHandlerJSON>(chain).Object();
    saves.Add<SaveHandlerBraincloud>();
    saves.Add<SettingsHandler>();

    // The last step added here. Only the sequencer that leads to the waiting chain follows it.
    AddStep<ViewBootstrap>(chain, canvas, SplashView().view, ViewTemplates());
}

/// These run behind the splash screen and may wait. The login follows the last of them.
void AddWaitingSteps(SceneObject& chain, OutsideServices& outside) {
    AddStep<FirebaseHandler>(chain, outside.analytics);
    auto& remoteConfig = AddStep<OVRemoteConfig>(chain, outside.remoteConfig);
    // Connected while the step is still asleep, so that settings announced as soon as it wakes
    // reach the wheel screen.
    remoteConfig.OnWheelSettings.Connect(remoteConfig, PushWinScreen::UpdateRemoteSettings);
    AddStep<FacebookHandler>(chain, outside.facebook);
    AddStep<DeepLinkManager>(chain);
    // The adverts manager is found or created now, as an argument, and not when the consent step
    // has its turn. It therefore exists from the start of the scene.
    AddStep<ConsentManager>(chain, outside.consent, TheAdsManager(outside.adverts));
}

} // namespace

void BuildIntro(OutsideServices& outside) {
    DefineFlow();
    AddServices();
    AddService<HandleAppleSignIn>(outside.apple);
    AddShop(outside.store);
    AddDeviceServices(outside);
    if (engine::Application::IsDeveloper())
        AddService<DebugWindow>();
    SceneObject& canvas = engine::Scene::Create("Canvas");

    // Built before the opening chain, whose last step needs a reference to this initialiser. The
    // `false` sets it apart from the opening one: it waits for the sequencer instead of starting
    // by itself.
    SceneObject& waiting = engine::Scene::Create("WaitingSteps");
    auto& waitingChain = waiting.Add<DataInitialiser>(false);
    AddWaitingSteps(waiting, outside);

    SceneObject& opening = engine::Scene::Create("OpeningSteps");
    opening.Add<DataInitialiser>();
    AddOpeningSteps(opening, canvas, outside);
    // Online play is initialised only when the waiting steps are through. `Instance` is read at
    // that moment, and `AddServices` has created the manager by then.
    waitingChain.OnInitialisationComplete.Connect(waiting, [] { MultiplayerManager::Instance->Init(); });
    // The argument is evaluated first: it appends the sequencer as the final opening step, after
    // the splash view, and the component on the waiting object then receives it.
    waiting.Add<CompleteBootstrap>(AddStep<DataInitialiserSequencer>(opening, waitingChain));
}

void BuildBootIntro() {
    // Added here and not in `BuildIntro`, so that building the intro again does not create a
    // second one.
    AddService<SceneReloader>();
}
