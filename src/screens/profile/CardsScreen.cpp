/*
 * Lets the player pick a deck style and stores it on confirmation, both as an ordinary choice and
 * as a step of the first run. AwakeScreen connects the picker's OnItemUnitSelected to the preview
 * and to SetNewCards, which holds the pick in selectedCards_ without storing it. SaveChanges moves
 * a differing pick into the player's globals, then runs the game's next first-run step or, outside
 * the first run, goes to the home page.
 */
#include "screens/profile/CardsScreen.h"

#include "engine/views/Flow.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/events/SaveEvents.h"
#include "foundation/events/ScreenEvents.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "screens/profile/SaveQuestion.h"
#include "ui/choices/CardPreview.h"
#include "ui/choices/ItemUnitController.h"

namespace {

constexpr const char* kOnboardingCards = UserGlobals::DEFAULT_CARDSTYPE;
constexpr float kSweepSeconds = 0.2F;

// Returns a reference, so that SetIsOnboarding in EndOnboarding changes the shared settings and
// not a copy.
OnboardingData& Onboarding() {
    return GlobalsManager::Settings().OnboardingData;
}

} // namespace

CardsScreen::CardsScreen() : ViewBase("screens/profile/CardsScreen.qml", {.ShowBack = true, .ShowBackground = true}) {}

// Scopa still has its rules to choose in the first run, while Briscola ends the first run here.
// SaveChanges relies on one of these two setups having filled the action.
void CardsScreen::SetupGameSegmentScopa() {
    onNextStepOnboarding_ = [] { engine::Flow::Send("UI", "GameStyleOnboarding"); };
}

void CardsScreen::SetupGameSegmentBriscola() {
    onNextStepOnboarding_ = [this] { EndOnboarding(); };
}

void CardsScreen::AwakeScreen() {
    auto& preview = Add<CardPreview>(Find("preview"));
    itemUnitController_ = Add<ItemUnitController>(ItemType::Cards, Find("decks"));
    itemUnitController_->OnItemUnitSelected.Connect(preview, [&preview](auto& deck) { preview.SetCardPreview(deck); });
    itemUnitController_->OnItemUnitSelected.Connect(*this, [this](auto& deck) { SetNewCards(deck); });
    OnClick("confirm", [this] { SaveChanges(); });
}

void CardsScreen::EnterScreen() {
    ViewBase::EnterScreen();
    Root().Set("onboarding", Onboarding().IsOnboarding());
    if (Onboarding().IsOnboarding()) {
        GlobalsManager::Globals().SetCardsType(kOnboardingCards);
        TopBar::Instance()->SetupBack(false);
    } else {
        TopBar::Instance()->SetDynamic(false);
    }
    step_.StartStep();
    itemUnitController_->SetInitialItemUnit();
    SetScrollRectPosition();
}

void CardsScreen::LeaveScreen() {
    TopBar::Instance()->SetDynamic(true);
    TopBar::Instance()->SetupBack(false);
    // Reports the stored deck, not selectedCards_, so a pick that was never saved does not appear
    // as the step's result.
    step_.EndStep(GlobalsManager::Globals().CardsType().name);
}

// An empty selection counts as no change, which is what lets SaveChanges dereference
// selectedCards_ after this check.
bool CardsScreen::HasChanges() const {
    return selectedCards_ && selectedCards_->serverName != GlobalsManager::Globals().GetCardsType();
}

void CardsScreen::SetNewCards(const CatalogueEntry& entry) {
    if (const auto* deck = std::get_if<CardsType>(&entry)) {
        selectedCards_ = *deck;
        Root().Set("deckKey", deck->localizationKey);
    } else {
        // Dropping the previous pick keeps SaveChanges from storing a deck that is no longer the
        // one selected.
        selectedCards_.reset();
        CLog::Log("Could not convert " + ServerNameOf(entry) + " to CardsType!");
    }
    if (!Onboarding().IsOnboarding())
        AskToSaveOnBack(HasChanges(), Guard([this] { SaveChanges(); }));
}

void CardsScreen::SaveChanges() {
    // Confirming the deck already stored raises neither event, yet the view is still left by one
    // of the two ways below.
    if (HasChanges()) {
        GlobalsManager::Globals().SetCardsType(*selectedCards_);
        EventSystem::Raise(&IAnalyticsCallbacks::OnCardsChanged, selectedCards_->name);
        EventSystem::Raise(&ISaveDeckRequest::SaveDeck);
    }
    TopBar::Instance()->SetupBack(false);
    if (Onboarding().IsOnboarding())
        onNextStepOnboarding_();
    else
        engine::Flow::Send("UI", "HomePage");
}

void CardsScreen::EndOnboarding() {
    endStep_.CompleteStep();
    CLog::Log("Onboarding", "Ending Onboarding...");
    TopBar::Instance()->SetDynamic(true);
    // Cleared before the flow moves, so that the home page does not find the first run still
    // going.
    Onboarding().SetIsOnboarding(false);
    engine::Flow::Send("UI", "HomePage");
    EventSystem::Raise(&IEndOnBoarding::OnEndOnboarding);
}

void CardsScreen::SetScrollRectPosition() {
    if (!Onboarding().IsOnboarding())
        return;
    // Progress runs from 0 to 1, so the offset falls from the full reach to 0: with a reach of
    // 600, a progress of 0.25 scrolls to 450. The reach is read again at each step.
    Tween({.duration = kSweepSeconds}, [area = Find("scrollRect")](float progress) {
        area.Call("scrollTo", {area.Get("reach").AsFloat() * (1 - progress)});
    });
}
