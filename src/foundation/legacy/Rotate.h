/*
 * Reads the object's angles once in Start, then advances and writes back only that stored copy, so
 * a rotation set elsewhere is overwritten at the next Update.
 */
#pragma once

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

/// Spins its object about the vertical axis.
class Rotate : public engine::Component {
protected:
    void Start() override { angles_ = Object().Rotation().EulerAngles(); }

    void Update() override {
        // Scaling by the frame time keeps the speed independent of the frame rate: a 0.02 second
        // frame adds 2 degrees.
        angles_.y += kDegreesPerSecond * engine::Time::Delta();
        Object().SetRotation(engine::Quat::Euler(angles_));
    }

private:
    static constexpr float kDegreesPerSecond = 100;

    engine::Vec3 angles_;
};
