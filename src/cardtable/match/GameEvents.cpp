/*
 * Delivers match events to the subscribed handlers and builds the payloads that two of them carry.
 * The raise helpers pack their arguments into a `DataMap` and go through `Invoke`, which calls the
 * handlers synchronously, in the order they subscribed, with the owner as sender. Handlers are
 * held as raw pointers that this code does not own.
 */
#include "cardtable/match/GameEvents.h"

#include <algorithm>
#include <array>

std::string_view GameEventDescription(EGameEventType type) {
    static constexpr std::array<std::string_view, 11> kDescriptions{"GameOver ScoreData",
                                                                    "GameOver SaveGame",
                                                                    "GameOver LevelUp",
                                                                    "GameOver NewHand",
                                                                    "GameOver Player Wins",
                                                                    "GameOver Player Loses",
                                                                    "GameOver Players Tie",
                                                                    "GameOver Player Continue",
                                                                    "Relevant Action",
                                                                    "Play Audio",
                                                                    "Debug Info"};
    // The descriptions are indexed by enum value, so their order must match `EGameEventType`.
    // `PlaySound` is 9 and gives "Play Audio"; `Last` is 11, equal to the array size, and gives
    // "Unknown".
    const auto id = static_cast<size_t>(type);
    return id < kDescriptions.size() ? kDescriptions[id] : "Unknown";
}

void GameEvents::Subscribe(IGameEventHandler& handler) {
    handlers_.push_back(&handler);
}

void GameEvents::Unsubscribe(IGameEventHandler& handler) {
    // Removes one entry at most, so a handler subscribed twice stays subscribed once. An unknown
    // handler is ignored.
    const auto found = std::find(handlers_.begin(), handlers_.end(), &handler);
    if (found != handlers_.end())
        handlers_.erase(found);
}

void GameEvents::Invoke(EGameEventType type, std::string subId, std::any data) const {
    const GameEventArgs args{type, std::move(subId), std::move(data)};
    // Iterating over a copy lets a handler subscribe or unsubscribe inside `OnGameEvent` without
    // invalidating this loop. One that is removed midway is still called in this round.
    const std::vector<IGameEventHandler*> handlers = handlers_;
    for (IGameEventHandler* handler : handlers)
        handler->OnGameEvent(owner_, args);
}

void GameEvents::RaisePlaySound(AUDIOEFFECTS sound, float delay) const {
    Invoke(EGameEventType::PlaySound, {}, GameEventsHelper::PlaySoundData(sound, delay));
}

void GameEvents::RaiseRelevantAction(Animations reaction, bool isScopa) const {
    Invoke(EGameEventType::RelevantAction, {}, GameEventsHelper::RelevantActionData(reaction, isScopa));
}

// The sound is stored as an `int` because `std::any_cast` needs the exact type: `PlayEventSound`
// reads "AUDIO" as `int` and "DELAY" as `float`.
DataMap GameEventsHelper::PlaySoundData(AUDIOEFFECTS sound, float delay) {
    return {{"AUDIO", static_cast<int>(sound)}, {"DELAY", delay}};
}

DataMap GameEventsHelper::RelevantActionData(Animations reaction, bool isScopa) {
    return {{"ACTION", static_cast<int>(reaction)}, {"ISSCOPA", isScopa}};
}
