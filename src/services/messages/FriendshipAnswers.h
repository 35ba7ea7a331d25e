#pragma once

#include "cardtable/match/CurrentInstance.h"
#include "foundation/records/OpponentData.h"

/// Carries out the player's answer to a friendship request. The lobby view implements it.
class FriendshipAnswers : public CurrentInstance<FriendshipAnswers> {
public:
    virtual ~FriendshipAnswers() = default;

    /// Asks the player first.
    virtual void BlockUser(const OpponentData& opponent) = 0;
    virtual void AddFriendshipUser(const OpponentData& opponent) = 0;
};
