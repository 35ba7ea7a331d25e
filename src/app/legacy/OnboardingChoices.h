#pragma once

#include "app/onboarding/OnboardingSection.h"
#include "ui/choices/ItemUnitController.h"

// Onboarding pages for the choices that the first run now asks for in the deck and rules views.

/// Picks the deck style, without saving it. Its panel holds an ItemUnitGrid "decks".
class OnboardingCardSelection : public OnboardingSection {
public:
    using OnboardingSection::OnboardingSection;

    void Show() override;
    static void ChangeCards(const CardsType& deck);

protected:
    void Awake() override;
    std::string Answer() const override;

private:
    engine::Weak<ItemUnitController> decks_;
};

/// Picks the rule variant and the match length. Its panel holds the ItemUnitGrids "rules" and "lengths".
class OnboardingRulesSelection : public OnboardingSection {
public:
    using OnboardingSection::OnboardingSection;

    void Show() override;
    static void ChangePoints(const PointsType& length);
    static void ChangeGameType(const GameType& rules);

    engine::Signal<> OnShowSection;

protected:
    void Awake() override;
    std::string Answer() const override;

private:
    engine::Weak<ItemUnitController> pointsItemUnitController_;
    engine::Weak<ItemUnitController> gameItemUnitController_;
};

/// Shows the current rules, which at its first showing are the default ones. Its panel holds the labels "rulePoints"
/// and "ruleStyle", the picture "rulePointsImage" and the row "ruleStyleIcons".
class OnboardingRulesPreview : public OnboardingSection {
public:
    using OnboardingSection::OnboardingSection;

    void Show() override;
    void SetUpRulesPreview();

    engine::Signal<> OnShowSection;

private:
    bool init_ = true;
};

/// A deck in a fixed order, for a scripted first match.
struct DeckData {
    std::vector<std::string> deck;
};
