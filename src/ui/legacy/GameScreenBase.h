#pragma once

#include "engine/scene/Component.h"

/// A screen of the older switcher, `ScreenSystem`. Its type is its class's name.
class GameScreenBase : public engine::Component {
public:
    virtual void SetInteractivity(bool interactive) = 0;
    /// Keeps the type in `ScreenType`.
    virtual void EnterScreen(const std::string& type) = 0;
    /// Calls `ChangeScreen` and then `Exit`, once it is ready to go.
    virtual void LeaveScreen(const std::string& nextType) = 0;

    /// Lets the switcher bring in the next screen.
    void ChangeScreen();
    /// Runs `OnClose` and destroys the screen's object.
    void Exit();

    std::string ScreenType;
    engine::Action OnClose;
    engine::Action OnScreenChange;
};
