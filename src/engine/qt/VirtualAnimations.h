#pragma once

#include "engine/core/Time.h"

#include <QAnimationDriver>
#include <QVariantAnimation>

namespace engine {

/// Puts QML's animations and timers on the engine's clock.
class VirtualAnimations : public QAnimationDriver {
public:
    VirtualAnimations() {
        install();
        // Timers and pauses follow a driver only while some animation runs.
        endless_.setStartValue(0);
        endless_.setEndValue(0);
        endless_.setLoopCount(-1);
        endless_.start();
    }

    ~VirtualAnimations() override {
        endless_.stop();
        uninstall();
    }

    qint64 elapsed() const override { return qRound64(Time::Unscaled() * 1000); }

private:
    QVariantAnimation endless_;
};

} // namespace engine
