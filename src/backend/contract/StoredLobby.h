#pragma once

#include <optional>
#include <string>

/// The online match that this device was last in, kept in the preference "lobbyId" so that it can be rejoined.
struct StoredLobby {
    static constexpr const char* kPreference = "lobbyId";

    std::string lobbyId;
    std::string opponentId;

    /// Nothing when no match is stored; a damaged entry is cleared.
    static std::optional<StoredLobby> Load();
    static void Clear();
    void Save() const;
};
