#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

/// Tells its listeners, once a minute, how much of the local day has passed.
class DevicePositionTimeDetector : public engine::Component {
public:
    /// Only `Simple` reports anything: the app has no source for the device's position.
    enum class TrackingType { Simple, GPS };

    struct LocalTimeData {
        float currentTime = 0; ///< 0 at midnight, and always below 1.
    };

    static inline engine::Signal<const LocalTimeData&> OnTimeUpdate;

    explicit DevicePositionTimeDetector(TrackingType trackingType = TrackingType::Simple)
        : trackingType_(trackingType) {}

protected:
    void Start() override;

private:
    TrackingType trackingType_;
};
