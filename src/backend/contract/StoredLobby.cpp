/*
 * Keeps one match as a single text, the two ids joined by '|', where an empty text means no match.
 */
#include "backend/contract/StoredLobby.h"

#include "engine/core/Text.h"
#include "engine/io/Preferences.h"

std::optional<StoredLobby> StoredLobby::Load() {
    const std::string stored = engine::Preferences::GetString(kPreference);
    if (stored.empty())
        return std::nullopt;
    const std::vector<std::string> parts = engine::Text::Split(stored, '|');
    if (parts.size() < 2) {
        // Erased so that the next load stops at the empty check.
        Clear();
        return std::nullopt;
    }
    // "L1|P2" gives lobby "L1" and opponent "P2".
    return StoredLobby{parts[0], parts[1]};
}

void StoredLobby::Clear() {
    engine::Preferences::SetString(kPreference, "");
}

void StoredLobby::Save() const {
    engine::Preferences::SetString(kPreference, lobbyId + "|" + opponentId);
}
