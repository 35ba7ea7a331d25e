#pragma once

#include "cardtable/match/GameManagerBridge.h"
#include "engine/core/Owner.h"
#include "ui/match/MatchSaver.h"

enum class EEndMatchContinueWith;

namespace scopa {

/// Turns a Scopa table's events into sounds, exclamations, the saved result and the way to the end-of-hand summary. It
/// outlives the tables, and so carries the match's counters from one hand to the next.
class GameManagerBridgeScopa : public GameManagerBridge, public engine::Owner {
public:
    void Initialize() override;
    void StartGame(GameManagerStartGameParameters* parameters) override;
    void OnGameEvent(IGameManager* sender, const GameEventArgs& args) override;

private:
    void KeepCounters(const DataMap& record);
    void SaveMatch(const DataMap& record);
    void PrepareSummary(EEndMatchContinueWith next) const;
    void Exclaim(const DataMap& action);
    void endMatchHandler() const;

    MatchSaver saver_;
    int totalGamePlayed_ = 0;
    int numRoundsPlayed_ = 0;
    int consecutiveGame_ = 0;
    bool gameOver_ = false;
    bool gameSaved_ = false;
};

} // namespace scopa
