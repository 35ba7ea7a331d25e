/*
 * Connects the real-time channel to the static handler slots and supplies the fallback for
 * messages. `setupRTT` runs the wiring before each opening of the channel. Events are logged and
 * then passed on as JSON text, relay bytes being decoded first.
 */
#include "backend/braincloud/realtime/BraincloudManager.h"

#include "backend/contract/StoredLobby.h"
#include "backend/contract/events/SocialEvents.h"
#include "backend/requests/Secrets.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "platform/cloud/CloudClient.h"

#include <fmt/format.h>

namespace {

using Handler = BraincloudManager::Handler;

/// The handler is taken by value because it may change its own slot.
void Deliver(std::string_view heading, const std::string& text, Handler handler) {
    // Secrets are taken out of the log line alone; the handler gets the full text.
    CLog::Log("Braincloud", fmt::format("{}\n{}", heading, WithoutSecrets(text)));
    CallIfSet(handler, text);
}

// Holds the slot by reference, so a handler assigned after the wiring is used from the next event
// on. The slot must therefore be static, never a local or a temporary.
Handler Forwarding(const char* heading, const Handler& slot) {
    return [heading, &slot](const std::string& text) { Deliver(heading, text, slot); };
}

/// A field of a message from another player, who may have put anything there.
std::string TextOf(const BCGSData& data, std::string_view key) {
    // A list of objects under the key is dropped here instead of being read as a string.
    return data.GetObjectList(key) ? "" : data.GetString(key);
}

} // namespace

void BraincloudManager::setupRTTCallback() {
    using platform::EventKind;
    CLog::Log("Braincloud", "setupRTTCallback");
    platform::RealTimeChannel& channel = platform::Cloud().RealTime();

    const Handler onEvent = Forwarding("---------------- RTTEvent Callback ----------------", OnEventCallback);
    channel.SetHandler(EventKind::Event, onEvent);
    channel.SetHandler(EventKind::Presence, onEvent);
    channel.SetHandler(EventKind::Chat, Forwarding("Chat Callback:", OnChatCallback));
    channel.SetHandler(EventKind::Lobby, Forwarding("LobbyCallback:", OnLobbyCallback));
    channel.SetHandler(EventKind::RelaySystem, Forwarding("relaySystemCallback:", OnRelaySystemCallback));
    channel.SetHandler(EventKind::AsyncMatch,
                       Forwarding("---------------- RTTAsync Callback ----------------", OnAsyncCallback));
    // The slot is tested at each message, so setting or emptying it switches the fallback without
    // new wiring.
    channel.SetHandler(EventKind::Messaging, [](const std::string& text) {
        Deliver("RTTMessage Callback:", text, OnMessageCallback ? OnMessageCallback : DefaultMessageCallback);
    });
    channel.SetRelayHandler([](int netId, const std::string& bytes) {
        // An empty payload reaches the handler as the text "null", so handlers must accept that as
        // well as an object.
        const std::optional<BCGSData> payload = ReadRelayPayload(bytes, MSG_ENCODED);
        Deliver(fmt::format("relayCallback netId: {}", netId), payload ? payload->JSON() : "null", OnRelayCallback);
    });
}

void BraincloudManager::ResetRTTCallback() {
    // The channel's own handlers stay wired and see the emptied slots.
    for (Handler* slot : {&OnEventCallback, &OnMessageCallback, &OnLobbyCallback, &OnRelaySystemCallback,
                          &OnRelayCallback, &OnAsyncCallback, &OnChatCallback})
        *slot = nullptr;
}

void BraincloudManager::DefaultMessageCallback(const std::string& text) {
    // Each missing level becomes empty data, so an incomplete message fails the comparisons below.
    const BCGSData event(text);
    const BCGSData message = event.GetObject("data").value_or(BCGSData()).GetObject("message").value_or(BCGSData());
    const BCGSData content = message.GetObject("content").value_or(BCGSData());
    if (event.GetString("operation") != "INCOMING" || TextOf(content, "command") != "GAME_STILL_IN_PROGRESS")
        return;

    const std::string senderId = message.GetObject("from").value_or(BCGSData()).GetString("id");
    const std::optional<StoredLobby> stored = StoredLobby::Load();
    // Sender and lobby must both match the stored match. With lobby "A7" stored, a message about
    // "B2" raises nothing, even from the right opponent.
    if (!stored || stored->opponentId != senderId || stored->lobbyId != TextOf(content, "lobbyId"))
        return;
    CLog::Log("Multiplayer", "L'avversario è li che mi aspetta!");
    EventSystem::Raise(&ICheckMultiplayerResponseCallbacks::OnGameInProgress, stored->lobbyId);
}
