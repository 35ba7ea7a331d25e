/*
 * Deals a prepared hand, lets the player choose one card and plays out its capture. `Awake`
 * creates the cards once, and each `Show` sends the same ones from the dealer to their places. A
 * tap starts `ChooseCard`, a routine that stacks the cards, praises the move and sends the stack
 * to the pile, with a signal near the start and another at the end. `Hide` stops it at whatever
 * point it has reached and resets the cards for the next showing.
 */
#include "app/onboarding/OnboardingScriptedPlay.h"

#include "cardtable/audio/AudioManager.h"
#include "cardtable/audio/AudioManagerHelper.h"
#include "engine/core/Routine.h"
#include "engine/views/Controls.h"
#include "engine/views/KeyChoice.h"

namespace {

constexpr float kCardsAnimationTime = 0.5F;
constexpr float kTableCardDelayTime = 0.1F;
/// From the last card's joining the stack until the stack leaves: long enough to see what was taken.
constexpr float kHandDelay = 1.3F;
/// Of the stack from its base card, as a share of that card's size.
constexpr float kOffsetPercentage = 0.2F;

// Gives the name of a numbered place in the panel: "card" and 2 make "card2".
std::string Numbered(const char* name, std::size_t index) {
    return name + std::to_string(index);
}

} // namespace

OnboardingScriptedPlay::OnboardingScriptedPlay(engine::Item panel, Design design, HandScript script)
    : OnboardingSection(std::move(panel), std::move(design)), script_(std::move(script)) {}

void OnboardingScriptedPlay::Awake() {
    Root().Set("trump", script_.trump);
    Root().Set("tableCount", static_cast<int>(script_.table.size()));
    for (const std::string& name : script_.table)
        AddCard(name);
    for (std::size_t index = 0; index < script_.moves.size(); ++index) {
        AddCard(script_.moves[index].playerCard);
        Find<engine::Button>(Numbered("card", index)).OnClick(*this, [this, index] {
            StartRoutine(ChooseCard(script_.moves[index]));
        });
    }
    // The digits and the arrows choose a card here as they do in a match.
    engine::Input::OnKey(*this, engine::Layer::Views, [this](engine::Key key) {
        std::vector<engine::Item> hand;
        for (std::size_t index = 0; index < script_.moves.size(); ++index)
            hand.push_back(Find(Numbered("card", index)));
        return engine::ChooseByKey(hand, key);
    });
}

// The name is the key in `cards_`, by which the deal and the capture find the card, so a script
// must not use a card twice.
void OnboardingScriptedPlay::AddCard(const std::string& name) {
    const auto added =
        cards_.try_emplace(name, Find("cards").Create("app/onboarding/ScriptedCard.qml"), kCardsAnimationTime);
    added.first->second.SetVisuals(engine::Picture::Load("cards/" + name), engine::Picture::Load("cards/back"));
}

void OnboardingScriptedPlay::Show() {
    OnboardingSection::Show();
    // `Answer` reports this name when the page is left, so a choice from an earlier showing must
    // not remain.
    chosenCardName_.clear();
    SetButtonsInteractable(true);

    // Both loops share this delay, so the hand follows the table without a gap. With three table
    // cards they start at 0, 0.1 and 0.2 seconds, and the hand at 0.3, 0.4 and 0.5.
    float delay = 0;
    const auto deal = [&](const std::string& name, const std::string& placeholder) {
        cards_.at(name).SetUp(Find("dealer").Position(), Find(placeholder), delay);
        delay += kTableCardDelayTime;
    };
    for (std::size_t index = 0; index < script_.table.size(); ++index)
        deal(script_.table[index], Numbered("table", index));
    for (std::size_t index = 0; index < script_.moves.size(); ++index)
        deal(script_.moves[index].playerCard, Numbered("card", index));
    AudioManager::Play("CardSwiping");
}

void OnboardingScriptedPlay::Hide() {
    OnboardingSection::Hide();
    // A capture still under way would otherwise go on moving cards after the page has gone.
    StopAllRoutines();
    Find<engine::Animator>("wow").Rewind();
    for (auto& [name, card] : cards_)
        card.ResetStatus();
}

void OnboardingScriptedPlay::SetButtonsInteractable(bool interactable) const {
    Root().Set("choosing", interactable);
}

// The move is taken by value because the routine goes on after its caller has returned, and the
// copy lives in the routine itself.
engine::Routine OnboardingScriptedPlay::ChooseCard(HandScript::ScriptedMove move) {
    chosenCardName_ = move.playerCard;
    // Before the first wait, so that a second tap cannot start another capture in the same deal.
    SetButtonsInteractable(false);
    onCardPlayed.Emit(move);
    AudioManager::Play("CardMove");

    const engine::Item base = cards_.at(move.cardsToCollect.front()).Item();
    engine::Vec2 stack = base.Position();
    std::vector<std::string> joining(move.cardsToCollect.begin() + 1, move.cardsToCollect.end());
    joining.push_back(move.playerCard);
    for (const std::string& name : joining) {
        // Each card lies a fifth of the base's width and a tenth of its height beyond the one
        // before. On a base of 100 by 160 the steps are 20 and 16, so the third card joining lies
        // 60 and 48 from the base.
        stack = stack + engine::Vec2{base.Size().x, base.Size().y / 2} * kOffsetPercentage;
        cards_.at(name).MoveTo(stack, base.Size());
        co_await engine::Seconds(kTableCardDelayTime);
    }
    Praise(move);
    co_await engine::Seconds(kHandDelay);

    AudioManager::Play("CardFlip");
    const engine::Item pile = Find("pile");
    for (const std::string& name : move.cardsToCollect)
        cards_.at(name).MoveOffTable(pile);
    // Only the played card carries the callback, so the signal is sent once however many cards
    // were taken.
    cards_.at(move.playerCard).MoveOffTable(pile, [this] { onCardsCollected.Emit(); });
}

void OnboardingScriptedPlay::Praise(const HandScript::ScriptedMove& move) const {
    // Clearing the table counts only without trumps. The ten takes 3 of 3 cards and is a scopa,
    // the three takes 1 of 3 and is not; with trumps every move takes 1 of 1 and gets the ordinary
    // praise.
    const bool isScopa = script_.trump.empty() && move.cardsToCollect.size() == script_.table.size();
    Root().Set("praiseKey", isScopa ? "Exclamation_Scopa" : "Onboarding_Praise");
    Find<engine::Animator>("wow").Play();
    AudioManager::Play(isScopa ? AudioManagerHelper::ScopaPlayer : "Exclamation");
}
