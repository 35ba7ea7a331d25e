#pragma once

#include "backend/contract/records/SocialData.h"
#include "ui/ItemComponent.h"

/// One open table, as a row of a `ScrollList`. A tap asks its owner for a seat.
class TableListElement : public ItemComponent {
public:
    static constexpr const char* kQmlFile = "multiplayer/lobby/TableListElement.qml";

    using ItemComponent::ItemComponent;

    /// `place` counts from 0 and chooses between the two backgrounds.
    void SetupTable(const LobbyData& table, int place);
    const std::string& GetLobbyId() const { return table_.id; }
    const std::string& GetProfileId() const { return table_.profileId; }
    /// The owner's user name, which is not the one shown.
    const std::string& GetTableName() const { return table_.user; }
    void OnClick() const;

protected:
    void Awake() override;

private:
    LobbyData table_;
};
