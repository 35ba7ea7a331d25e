/*
 * Declares the view that holds one pending pick for each of its two pickers until SaveChanges
 * compares them with the player's stored choices.
 */
#pragma once

#include "app/onboarding/OnboardingStepData.h"
#include "ui/choices/ItemUnit.h"
#include "ui/views/ViewBase.h"

class ItemUnitController;

/// The choice of Scopa's rule variant and point target, which is also the last step of its first run.
class GameStyleScreen : public ViewBase {
public:
    GameStyleScreen();

    void EnterScreen() override;
    void LeaveScreen() override;

    void ChangePoints(const CatalogueEntry& entry);
    void ChangeGameType(const CatalogueEntry& entry);
    void SaveChanges();

protected:
    void AwakeScreen() override;

private:
    bool PointsDiffer() const;
    bool RulesDiffer() const;
    void OnChoice();
    void EndOnboarding();

    engine::Weak<ItemUnitController> pointsItemUnitController_;
    engine::Weak<ItemUnitController> gameItemUnitController_;
    OnboardingStepData step_{.stepName = "GameStyle", .stepIndex = "21", .stepId = "game_style"};
    OnboardingStepData endStep_{.stepName = "End", .stepIndex = "99", .stepId = "end"};
    // Empty before the first pick, and again if a picker reports an entry of another kind; both
    // cases count as no difference from the stored choice.
    std::optional<PointsType> selectedPoints_;
    std::optional<GameType> selectedGameType_;
};
