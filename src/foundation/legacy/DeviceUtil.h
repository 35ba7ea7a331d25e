#pragma once

#include "engine/io/Picture.h"
#include "engine/scene/SceneObject.h"

#include <chrono>

/// A component that keeps its content clear of the screen's cut-outs.
class SafePadding {
public:
    virtual ~SafePadding() = default;

    /// From 0, which ignores the cut-outs, to 1.
    virtual void SetInfluence(float influence) = 0;
    virtual void UpdateRect() = 0;
};

namespace Util {

/// Applies the padding in full; a missing one is logged.
void UpdateSafePadding(SafePadding* padding);
void UpdateSafePadding(const engine::SceneObject& object, float influence);

bool isIOS_10_3_Above(std::string_view version);

/// Whole seconds since 1970, rounded towards zero.
long long ConvertToEpochDate(std::chrono::system_clock::time_point moment);
/// The local time as "hours.minutes", over 24.
float GetTime();

/// Debug drawing over everything else, for one frame; `position` is on the canvas.
void DrawActualSizeTexture(engine::Vec2 position, const engine::Picture& picture, float scale = 1);
void DrawSimpleText(engine::Vec2 position, engine::Color style, std::string_view text);

/// These discard their message; `CLog` is the logger.
inline void Log(std::string_view /*message*/) {}
inline void LogError(std::string_view /*message*/) {}

} // namespace Util
