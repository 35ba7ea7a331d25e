#pragma once

#include "engine/views/Item.h"
#include "ui/legacy/GameScreenBase.h"

/// The in-match settings of the older screen switcher. It works on the settings view's own layout, and saves nothing.
class SettingsTableScreen : public GameScreenBase {
public:
    void SetInteractivity(bool interactive) override { root_.SetEnabled(interactive); }
    /// `type` is the screen that the close button returns to.
    void EnterScreen(const std::string& type) override;
    void LeaveScreen(const std::string& nextType) override;

protected:
    void Awake() override;

private:
    engine::Item root_;
};
