#pragma once

#include "cardtable/match/CurrentInstance.h"

#include <string>

// What the lobby view needs of the views that it leads to.

class FriendsView : public CurrentInstance<FriendsView> {
public:
    virtual ~FriendsView() = default;

    /// Reloads the friends and shows them.
    virtual void RefreshFriends() = 0;
};

/// The list of all open tables, by their owners.
class TableDirectory : public CurrentInstance<TableDirectory> {
public:
    virtual ~TableDirectory() = default;

    /// The place of that player's first table in the list, or -1.
    virtual int FindTableByProfileId(const std::string& profileId) const = 0;
    virtual void RemoveTable(const std::string& profileId) = 0;
};
