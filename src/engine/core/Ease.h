#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutCubic, OutQuart, InOutSine, InBack, OutBack };

/// Maps progress from 0 to 1 onto the curve.
float Eased(Ease ease, float progress);

/// A swing about zero that dies away by the end: multiply it by the strength of the punch.
float Punch(float progress, int swings = 3);

/// A random jitter between -1 and 1 that dies away by the end.
float Shake(float progress);

} // namespace engine
