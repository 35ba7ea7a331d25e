#pragma once

#include "ui/views/ViewBase.h"

/// The end of the result chain. After a moment it deals again at the free table, goes home from a premium one, or
/// closes the online match.
class WaitMultiplayerScreen : public ViewBase {
public:
    WaitMultiplayerScreen() : ViewBase("rewards/result/WaitMultiplayerScreen.qml", {}) {}

    void EnterScreen() override;
    void RestartGame();

protected:
    void AwakeScreen() override;
};
