#pragma once

#include "backend/requests/json/BCGSData.h"
#include "cardrules/score/ScoreData.h"
#include "cardrules/score/TypeGame.h"
#include "foundation/data/KeyValue.h"
#include "ui/views/UIViewExtensions.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// What one screen hands to the next. Reach one with `UIViewExtensions::GetViewModel<T>()`.

/// The finished match, for the result, new-level, new-frame and bonus-wheel views.
struct WinLoseViewModel : ViewModel {
    static constexpr const char* kName = "WinLose";

    bool IsPremium = false;
    int PremiumType = 0; ///< The premium table's number.
    int ScorePlayer = 0;
    int ScoreFoe = 0;
    /// Online, the match as the server counted it, which a leaver's game lost at level points shows; else the points
    /// decide.
    std::optional<GameResult> Counted;
    /// Online: the opponent left the match before its end, which made the game the player's.
    bool FoeLeft = false;
    /// The server had saved the game before, and paid nothing for it now.
    bool SavedBefore = false;
    /// Online: the server has not answered the claim yet, which goes on being sent; the player is told its answer.
    bool SavePending = false;
    scopa::TypeGame TypeGame = scopa::TypeGame::Classica;
    int NewPlayerLevel = -1;  ///< -1 when the match brought no new level.
    std::string NewFrame;     ///< The server name of a frame that the match unlocked.
    int CurrencyGained = 0;   ///< -1 when there is no result to show.
    int ExperienceGained = 0; ///< Likewise.
    std::vector<int> PrizeWheelData;
    int WheelPrizeIndex = -1; ///< The bonus wheel's winning sector; -1 for none.
    int Prize = -1;
    std::optional<BCGSData> Cookie;
};

enum class EEndMatchContinueWith {
    None,     ///< A new match starts.
    WinLose,  ///< The match is over.
    Tiebreak, ///< An extra hand breaks a tie.
    NewHand,
};

/// What follows the end-of-hand summary, and the totals carried into the next hand.
struct EndMatchViewModel : ViewModel {
    static constexpr const char* kName = "EndMatch";

    void NewGame() {
        ContinueWith = EEndMatchContinueWith::None;
        PreviousScorePlayer = 0;
        PreviousScoreFoe = 0;
    }

    EEndMatchContinueWith ContinueWith = EEndMatchContinueWith::WinLose;
    int PreviousScorePlayer = 0;
    int PreviousScoreFoe = 0;
};

enum class ChestRewardType { Base, Gift, FreeProduct };

struct ChestRewardViewModel : ViewModel {
    static constexpr const char* kName = "OpenChest";

    /// Reward keys and amounts, in display order.
    std::vector<KeyValue<std::string, int>> rewards;
    ChestRewardType chestType = ChestRewardType::Base;
};

/// Where the settings were opened from, which decides the rows they show.
enum class SettingsPresetType { Homepage, Singleplayer, Multiplayer };

struct SettingsViewModel : ViewModel {
    static constexpr const char* kName = "Settings";

    std::optional<SettingsPresetType> preset;
};

struct ShopViewModel : ViewModel {
    static constexpr const char* kName = "Shop";

    std::string newSection; ///< To open on the next entry; empty for none.
    int freeProductRewardPremiumCurrency = 0;
    /// Long past until it is set.
    std::chrono::system_clock::time_point freeProductUnlockDate;
};

struct HomepageViewModel : ViewModel {
    static constexpr const char* kName = "HomePage";

    /// The daily prize has already been scheduled.
    bool transitionDailyPrizeDelay = false;
};
