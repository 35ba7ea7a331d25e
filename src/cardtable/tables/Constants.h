/*
 * Gathers the prices, experience values, time limits, scene names and backend codes that other
 * code reads by name. The plain `static inline` members are variables with one copy for the whole
 * program and may change while it runs, so read them when needed instead of keeping a copy. The
 * `constexpr` members are fixed.
 */
#pragma once

#include "foundation/util/ScreenRatio.h"

#include <array>
#include <string>
#include <string_view>

/// Configuration shared by the table and the screens around it. The game segment and the names derived from it are
/// `Edition`'s.
struct Constants : ScreenRatio {
    // The backend's coin list replaces these.
    static inline std::string COINS_WIN_MULTI = "2";
    // The coin amounts are texts, unlike the integer prices below, and need converting before any
    // arithmetic.
    static inline std::string COINS_END_MATCH_MULTI = "1";
    static inline std::string COINS_LEVEL_UP = "1";
    static inline int PRICE_CHANGE_USERNAME = 1500;
    static inline int REFERRAL_GEM_REWARD = 50;

    static inline int EXP_MULTI = 2;
    static inline int EXP_BEGINNER = 1;
    static inline int EXP_INTERMEDIATE = 2;
    static inline int EXP_EXPERT = 3;

    // Set during start-up.
    static inline std::string VERSION = "1.0";
    static inline int VERSION_INT = 0;
    // False until start-up sets it, so code that runs early must expect that value.
    static inline bool FIREBASE_READY = false;

    // In seconds.
    static constexpr float TIMEOUT_MULTIPLAYER_POPUP = 15;
    static constexpr float TIMEOUT_MULTIPLAYER_START = 60;
    static constexpr float TIMEOUT_MULTIPLAYER_SEARCH = 40;
    static constexpr float TIMEOUT_RTT_POPUP = 30;
    /// In milliseconds.
    static constexpr int TIMEOUT_REQUEST_GS = 20000;

    /// The markup of a stake's and of a prize's icon: coins, then gems.
    static constexpr std::array CURENCY_ICON_SPEND{"<sprite name=\"Coin_Spend\">", "<sprite name=\"Gem_Spend\">"};
    // Both icon arrays share one order. A table's `currency` counts from 1, so its icon is at
    // `currency` - 1: gems, 2, are at index 1.
    static constexpr std::array CURRENCY_ICON_EARN{"<sprite name=\"Coin_Earn\">", "<sprite name=\"Gem_Earn\">"};

    // Indexed from 0, so month number 12 is at index 11.
    static constexpr std::array MONTH{"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                      "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
    // Runs from easiest to hardest, in the order of the EXP values above but counted from 0:
    // "EXPERT" is at index 2 while `EXP_EXPERT` is 3.
    static constexpr std::array DIFFICULTY_NAMES{"BEGINNER", "INTERMEDIATE", "EXPERT"};

    static constexpr const char* TABLE_SCENE = "table";
    static constexpr const char* TABLE_SINGLE_SCENE = "tableSingle";
    static constexpr const char* INTRO_SCENE = "intro";
    static constexpr const char* MAIN_MENU_SCENE = "mainmenu";

    // A constant's name and its text can differ, as here and in
    // `SHORTCODE_EVENT_GET_CONFIG_COINS`, which holds "GET_LIST_COINS". Search for the text as
    // well when tracing a code.
    static constexpr const char* SHORTCODE_EVENT_GET_LAST_GAMES = "GET_LAST_GAMES_NEW";
    static constexpr const char* SHORTCODE_EVENT_ADD_REMOVE_FROM_LIST = "ADD_REMOVE_FROM_LIST_NEW";
    static constexpr const char* SHORTCODE_EVENT_SEND_MAIL_CONTACT = "SEND_MAIL_CONTACT";
    static constexpr const char* SHORTCODE_EVENT_GET_CONFIG_COINS = "GET_LIST_COINS";
    static constexpr const char* SHORTCODE_EVENT_GET_CONFIG_EXP = "GET_CONF_EXP";
    static constexpr const char* SHORTCODE_EVENT_SCORE = "SCORE";
    static constexpr const char* SHORTCODE_REDEEM_REWARD_TABLE = "REDEEM_REWARD";
    static constexpr const char* SHORTCODE_USE_CURRENCY = "USE_CURRENCY";
    static constexpr const char* SHORTCODE_SET_LUCKY_LIGHTS_STEP = "SET_LUCKY_LIGHTS_STEP";
    static constexpr const char* SHORTCODE_EVENT_GET_VIDEO_REWARD_CONF = "GET_VIDEO_REWARD_CONF";
    static constexpr const char* SHORTCODE_EVENT_CHECK_NEW_VERSION = "CHECK_NEW_VERSION";
    static constexpr const char* SHORTCODE_COINS_WIN_MULTI = "COINS_WIN_MULTI";
    static constexpr const char* SHORTCODE_COINS_END_MATCH_MULTI = "COINS_END_MATCH_MULTI";
    static constexpr const char* SHORTCODE_COINS_LEVEL_UP = "COINS_LEVEL_UP";
    static constexpr const char* SHORTCODE_COINS_CHANGE_USERNAME = "COINS_CHANGE_USERNAME";
    static constexpr const char* SHORTCODE_COINS_REWARD = "COINS_REWARDS";

    static bool IsTableSingleLoaded();
    // The plain opposite of the single-player flag. It looks at no scene, so true does not prove
    // that a table is open.
    static bool IsOnlineTableLoaded() { return !IsTableSingleLoaded(); }
    static bool IsSceneLoaded(std::string_view sceneName);
};
