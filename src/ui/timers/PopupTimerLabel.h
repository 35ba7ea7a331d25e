#pragma once

#include "engine/core/Routine.h"
#include "engine/views/Popup.h"

/// A countdown written on a popup's button, which cannot be pressed until it ends.
class PopupTimerLabel : public engine::Component {
public:
    PopupTimerLabel(engine::Button button, engine::Label labelMessage)
        : button_(std::move(button)), labelMessage_(std::move(labelMessage)) {}

    /// Null for a popup without one.
    static PopupTimerLabel* Of(const engine::Popup& popup);
    static std::string FormatTimer(float seconds);

    void StartTimer(float timer, std::string_view messageKeyStart, std::string messageKeyEnd, std::string buttonKeyEnd);
    /// Ends a running countdown and puts back the texts that `SetBaseText` remembered.
    void StopTimer();
    void SetBaseText();

private:
    engine::Routine CountDown(float remaining, std::string messageKeyEnd, std::string buttonKeyEnd);

    engine::Button button_;
    engine::Label labelMessage_;
    std::string baseTextButton_;
    std::string baseTextMessage_;
    engine::Task countdown_;
};
