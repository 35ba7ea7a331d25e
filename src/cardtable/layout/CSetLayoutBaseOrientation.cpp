/*
 * Turns a change in how the device is held into a new layout of the table. `CheckOrientation`
 * starts a repeated check of the camera's shape; once that check passes, the new places are
 * loaded, `AdjustLayout` applies them and the end event goes out. `ChangeOrientation` takes the
 * same last steps without the wait or the events. Every `AdjustLayout` has to reach
 * `EndTableOrientation`, which gives input back and ends the rotation.
 */
#include "cardtable/layout/CSetLayoutBase.h"

#include "cardtable/layout/CardTapInput.h"
#include "engine/core/Console.h"
#include "engine/world/Camera.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kShapeCheck = "CheckAspectRatio";
constexpr float kFirstShapeCheck = 0.2F;
constexpr float kShapeCheckPeriod = 0.05F;
constexpr float kRotationCooldown = 0.5F;
constexpr float kSameShapeTolerance = 1e-6F;

// Indexed by the value of `ORIENTATION`, so the names must keep the order of that enum.
constexpr std::array kOrientationNames{"LANDSCAPE", "PORTRAIT", "LANDSCAPE_RIGHT", "LANDSCAPE_LEFT"};

bool IsOnItsSide(ORIENTATION orientation) {
    return orientation == ORIENTATION::LANDSCAPE_LEFT || orientation == ORIENTATION::LANDSCAPE_RIGHT;
}

std::optional<ORIENTATION> OrientationOf(DeviceOrientation device) {
    switch (device) {
    case DeviceOrientation::Portrait:
    case DeviceOrientation::PortraitUpsideDown: return ORIENTATION::PORTRAIT;
    case DeviceOrientation::LandscapeLeft: return ORIENTATION::LANDSCAPE_LEFT;
    case DeviceOrientation::LandscapeRight: return ORIENTATION::LANDSCAPE_RIGHT;
    // A device lying flat does not tell which way it is turned, so the camera's shape decides: an
    // aspect of 1.5 gives LANDSCAPE_RIGHT, and exactly 1 gives PORTRAIT.
    case DeviceOrientation::FaceUp:
        return engine::Camera::Aspect() > 1 ? ORIENTATION::LANDSCAPE_RIGHT : ORIENTATION::PORTRAIT;
    default: return std::nullopt;
    }
}

} // namespace

void CSetLayoutBase::CheckOrientation(DeviceOrientation device) {
    currentLayoutOrientation = OrientationOf(device).value_or(currentLayoutOrientation);
    // Runs even when the device names no orientation, and so picks up a change that
    // `ForceOrientation` has only recorded.
    CheckChangeOrientation();
}

void CSetLayoutBase::CheckChangeOrientation() {
    if (currentLayoutOrientation == precLayoutOrientation_)
        return;
    // Saved once: a second turn before the first has ended must not replace the value from before
    // both.
    if (!inputBeforeRotation_)
        inputBeforeRotation_ = CardTapInput::ENABLE_INPUT_GENERAL;
    // Worked out before the previous orientation is overwritten. From LANDSCAPE_LEFT to
    // LANDSCAPE_RIGHT the aspect stays the same, so without this flag `CheckAspectRatio` would go
    // on waiting for a new shape.
    isFromLandscapeToLandscape_ = IsOnItsSide(precLayoutOrientation_) && IsOnItsSide(currentLayoutOrientation);
    precLayoutOrientation_ = currentLayoutOrientation;
    rotationInProgress_ = true;
    CancelInvoke(kShapeCheck);
    InvokeRepeating(kShapeCheck, kFirstShapeCheck, kShapeCheckPeriod, [this] { CheckAspectRatio(); });
    OnStartDeviceRotation.Emit(currentLayoutOrientation);
}

void CSetLayoutBase::CheckAspectRatio() {
    const float aspect = engine::Camera::Aspect();
    const bool sameShape =
        std::abs(aspect - precAspectRatio_) < kSameShapeTolerance * std::max(aspect, precAspectRatio_);
    if (sameShape && !isFromLandscapeToLandscape_)
        return;
    CancelInvoke(kShapeCheck);
    precAspectRatio_ = aspect;
    UpdateTableOrientation();
}

void CSetLayoutBase::UpdateTableOrientation() {
    ChangeTableOrientation(currentLayoutOrientation);
    OnEndDeviceRotation.Emit(currentLayoutOrientation);
}

void CSetLayoutBase::ChangeOrientation(ORIENTATION orientation) {
    if (rotationInProgress_)
        return;
    currentLayoutOrientation = orientation;
    ChangeTableOrientation(orientation);
}

void CSetLayoutBase::ForceOrientation(ORIENTATION orientation) {
    currentLayoutOrientation = orientation == ORIENTATION::LANDSCAPE ? ORIENTATION::LANDSCAPE_RIGHT : orientation;
}

void CSetLayoutBase::ChangeTableOrientation(ORIENTATION orientation) {
    engine::Console::Info(std::string("New orientation: ") + kOrientationNames.at(static_cast<size_t>(orientation)));
    SetSfondoOrientation(orientation == ORIENTATION::PORTRAIT);
    // The places must be in `loader` before `AdjustLayout` reads them from it.
    TakePlacesFrom(LayoutPath(orientation));
    AdjustLayout(loader);
}

void CSetLayoutBase::AdjustLayout(CLayoutLoader& layout) {
    PlaceAgain(layout, CorrectionRatio(ShapeRatio(layout)));
    EndTableOrientation();
}

void CSetLayoutBase::EndTableOrientation() {
    // Emptied as it is read, so a saved value is restored once. After `ChangeOrientation`, which
    // saves none, the switch stays as it is.
    if (const std::optional<bool> enabled = std::exchange(inputBeforeRotation_, std::nullopt))
        CardTapInput::ENABLE_INPUT_GENERAL = *enabled;
    Invoke(kRotationCooldown, [this] { rotationInProgress_ = false; });
}
