#pragma once

#include "cardtable/audio/CardSound.h"
#include "cardtable/match/DataTransfer.h"
#include "cardtable/match/Reactions.h"

#include <any>
#include <string>
#include <string_view>
#include <vector>

class IGameManager;

enum class EGameEventType {
    GameOver_ScoreData, ///< Scopa: a `std::shared_ptr<ScoreData>`. Briscola: a `DataMap`.
    GameOver_SaveGame,
    GameOver_LevelUp,
    GameOver_NewHand,
    GameOver_PlayerWin,
    GameOver_PlayerLost,
    GameOver_PlayerTie,
    GameOver_PlayerNewHand,
    RelevantAction, ///< `GameEventsHelper::RelevantActionData`
    PlaySound,      ///< `GameEventsHelper::PlaySoundData`
    DebugData,
    Last,
};

/// The event's name in the log.
std::string_view GameEventDescription(EGameEventType type);

struct GameEventArgs {
    EGameEventType TypeId = EGameEventType::DebugData;
    std::string SubId;
    std::any Data;

    /// The data as named values, or null when it is absent or something else.
    const DataMap* Values() const { return std::any_cast<DataMap>(&Data); }
};

using IGameEventArgs = GameEventArgs;

class IGameEventHandler {
public:
    virtual ~IGameEventHandler() = default;

    virtual void OnGameEvent(IGameManager* sender, const GameEventArgs& args) = 0;
};

/// The one way out of a match controller: everything the app must learn about a match is raised here.
class GameEvents {
public:
    explicit GameEvents(IGameManager* owner) : owner_(owner) {}

    /// The handler must unsubscribe before it is destroyed. Changes made during an event apply from the next one.
    void Subscribe(IGameEventHandler& handler);
    void Unsubscribe(IGameEventHandler& handler);

    void Invoke(EGameEventType type, std::string subId = {}, std::any data = {}) const;

    void RaisePlaySound(AUDIOEFFECTS sound, float delay) const;
    void RaiseRelevantAction(Animations reaction, bool isScopa) const;

private:
    IGameManager* owner_;
    std::vector<IGameEventHandler*> handlers_;
};

namespace GameEventsHelper {

/// "AUDIO" (int) and "DELAY" (float seconds).
DataMap PlaySoundData(AUDIOEFFECTS sound, float delay);
/// "ACTION" (int) and "ISSCOPA" (bool).
DataMap RelevantActionData(Animations reaction, bool isScopa);

} // namespace GameEventsHelper
