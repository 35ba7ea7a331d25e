#pragma once

#include "ui/views/ViewBase.h"

/// The end of the result chain. After a moment it deals again at the free table, goes home from a premium one or when
/// the player has asked to, or closes the online match.
class WaitMultiplayerScreen : public ViewBase {
public:
    WaitMultiplayerScreen() : ViewBase("rewards/result/WaitMultiplayerScreen.qml", {}) {}

    /// Whether the chain now running ends on the home page instead of at the next deal.
    static void EndAtHome(bool atHome) { endsAtHome_ = atHome; }

    void EnterScreen() override;
    void RestartGame();

protected:
    void AwakeScreen() override;

private:
    static void DealAgain();

    static inline bool endsAtHome_ = false;
};
