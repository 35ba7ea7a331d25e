#pragma once

#include "cardtable/match/Reactions.h"

#include <map>
#include <string>
#include <vector>

/// An exclamation shown over the table.
struct Onomatopea {
    EGameManagerRelevantAction Action;
    std::string AnimationTrigger;
    std::string Audio; ///< A sound name; may be empty.
};

/// The exclamations by action. Of two for the same action, the first counts.
class OnomatopeeLibrary {
public:
    explicit OnomatopeeLibrary(const std::vector<Onomatopea>& list);

    /// Null when the action has none.
    const Onomatopea* Find(EGameManagerRelevantAction action) const;

private:
    std::map<EGameManagerRelevantAction, Onomatopea> entries_;
};
