#pragma once

#include "cardtable/match/CGlobalsScopa.h"

namespace briscola {

/// Values that outlive a Briscola table. Both games have the same scale of difficulties.
struct CGlobalsBriscola : Shared::CGlobals {
    static inline bool SHOW_POINTS = true;     ///< The point counters are shown in single player.
    static inline int GAMESTATE = 0;           ///< The last state that the controller set.
    static inline int SELECTED_DIFFICULTY = 5; ///< The computer level that the last results call for.
    /// "1" for each win among the last three matches. Briscola does not adapt it.
    static inline std::string LOCAL_LAST_3_MATCH_RESULT = "001";
    /// The opponent led the last match, so the user leads the next.
    static inline bool START_HAND_PLAYER_SINGLE = false;
    static inline std::shared_ptr<DecoupledCUser> User;

    static void LoadFavouriteDeck() { Shared::CGlobals::LoadFavouriteDeck("Briscola Selected Deck: "); }

    static int DifficultyToAILevels(int difficulty) { return CGlobalsScopa::DifficultyToAILevels(difficulty); }
    static int AiToDifficultyLevels(int aiLevel) { return CGlobalsScopa::AiToDifficultyLevels(aiLevel); }
    static int GetLevel() { return CGlobalsScopa::GetLevel(); }
    /// The difficulty that a text of results calls for.
    static int RecoveryDiffucltIA_Local(std::string_view results);
};

} // namespace briscola
