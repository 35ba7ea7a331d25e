#pragma once

#include "ui/views/ViewBase.h"

/// Celebrates the level that the match has brought.
class NewLevelScreen : public ViewBase {
public:
    NewLevelScreen() : ViewBase("rewards/result/NewLevelScreen.qml", {}) {}

    void EnterScreen() override;
    void StartNewLevelAnimator();

protected:
    void AwakeScreen() override;
};
