#pragma once

#include "engine/core/Owner.h"

/// Plays a rewarded video behind the loader. `onRewarded` runs only if it was watched to the end and `owner` still
/// lives; the loader goes either way.
void WatchRewardVideo(const engine::Owner& owner, const std::string& placement, std::string logTag,
                      engine::Action onRewarded);
