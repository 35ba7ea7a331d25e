#pragma once

#include "engine/views/Popup.h"

/// A popup's countdown, in minutes and seconds. It counts only while it is visible, at any time scale.
class PopupTimer : public engine::Component {
public:
    explicit PopupTimer(engine::Label timerText) : timerText_(std::move(timerText)) {}

    /// Null for a popup without one.
    static PopupTimer* Of(const engine::Popup& popup);
    /// 75 as "01:15". Hours are dropped.
    static std::string FormatTimer(float seconds);

    PopupTimer& SetTimer(float seconds);
    PopupTimer& SetVisible(bool visible);
    /// Called once, with 0, at the end. Without it the countdown stays at zero.
    PopupTimer& SetOnEndTimer(std::function<void(int)> callback);
    void ResetTimer() { currentSeconds_ = totalSeconds_; }

protected:
    void Awake() override { SetVisible(timerVisible_); }
    void Update() override;

private:
    engine::Label timerText_;
    std::function<void(int)> onEndTimerCallback_;
    float totalSeconds_ = 0;
    float currentSeconds_ = 0;
    bool timerVisible_ = false;
};
