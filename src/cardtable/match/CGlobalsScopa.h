#pragma once

#include "cardtable/players/DecoupledCUser.h"
#include "cardtable/tables/SharedGlobals.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

/// Values that outlive a Scopa table: the adaptive difficulty and, for both games, who the online opponent is.
struct CGlobalsScopa : Shared::CGlobals {
    /// The "LEVEL" of a saved online match.
    static constexpr int kOnlineLevel = 4;
    static constexpr std::array DIFFICULTYTOAI{1, 5, 10};
    static constexpr std::array AITODIFFICULTY{1, 1, 1, 1, 2, 2, 2, 2, 2, 3};
    static constexpr std::array DIFFICULTY_NAMES{"BEGINNER", "INTERMEDIATE", "EXPERT"};

    // The online opponent, set when a match starts.
    static inline std::string FOEID;
    static inline std::string FOENAME;
    static inline std::string FOEDISPLAYNAME;
    static inline std::string FOEFBID;
    static inline std::string AVATAR_FOE_NAME;
    static inline std::string FRAME_FOE_NAME;
    static inline std::string FOE_LEVEL;
    static inline engine::Picture AVATAR_FOE;
    static inline bool FOE_CHAT = false;
    static inline int FOE_EXP = 0;
    static inline int FOE_EXPLVL = 1;
    static inline int FOE_NXEXPLVL = 1;

    static inline int GAMESTATE = 0;           ///< The last state that the controller set.
    static inline int SELECTED_DIFFICULTY = 5; ///< The computer level that the last results call for.
    /// The last three single-player results, newest first; "1" is a win.
    static inline std::string LOCAL_LAST_3_MATCH_RESULT = "001";
    /// The computer started the last match, so the player starts the next.
    static inline bool START_HAND_PLAYER_SINGLE = false;
    static inline std::shared_ptr<scopa::DecoupledCUser> User;
    static inline std::shared_ptr<DecoupledOptions> Options;

    /// Difficulties run from 1 to 3 and computer levels from 1 to 10; anything else throws.
    static int DifficultyToAILevels(int difficulty) { return DIFFICULTYTOAI.at(difficulty - 1); }
    static int AiToDifficultyLevels(int aiLevel) { return AITODIFFICULTY.at(aiLevel - 1); }
    /// 0 in single player, else `kOnlineLevel`.
    static int GetLevel();

    /// `strResult` is "1" for a win and "0" for a loss.
    static void UpdateLast_3_Match_Result(std::string_view strResult);
    /// The difficulty that a text of results calls for.
    static int RecoveryDiffucltIA_Local(std::string_view results);
};
