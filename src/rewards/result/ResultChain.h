#pragma once

#include "engine/views/Route.h"

#include <string>
#include <vector>

struct WinLoseViewModel;

/// The order of the views after a match: result, new level, new frame, bonus wheel, wait. Each of the middle three
/// appears only when the match has earned it.
namespace ResultChain {

inline const engine::Route kViewNewLevel{"UI", "NewLevel"};
inline const engine::Route kViewNewFrame{"UI", "NewFrame"};
inline const engine::Route kViewLuckyWheel{"UI", "LuckyBonus"};
/// The wait view, which leads on according to the kind of match and table.
inline const engine::Route kClose{"UI", "WaitMultiplayer"};

inline constexpr int kWheelSectors = 8;

/// Switches for working on the views without having to earn them.
struct Simulation {
    bool simulateNewLevel = false;
    bool simulateNewFrame = false;
    std::string simulateNewFrameName;
    bool simulateLuckyWheel = false;
};

/// A prize for every sector, and a sector named among them, or none.
bool IsWheel(const std::vector<int>& prizes, int sector);
bool HasWheel(const WinLoseViewModel& model);

engine::Route AfterResult(const WinLoseViewModel& model, const Simulation& simulation = {});
engine::Route AfterNewLevel(const WinLoseViewModel& model, const Simulation& simulation = {});
engine::Route AfterNewFrame(const WinLoseViewModel& model);

/// Makes the end of the next share move the chain on.
void ContinueAfterShare(const engine::Route& next);

} // namespace ResultChain
