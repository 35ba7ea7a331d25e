#pragma once

#include "ui/ItemComponent.h"
#include "ui/views/ViewBase.h"

// There are no tournaments: nothing opens this view or fills such a row.

class TournamentScreen : public ViewBase {
public:
    TournamentScreen() : ViewBase("multiplayer/legacy/TournamentScreen.qml") {}
};

/// One row of a tournament's ranking.
class TournamentListElement : public ItemComponent {
public:
    static constexpr const char* kQmlFile = "multiplayer/legacy/TournamentListElement.qml";

    using ItemComponent::ItemComponent;

    /// `tournamentType` is a suit; any other word leaves the icon as it was.
    void SetupListItem(const std::string& userName, const std::string& points, int position,
                       const std::string& tournamentType, std::string profileId, const engine::Picture& avatar,
                       const engine::Picture& frame);
    const std::string& GetProfileId() const { return profileId_; }

private:
    std::string profileId_;
};
