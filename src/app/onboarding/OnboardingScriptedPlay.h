#pragma once

#include "app/onboarding/HandScript.h"
#include "app/onboarding/OnboardingSection.h"
#include "app/onboarding/ScriptedCard.h"
#include "engine/core/Signal.h"

#include <map>

/// The page on which the player taps one card of a prepared hand and watches it take cards from the table.
class OnboardingScriptedPlay : public OnboardingSection {
public:
    /// `panel` is an OnboardingScriptedPlay.qml.
    OnboardingScriptedPlay(engine::Item panel, Design design, HandScript script);

    /// Deals the hand afresh.
    void Show() override;
    void Hide() override;

    /// The chosen card has been laid down, and then has left the table with what it took.
    engine::Signal<const HandScript::ScriptedMove&> onCardPlayed;
    engine::Signal<> onCardsCollected;

protected:
    void Awake() override;
    std::string Answer() const override { return chosenCardName_; }

private:
    void AddCard(const std::string& name);
    void SetButtonsInteractable(bool interactable) const;
    engine::Routine ChooseCard(HandScript::ScriptedMove move);
    void Praise(const HandScript::ScriptedMove& move) const;

    HandScript script_;
    std::map<std::string, ScriptedCard> cards_;
    std::string chosenCardName_;
};
