#pragma once

#include "engine/scene/Component.h"
#include "engine/views/Controls.h"

/// Reports the taps on a promotion banner, whose scene object is named "Autopromo - <banner>".
class AutopromoAnalytics : public engine::Component {
public:
    explicit AutopromoAnalytics(engine::Button button) : button_(std::move(button)) {}

    void SendAnalyticsData() const;

protected:
    void Start() override;

private:
    engine::Button button_;
};
