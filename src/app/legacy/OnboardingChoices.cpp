/*
 * Implements three onboarding pages: a deck picker, a picker for rules and match length, and a
 * preview of the current rules. All of them share the player's UserGlobals: a tap in a picker
 * writes the choice there, and Answer and the preview read it back. The pickers are created in
 * Awake and used without a check in Show, so Awake has to come first.
 */
#include "app/legacy/OnboardingChoices.h"

#include "engine/scene/SceneObject.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/events/EventSystem.h"
#include "foundation/player/GlobalsManager.h"

namespace {

// Entry is deduced from the handler, so passing &ChangeCards makes it CardsType. It must be the
// kind of entry that a picker of the given ItemType delivers, since std::get throws
// std::bad_variant_access on a mismatch.
template <class Entry>
ItemUnitController& AddPicker(ItemComponent& page, ItemType type, std::string_view grid, void (*choose)(const Entry&)) {
    auto& picker = page.Object().Add<ItemUnitController>(type, page.Find(grid));
    picker.OnItemUnitSelected.Connect(page, [choose](const CatalogueEntry& entry) { choose(std::get<Entry>(entry)); });
    return picker;
}

} // namespace

void OnboardingCardSelection::Awake() {
    decks_ = AddPicker(*this, ItemType::Cards, "decks", &ChangeCards);
}

void OnboardingCardSelection::Show() {
    OnboardingSection::Show();
    decks_->SetItemUnitAsSelected(GlobalsManager::Globals().CardsType());
}

void OnboardingCardSelection::ChangeCards(const CardsType& deck) {
    // Stored before the event is raised, so that a listener that reads the globals finds the new
    // deck.
    GlobalsManager::Globals().SetCardsType(deck);
    EventSystem::Raise(&IAnalyticsCallbacks::OnCardsChanged, deck.name);
}

std::string OnboardingCardSelection::Answer() const {
    return GlobalsManager::Globals().GetCardsType();
}

void OnboardingRulesSelection::Awake() {
    pointsItemUnitController_ = AddPicker(*this, ItemType::Points, "lengths", &ChangePoints);
    gameItemUnitController_ = AddPicker(*this, ItemType::Game, "rules", &ChangeGameType);
}

void OnboardingRulesSelection::Show() {
    OnboardingSection::Show();
    pointsItemUnitController_->SetInitialItemUnit();
    gameItemUnitController_->SetInitialItemUnit();
    // Emitted last, so that listeners find both pickers with their initial selection made.
    OnShowSection.Emit();
}

void OnboardingRulesSelection::ChangePoints(const PointsType& length) {
    GlobalsManager::Globals().SetPointsType(length);
}

void OnboardingRulesSelection::ChangeGameType(const GameType& rules) {
    GlobalsManager::Globals().SetGameType(rules);
}

std::string OnboardingRulesSelection::Answer() const {
    const UserGlobals& choices = GlobalsManager::Globals();
    // Joins the two names, so rules "A" with length "B" give "A / B".
    return choices.GetGameType() + " / " + choices.PointsType().name;
}

void OnboardingRulesPreview::Show() {
    OnboardingSection::Show();
    SetUpRulesPreview();
    OnShowSection.Emit();
}

void OnboardingRulesPreview::SetUpRulesPreview() {
    UserGlobals& choices = GlobalsManager::Globals();
    // True only on the first call, which overwrites any earlier choice with the defaults; later
    // calls show what the player has chosen since. It has to precede the reads below, or the first
    // preview would show the old choice.
    if (std::exchange(init_, false)) {
        choices.SetPointsType(UserGlobals::DEFAULT_POINTSTYPE);
        choices.SetGameType(UserGlobals::DEFAULT_GAMETYPE);
    }
    Find<engine::Label>("rulePoints").SetText(choices.PointsType().name);
    Find<engine::Label>("ruleStyle").SetText(choices.GameType().name);
    Find<engine::Image>("rulePointsImage").SetPicture(choices.PointsType().image);

    const engine::Item icons = Find("ruleStyleIcons");
    // The row is filled anew on each showing; without this the icons of the previous rules would
    // remain beside the new ones.
    for (const engine::Item& icon : icons.Children())
        icon.Destroy();
    for (const engine::Picture& picture : choices.GameType().images)
        icons.Create("engine/Kit/Picture.qml", {{"name", picture}});
}
