/*
 * Lets the player choose a point target and a rule variant from two pickers, and stores both on
 * one confirmation. Each picker reports to its own Change method, which holds the pick and calls
 * OnChoice to update the confirm button and the question on Back. SaveChanges stores what differs,
 * closes the first run if it is going, and then announces and saves the new rules.
 */
#include "screens/profile/GameStyleScreen.h"

#include "engine/core/Text.h"
#include "engine/views/Flow.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/events/SaveEvents.h"
#include "foundation/events/ScreenEvents.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "screens/profile/SaveQuestion.h"
#include "ui/choices/ItemUnitController.h"

namespace {

constexpr const char* kPointsOnboarding = UserGlobals::DEFAULT_POINTSTYPE;
constexpr const char* kRulesOnboarding = UserGlobals::DEFAULT_GAMETYPE;

bool IsOnboarding() {
    return GlobalsManager::Settings().OnboardingData.IsOnboarding();
}

// Gives a copy of the entry when it is of the wanted kind, and nothing otherwise, so that a wrong
// kind clears the selection.
template <class Entry>
std::optional<Entry> As(const CatalogueEntry& entry) {
    const Entry* found = std::get_if<Entry>(&entry);
    return found ? std::optional(*found) : std::nullopt;
}

} // namespace

GameStyleScreen::GameStyleScreen()
    : ViewBase("screens/profile/GameStyleScreen.qml", {.ShowBack = true, .ShowBackground = true}) {}

void GameStyleScreen::AwakeScreen() {
    pointsItemUnitController_ = Add<ItemUnitController>(ItemType::Points, Find("lengths"));
    gameItemUnitController_ = Add<ItemUnitController>(ItemType::Game, Find("variants"));
    pointsItemUnitController_->OnItemUnitSelected.Connect(*this, [this](auto& entry) { ChangePoints(entry); });
    gameItemUnitController_->OnItemUnitSelected.Connect(*this, [this](auto& entry) { ChangeGameType(entry); });
    OnClick("confirm", [this] { SaveChanges(); });
}

void GameStyleScreen::EnterScreen() {
    ViewBase::EnterScreen();
    Root().Set("onboarding", IsOnboarding());
    // The defaults are stored before the pickers are given their initial units below.
    if (IsOnboarding()) {
        GlobalsManager::Globals().SetPointsType(kPointsOnboarding);
        GlobalsManager::Globals().SetGameType(kRulesOnboarding);
    }
    step_.StartStep();
    pointsItemUnitController_->SetInitialItemUnit();
    gameItemUnitController_->SetInitialItemUnit();
}

void GameStyleScreen::LeaveScreen() {
    TopBar::Instance()->SetupBack(false);
}

// Without a selection there is no difference, so SaveChanges may dereference selectedPoints_ once
// this holds. RulesDiffer keeps the same rule for selectedGameType_.
bool GameStyleScreen::PointsDiffer() const {
    return selectedPoints_ && selectedPoints_->serverName != GlobalsManager::Globals().GetPointsType();
}

bool GameStyleScreen::RulesDiffer() const {
    return selectedGameType_ && selectedGameType_->serverName != GlobalsManager::Globals().GetGameType();
}

void GameStyleScreen::ChangePoints(const CatalogueEntry& entry) {
    selectedPoints_ = As<PointsType>(entry);
    OnChoice();
}

void GameStyleScreen::ChangeGameType(const CatalogueEntry& entry) {
    selectedGameType_ = As<GameType>(entry);
    // The description's text key is built from the variant's own: a key "Rules_A" would look up
    // "Rules_A_Description". Without a variant the key is empty.
    Find<engine::Label>("description")
        .SetKey(selectedGameType_ ? selectedGameType_->localizationKey + "_Description" : "");
    OnChoice();
}

void GameStyleScreen::OnChoice() {
    const bool hasChanges = PointsDiffer() || RulesDiffer();
    // In the first run the stored defaults may be kept, which is no difference, so the button must
    // work all the same. Otherwise one differing picker is enough to enable it.
    Find<engine::Button>("confirm").SetInteractable(hasChanges || IsOnboarding());
    if (!IsOnboarding())
        AskToSaveOnBack(hasChanges, Guard([this] { SaveChanges(); }));
}

void GameStyleScreen::SaveChanges() {
    UserGlobals& choices = GlobalsManager::Globals();
    // Taken before the setters run, because the picks are compared with the stored values, which
    // the setters replace.
    const bool hasChanges = PointsDiffer() || RulesDiffer();
    if (PointsDiffer())
        choices.SetPointsType(*selectedPoints_);
    if (RulesDiffer())
        choices.SetGameType(*selectedGameType_);

    // Follows the setters, since EndOnboarding reports the stored rules and points as the step's
    // result.
    if (IsOnboarding())
        EndOnboarding();
    if (!hasChanges)
        return;

    // The target is read from the name of the points type: "21" gives 21, and a name that is not a
    // number gives 0.
    const int pointTarget = engine::Text::ToInt(choices.PointsType().name).value_or(0);
    EventSystem::Raise(&IAnalyticsCallbacks::OnRulesChanged, choices.GetGameType(), pointTarget);
    EventSystem::Raise(&ISaveRulesRequest::SaveRules);
    engine::Flow::Send("UI", "HomePage");
}

void GameStyleScreen::EndOnboarding() {
    const UserGlobals& choices = GlobalsManager::Globals();
    step_.EndStep(choices.GetGameType() + " / " + choices.PointsType().name);
    endStep_.CompleteStep();
    CLog::Log("Onboarding", "Ending Onboarding...");
    // The flow moves at once, and the home page must not find the first run still going.
    GlobalsManager::Settings().OnboardingData.SetIsOnboarding(false);
    engine::Flow::Send("Onboarding", "Complete");
    EventSystem::Raise(&IEndOnBoarding::OnEndOnboarding);
}
