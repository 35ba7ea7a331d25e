/*
 * Copies a list of exclamations into a map keyed by action, logging each duplicate, and hands out
 * pointers into that map, which last as long as the library.
 */
#include "cardtable/avatar/OnomatopeeLibrary.h"

#include "foundation/log/CLog.h"

#include <fmt/format.h>

OnomatopeeLibrary::OnomatopeeLibrary(const std::vector<Onomatopea>& list) {
    for (const Onomatopea& entry : list) {
        if (!entries_.emplace(entry.Action, entry).second)
            CLog::Log("Game", fmt::format("Duplicated onomatopea with Action '{}'", ReactionName(entry.Action)));
    }
}

const Onomatopea* OnomatopeeLibrary::Find(EGameManagerRelevantAction action) const {
    const auto found = entries_.find(action);
    return found == entries_.end() ? nullptr : &found->second;
}
