#pragma once

#include "rewards/selector/RewardSelectorValues.h"
#include "ui/ItemComponent.h"

class RewardSelectorLabel;

/// The slot machine before a single-player match (RewardSelector.qml): a column of prizes that scrolls to the one a win
/// will pay, and then raises `IClientDataCallbacks::OnRewardSelectorEnd`. It runs on game time, so it pauses with the
/// match.
class RewardSelectorController : public ItemComponent {
public:
    /// Throws without a row or without a cycle.
    explicit RewardSelectorController(engine::Item root, RewardSelectorValues values = RewardSelectorValues::BuiltIn(),
                                      RewardSeletorSettings settings = {});

    /// Builds the column from the table's usual prize.
    void setSpinner(double baseAmount);
    /// Decodes the drums' pictures on threads of their own while the backend chooses the row, for the frame that shows
    /// them.
    void DecodeArtAhead();
    /// A row that the column lacks counts as row 0.
    void StartSpin(int row, double prize);
    /// Ends a running spin without raising anything, and removes the column.
    void ResetSpinner();

    double spinResult() const { return spinResult_; }
    float SpaceByIndex(int index) const { return rowDistance_ * static_cast<float>(index); }
    /// A row drawn by the rows' weights.
    int CalculateRandomIndex() const;

protected:
    void Awake() override;

private:
    int RowCount() const { return static_cast<int>(values_.rewardSelectorValueList.size()); }
    engine::Routine SpinCoroutine(int row);
    void Scroll(float distance);
    static void OnSelectorCompleted();

    RewardSelectorValues values_;
    RewardSeletorSettings settings_;
    engine::Weak<RewardSelectorLabel> original_;
    engine::Weak<RewardSelectorLabel> finalLabel_;
    std::vector<engine::Weak<RewardSelectorLabel>> labels_;
    engine::Animator animator_;
    float rowDistance_ = 0;
    float enterClipLength_ = 0;
    float selectedClipLength_ = 0;
    long rowsPassed_ = 0;
    double spinResult_ = 0;
};
