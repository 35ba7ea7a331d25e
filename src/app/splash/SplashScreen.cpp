/*
 * Leads the player from the start of the app to the first real screen. Each loaded view moves the
 * bar, the end of initialisation triggers the login request, and the first login answer starts the
 * last stretch of the bar. Only when the bar is full is the next screen chosen, from the debug
 * switches, the stored account, the connection and traces of the previous version.
 */
#include "app/splash/SplashScreen.h"

#include "app/onboarding/DefaultNicknamesGenerator.h"
#include "app/onboarding/OnboardingStepData.h"
#include "app/saves/SaveHandlerJSON.h"
#include "app/splash/PreviousVersion.h"
#include "app/startup/SceneLoaderAdditive.h"
#include "backend/contract/BackendManager.h"
#include "backend/contract/events/ProfileEvents.h"
#include "cardtable/tables/ConfigTables.h"
#include "engine/core/Random.h"
#include "engine/io/Preferences.h"
#include "engine/system/Localization.h"
#include "engine/views/Flow.h"
#include "foundation/Edition.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/log/CLog.h"
#include "foundation/player/CGlobals.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/scene/ServiceLocator.h"
#include "foundation/util/Helpers.h"
#include "foundation/util/OVUtils.h"
#include "ui/layout/NotchSafeAreaHandler.h"

namespace {

constexpr float kLoginDelay = 0.1F;
constexpr float kFinalStepDelay = 0.6F;

} // namespace

SplashScreen::SplashScreen() : Subscribed("app/splash/SplashScreen.qml", TopBarItemsVisibility()) {}

void SplashScreen::AwakeScreen() {
    // Noted here because the login is requested only later, in `InitialisationComplete`.
    // Afterwards the stored type could no longer tell an old account from one just made.
    hadAccount_ = !GlobalsManager::Settings().AuthType.empty();
    // The bar exists only from here on, and the later steps use it without a check, so this must
    // run before any view is reported.
    loadingBar_.emplace(Find("bar"));
    Find<engine::Label>("game").SetText(Edition::Current().Title());
    Root().Set("scopa", Edition::Current().IsScopa());
}

void SplashScreen::Start() {
    engine::Flow::Enter(kName);
}

void SplashScreen::EnterScreen() {
    ViewBase::EnterScreen();
    engine::Localization::SetCurrent(SaveHandlerJSON::LoadLanguage());
    ShowFlavour();
    GlobalsManager::Settings().isUserPlaying = false;
    // This scene outlasts a full reload, so the check prevents a second copy when the splash
    // screen is entered again.
    if (!engine::Scene::IsLoaded(kBootIntroScene))
        SceneLoaderAdditive::Load(kBootIntroScene);
    engine::Scene::SetActive(kIntroScene);
}

void SplashScreen::ShowFlavour() const {
    const auto keys = engine::Localization::KeysContaining("Splash_Flavour");
    if (!keys.empty())
        Find<engine::Label>("flavour").SetKey(keys[engine::Random::Range(0, static_cast<int>(keys.size()))]);
}

void SplashScreen::SingleViewLoaded(int /*index*/, int totalViews) {
    // The step size must be known before the first step. With 7 views it is 1 / (7 + 3) = 0.1, so
    // the views bring the target to 0.7, the login to 0.8, and `Finish` does the rest.
    loadingBar_->ExpectViews(totalViews);
    loadingBar_->Step();
}

void SplashScreen::ViewsLoadingComplete(ViewBootstrap& bootstrap) {
    if (auto* safeArea = ServiceLocator().Get<NotchSafeAreaHandler>())
        safeArea->CheckSafeArea();
    ConfigTables::Initialize();
    bootstrap.Done();
}

void SplashScreen::InitialisationComplete() {
    Find<engine::Animator>("cards").Play();
    Invoke(kLoginDelay, [] { EventSystem::Raise(&IBackendLoginRequest::OnBackendLoginRequested); });
}

void SplashScreen::OnBackendLoginDataReceived(bool isOnline) {
    // Handled before the check for a repeated answer, so a later offline answer still marks the
    // backend as offline.
    if (!isOnline) {
        CLog::Log("TEST", "User is offline!");
        if (BackendManager* backend = BackendManager::Current())
            backend->SetOnline(false);
    }
    // Sets the flag and tests its old value in one go: the first answer sees false and goes on,
    // later ones see true and stop.
    if (std::exchange(hasLoginAnswered_, true))
        return;
    loadingBar_->Step();
    // The delay of 0.6 seconds is longer than the half second that a step takes to fill, so the
    // login's step can play out before `Finish` stops its routine.
    Invoke("LoadingBarFinalStep", kFinalStepDelay, [this] { loadingBar_->Finish([this] { ChooseNextScreen(); }); });
}

void SplashScreen::ChooseNextScreen() {
    const UserSettings& player = GlobalsManager::Settings();
    // The debug switches come first and so bypass the account and connection checks. Onboarding
    // wins when both are set.
    if (GlobalsManager::Debug().debugOnboarding)
        return StartOnboarding();
    if (GlobalsManager::Debug().debugTransition)
        return StartTransition();
    // Nobody has ever logged in here; the connection watch offers to try again.
    if (player.AuthType.empty())
        return;

    // The first run and the welcome both need the backend, so they wait for a start that has it.
    const bool isOnline = BackendManager::Current() && BackendManager::Current()->IsOnline();
    if (isOnline && IsNewPlayer())
        return StartOnboarding();
    // Only an online player of the old version whose `firstLogNewVersion` is not set gets past
    // this line; the others go home.
    if (!isOnline || !OVUtils::HasUserPlayedOldVersion() || player.LogData.firstLogNewVersion)
        return engine::Flow::Send("SplashScreen", "GoToHome");
    // Deleted here and not in `StartTransition`, so the debug route leaves the preference alone.
    engine::Preferences::Delete("Is_Logged");
    StartTransition();
}

/// The backend calls a player new only once, and that answer may have been lost in an earlier attempt of this run.
bool SplashScreen::IsNewPlayer() const {
    // `isNewPlayer` is enough by itself. `FIRST_TIME_LOGIN` counts only if no account was known
    // when the screen awoke and the old version was never played.
    return GlobalsManager::Globals().isNewPlayer ||
           (CGlobals::FIRST_TIME_LOGIN && !hadAccount_ && !OVUtils::HasUserPlayedOldVersion());
}

void SplashScreen::StartOnboarding() {
    CLog::Log("Onboarding", "Starting Onboarding...");
    loadingBar_->Hide();
    EventSystem::Raise(&IChangeNicknameRequest::OnGiveFirstNickname, DefaultNicknamesGenerator().GetRandomName());

    OnboardingData& onboarding = GlobalsManager::Settings().OnboardingData;
    onboarding.SetIsOnboarding(true);
    OnboardingStepData step{.stepName = "Splash", .stepId = "splash"};
    EventSystem::Raise(&IAnalyticsCallbacks::OnStartOnboarding, Helpers::GetCurrentTime(), onboarding.version,
                       onboarding.variant, step.stepId);
    step.CompleteStep();
    engine::Flow::Send("SplashScreen", "GoToTOS");
}

void SplashScreen::StartTransition() {
    if (GlobalsManager::Settings().LogData.isLoggedFacebook)
        GlobalsManager::Globals().SetProfileAvatar(UserGlobals::FACEBOOK_AVATARNAME);
    PreviousVersion::ConvertRules();
    // The cloud answers through callbacks, and the flow moves on without waiting for them.
    PreviousVersion::RefreshAchievements();
    engine::Flow::Send("SplashScreen", "GoToTransition");
}
