#pragma once

/// The switches of the developer panel.
struct DebugSettings {
    bool debugOnboarding = false;    ///< Start with the onboarding, whatever the account.
    bool debugTransition = false;    ///< Start with the welcome for players of the previous version.
    bool forceLevelUp = false;       ///< The next match completes the level.
    bool forceNewFrame = false;      ///< The next match awards a frame.
    bool simulateNoCurrency = false; ///< No paid table can be afforded.
    bool overrideLocks = false;      ///< Locked tables open.
    bool forceShareButton = false;
    bool forceDailyRewards = false;     ///< The daily prize can be redeemed again.
    bool forceRewardMultiplier = false; ///< Every win offers the multiplier.

    /// Turns every switch off.
    void ResetData() { *this = {}; }

    /// Brings up the daily prize, ready to be redeemed.
    void TriggerDailyRewards();
    /// Ends the open match as a win.
    static void TriggerGameWin();
    static void TriggerEnableShareButton();
};
