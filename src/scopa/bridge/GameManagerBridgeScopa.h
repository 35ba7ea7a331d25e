#pragma once

#include "engine/core/Owner.h"
#include "ui/match/SavingBridge.h"

enum class EEndMatchContinueWith;

namespace scopa {

/// Turns a Scopa table's events into sounds, exclamations, the saved result and the way to the end-of-hand summary. It
/// outlives the tables, and so carries the match's counters from one hand to the next.
class GameManagerBridgeScopa : public SavingBridge, public engine::Owner {
public:
    void Initialize() override;
    void StartGame(GameManagerStartGameParameters* parameters) override;
    void OnGameEvent(IGameManager* sender, const GameEventArgs& args) override;

private:
    void KeepCounters(const DataMap& record);
    void PrepareSummary(EEndMatchContinueWith next) const;
    void Exclaim(const DataMap& action);
    void LeaveTable() const override;

    int totalGamePlayed_ = 0;
    int numRoundsPlayed_ = 0;
    int consecutiveGame_ = 0;
    /// The running match's scope and settebelli, for its next hand.
    struct Tally {
        int scopeTaken = 0, scopeReceived = 0, settebelloHands = 0;
    } tally_;
};

} // namespace scopa
