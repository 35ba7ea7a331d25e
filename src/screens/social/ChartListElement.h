#pragma once

#include "backend/contract/records/SocialData.h"
#include "ui/ItemComponent.h"

/// One row of the leaderboard.
class ChartListElement : public ItemComponent {
public:
    static constexpr const char* kQmlFile = "screens/social/ChartListElement.qml";

    using ItemComponent::ItemComponent;

    /// `index` chooses between the two backgrounds. A trend other than -1, 0 and 1 leaves the arrow as it was.
    void SetUp(int index, const LeaderboardEntryData& entry);
    /// The player's name: a leaderboard carries no ids.
    const std::string& GetProfileId() const { return profileId_; }

private:
    std::string profileId_;
};
