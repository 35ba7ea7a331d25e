#pragma once

#include "cardrules/score/ScoreData.h"
#include "cardtable/match/GameEvents.h"
#include "cardtable/match/MatchTypes.h"

#include <memory>

struct LevelupData;

/// Turns one game's events into what the app does with them: sounds, the saved result, the result views.
class GameManagerBridge : public IGameEventHandler {
public:
    /// Called once, after construction.
    virtual void Initialize() = 0;
    /// Called before every match or hand, to forget the last one and to fill in the counters that outlive a table.
    /// `parameters` may be null.
    virtual void StartGame(GameManagerStartGameParameters* parameters) = 0;

    /// The last hand's score and the backend's answer to the last save; null until they arrive.
    std::shared_ptr<ScoreData> scoreData;
    std::shared_ptr<LevelupData> levelUpData;

protected:
    static void LogEvent(const GameEventArgs& args);
    /// Plays what a `PlaySound` event asks for.
    static void PlayEventSound(const GameEventArgs& args);
};
