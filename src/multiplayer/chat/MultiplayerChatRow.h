#pragma once

#include "engine/core/Signal.h"
#include "foundation/records/OpponentData.h"
#include "multiplayer/chat/LobbyChatMessage.h"
#include "ui/ItemComponent.h"

/// One line of the lobby chat, as a row of a `ScrollList`. The player's own lines stand on the right.
class MultiplayerChatRow : public ItemComponent {
public:
    static constexpr const char* kQmlFile = "multiplayer/chat/MultiplayerChatRow.qml";

    /// What the sender is to the player.
    enum class Status { None, Favourite, Blocked };

    using ItemComponent::ItemComponent;

    void Setup(const LobbyChatMessage& message);
    /// As "#RRGGBB".
    void SetUsernameColor(const std::string& color) const;
    void SetStatus(Status status);

    Status GetStatus() const { return status_; }
    const std::string& GetProfileId() const { return message_.profileId; }
    const std::string& GetUsername() const { return message_.userName; }
    const std::string& GetText() const { return message_.text; }
    OpponentData getOpponentData() const;

    void OpenToolMenu();
    /// Another player's picture was tapped; the menu about them belongs beside it.
    engine::Signal<const engine::Item&, MultiplayerChatRow&> toolMenuRequested;

protected:
    void Awake() override;

private:
    LobbyChatMessage message_;
    Status status_ = Status::None;
};
