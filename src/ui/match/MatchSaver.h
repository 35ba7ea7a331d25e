#pragma once

#include "cardtable/match/DataTransfer.h"
#include "cardtable/score/ScoreData.h"
#include "engine/core/Owner.h"

#include <functional>
#include <memory>

struct LevelupData;

/// Saves a finished match of either game on the backend and fills `WinLoseViewModel` with what it earned.
class MatchSaver {
public:
    /// Gets the backend's answer, or null when the match was not saved.
    using Callback = std::function<void(std::shared_ptr<LevelupData>)>;

    /// `saveRecord` is the data of the event `GameOver_SaveGame`. Calls back exactly once, without a connection before
    /// it returns. A match that was not saved shows no rewards.
    void Save(const DataMap& saveRecord, const GameResultData& result, Callback onDone);
    /// Ignores the answer to a save that is still under way.
    void Abandon() { pending_.reset(); }

private:
    std::unique_ptr<engine::Owner> pending_;
};
