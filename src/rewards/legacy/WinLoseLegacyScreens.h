#pragma once

#include "ui/legacy/GameScreenBase.h"

/// The result screens of the older switcher, whose place `WinLoseScreen` has taken.
class WinLoseFreeScreen : public GameScreenBase {
public:
    void SetInteractivity(bool /*interactive*/) override {}
    void EnterScreen(const std::string& type) override { ScreenType = type; }

    void LeaveScreen(const std::string& /*nextType*/) override {
        ChangeScreen();
        Exit();
    }
};

class WinLosePremiumScreen : public WinLoseFreeScreen {};
