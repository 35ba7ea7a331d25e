#pragma once

#include "app/onboarding/OnboardingStepData.h"
#include "ui/choices/ItemUnit.h"
#include "ui/views/ViewBase.h"

class ItemUnitController;

/// The choice of the deck style, which is also a step of the first run.
class CardsScreen : public ViewBase {
public:
    CardsScreen();

    void EnterScreen() override;
    void LeaveScreen() override;

    void SetNewCards(const CatalogueEntry& entry);
    void SaveChanges();
    /// During the first run, sweeps the picker from its end to its start, to show that it scrolls.
    void SetScrollRectPosition();

protected:
    void SetupGameSegmentScopa() override;
    void SetupGameSegmentBriscola() override;
    void AwakeScreen() override;

private:
    bool HasChanges() const;
    void EndOnboarding();

    engine::Weak<ItemUnitController> itemUnitController_;
    OnboardingStepData step_{.stepName = "Cards", .stepIndex = "20", .stepId = "cards"};
    OnboardingStepData endStep_{.stepName = "End", .stepIndex = "99", .stepId = "end"};
    std::optional<CardsType> selectedCards_;
    /// The first run has shown its own deck once; a step back to this view keeps what the player chose since.
    bool onboardingCardsShown_ = false;
    engine::Action onNextStepOnboarding_;
};
