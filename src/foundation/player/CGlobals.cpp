/*
 * Defines the shared values and fills them through one reset function that also runs while the
 * program starts. The definitions carry no values of their own, so numbers and flags are zero and
 * texts empty until that first reset. Objects in one source file are initialised in order, so the
 * constant that triggers the reset must stay below the strings it assigns. Initialisers in other
 * source files have no fixed order relative to it and should not rely on these values.
 */
#include "foundation/player/CGlobals.h"

bool CGlobals::FIRST_TIME_LOGIN;
bool CGlobals::LOGGED;
bool CGlobals::LOGGEDFB;
bool CGlobals::LOGGEDAPL;
bool CGlobals::ENABLE_FB;
std::string CGlobals::FB_OBJ;
std::string CGlobals::TABLE_BACKGROUND;
std::string CGlobals::BUNDLE_NAME_TABLE;
int CGlobals::REWARD_FREQUENCY;
int CGlobals::REWARD_MULTPLIER;
std::string CGlobals::VERSIONS_CONFIG;
std::string CGlobals::CONFIG_WHEEL;
std::string CGlobals::ADS_TIMELINE;
int CGlobals::EXP_MULTI;
int CGlobals::EXP_SINGLE;
int CGlobals::EXP_LOSE;
int CGlobals::EXP_ZERO;
int CGlobals::MULTIPLAYER_PAY;
int CGlobals::MULTIPLAYER_WIN;
int CGlobals::MULTIPLAYER_WIN_RANDOM;
int CGlobals::MULTIPLAYER_LOOSE;
bool CGlobals::SHOW_AUTOPROMO_REMOTE;
bool CGlobals::SOUNDS_ON;
bool CGlobals::CHAT_ON;

// A new value needs its definition above and a line here, or it would start at zero and survive a
// reset unchanged.
void CGlobals::ResetToDefaults() {
    FIRST_TIME_LOGIN = false;
    LOGGED = false;
    LOGGEDFB = false;
    LOGGEDAPL = false;
    ENABLE_FB = true;
    FB_OBJ.clear();
    TABLE_BACKGROUND = "Verde";
    BUNDLE_NAME_TABLE = "NA";
    REWARD_FREQUENCY = 2;
    REWARD_MULTPLIER = 2;
    VERSIONS_CONFIG = R"({"versionAND":400,"versionIOS":400,"forceAND":0,"forceIOS":0})";
    CONFIG_WHEEL = R"({"speed":0.04,"numStepDelay":4,"stepDelay":0.04})";
    // The adjacent literals join into one JSON text with nothing between them, so each piece must
    // carry its own commas and brackets. The session ranges may overlap: 3 to 3 lies within 0 to
    // 4.
    ADS_TIMELINE = R"({"frames":[{"action":"cmp","start":3,"end":3},)"
                   R"({"action":"graceperiod","start":0,"end":4},)"
                   R"({"action":"if_win_i","start":5,"end":8},)"
                   R"({"action":"if_win_ib","start":9,"end":12},)"
                   R"({"action":"all","start":13,"end":-1}],)"
                   R"("splash":{"rate":3,"no_splash":10},"wincheck":-1,"onend":-1})";
    EXP_MULTI = 20;
    EXP_SINGLE = 20;
    EXP_LOSE = 5;
    EXP_ZERO = 2;
    MULTIPLAYER_PAY = 20000;
    MULTIPLAYER_WIN = 33750;
    MULTIPLAYER_WIN_RANDOM = 5000;
    MULTIPLAYER_LOOSE = 1000;
    SHOW_AUTOPROMO_REMOTE = true;
    SOUNDS_ON = true;
    CHAT_ON = false;
}

namespace {

// Keeps the defaults in one place, above.
[[maybe_unused]] const bool kStartsWithDefaults = (CGlobals::ResetToDefaults(), true);

} // namespace
