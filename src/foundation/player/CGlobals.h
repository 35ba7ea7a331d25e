#pragma once

#include <string>

/// Values shared for the length of a run: login flags, and tuning that the remote configuration or the backend may
/// replace. A full reload does not reset them.
struct CGlobals {
    static bool FIRST_TIME_LOGIN; ///< This run created the account.
    static bool LOGGED;
    static bool LOGGEDFB;
    static bool LOGGEDAPL;
    static bool ENABLE_FB;
    static std::string FB_OBJ; ///< The last Facebook profile, as JSON.

    static std::string TABLE_BACKGROUND;
    static std::string BUNDLE_NAME_TABLE;

    static int REWARD_FREQUENCY;
    static int REWARD_MULTPLIER;
    static std::string VERSIONS_CONFIG; ///< JSON.
    static std::string CONFIG_WHEEL;    ///< JSON.
    static std::string ADS_TIMELINE;    ///< JSON: which adverts a player sees, by session count.

    static int EXP_MULTI;  ///< Experience rate of an online win.
    static int EXP_SINGLE; ///< Experience rate of a win against the computer.
    static int EXP_LOSE;   ///< Experience rate of any other result.
    static int EXP_ZERO;   ///< Experience of a Scopa match that would otherwise give none.

    static int MULTIPLAYER_PAY;        ///< Entry fee of a friendly match.
    static int MULTIPLAYER_WIN;        ///< Prize of a friendly match.
    static int MULTIPLAYER_WIN_RANDOM; ///< Prize of a match against a random opponent.
    static int MULTIPLAYER_LOOSE;

    static bool SHOW_AUTOPROMO_REMOTE; ///< The promotion banner is drawn at random instead of being the first.
    static bool SOUNDS_ON;
    static bool CHAT_ON;

    /// Gives every value its built-in default, as at the start of the process.
    static void ResetToDefaults();
};
