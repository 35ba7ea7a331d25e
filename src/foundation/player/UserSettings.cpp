/*
 * Stores the name and the balances and announces each assignment by an event, raised after the new
 * value is in place so that receivers read the current one.
 */
#include "foundation/player/UserSettings.h"

#include "foundation/events/EventSystem.h"
#include "foundation/events/PlayerEvents.h"
#include "foundation/log/CLog.h"

#include <algorithm>
#include <climits>

namespace {

// The wide parameters keep the difference from overflowing: from -2000000000 to 2000000000 is
// 4000000000, more than a 32-bit int holds.
void LogChange(std::string_view currency, long long from, long long to) {
    CLog::Log("Currency", fmt::format("{} from {} to {} ({})", currency, from, to, to - from));
}

} // namespace

void UserSettings::SetUserName(std::string name) {
    username_ = std::move(name);
    EventSystem::Raise(&IUpdateUsernameCallback::OnUpdateUsername, username_);
}

void UserSettings::SetCurrency1(int coins) {
    // Logged first, while the old balance is still there to compare.
    LogChange("Currency1", currency1_, coins);
    currency1_ = coins;
    EventSystem::Raise(&IUpdateBaseCurrencyCallback::OnUpdateCurrency1, currency1_);
}

void UserSettings::SetCurrency2(int gems) {
    LogChange("Currency2", currency2_, gems);
    currency2_ = gems;
    EventSystem::Raise(&IUpdateBaseCurrencyCallback::OnUpdateCurrency2, currency2_);
}

int UserSettings::GetExperienceLeftToNextLevel() const {
    // Widened before subtracting. With the next level at 500 and 620 points earned, the -120
    // becomes 0.
    const long long left = static_cast<long long>(UserExperienceNextLevel) - UserExperience;
    return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}
