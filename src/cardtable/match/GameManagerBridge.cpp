/*
 * Gives the concrete bridges two helpers, one that logs an event and one that plays the sound it
 * names.
 */
#include "cardtable/match/GameManagerBridge.h"

#include "cardtable/audio/AudioManager.h"
#include "foundation/log/CLog.h"

#include <fmt/format.h>

void GameManagerBridge::LogEvent(const GameEventArgs& args) {
    CLog::Log("Game", fmt::format("Game Event Received: {} (TypeId {}, SubId: '{}')", GameEventDescription(args.TypeId),
                                  static_cast<int>(args.TypeId), args.SubId));
}

void GameManagerBridge::PlayEventSound(const GameEventArgs& args) {
    const DataMap* values = args.Values();
    if (!values)
        return;
    // A missing "AUDIO" reads as 0 and is looked up like any other id, while a missing "DELAY"
    // becomes 0 seconds.
    const auto sound = static_cast<AUDIOEFFECTS>(DataTransferBase::extractTypedValue<int>(*values, "AUDIO"));
    // A sound without a name is skipped silently.
    if (const std::string_view name = CardSoundName(sound); !name.empty())
        AudioManager::Play(name, DataTransferBase::extractTypedValue<float>(*values, "DELAY"));
}
