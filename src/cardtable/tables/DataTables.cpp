/*
 * Builds a table's record and interprets its short code and its packed extras. The short code
 * decides the premium number, which decides the name's key. Extras stay stored as text and are
 * unpacked again on each query, so a change to the text takes effect at the next call.
 */
#include "cardtable/tables/DataTables.h"

#include "cardtable/tables/ConfigTables.h"
#include "engine/core/Text.h"
#include "engine/system/Localization.h"

namespace Text = engine::Text;

namespace {

int IntegerExtra(const DataTables::Extras& extras, std::string_view key, int fallback) {
    const auto found = extras.find(key);
    // A missing key and an unreadable value both end in the fallback, so callers cannot tell them
    // apart.
    return found == extras.end() ? fallback : Text::ToInt(found->second).value_or(fallback);
}

/// The backend may list a table that this version has no name for.
std::string NameOrCode(const std::string& key, const std::string& shortCode) {
    return engine::Localization::Has(key) ? engine::Localization::Find(key).value_or(shortCode) : shortCode;
}

} // namespace

DataTables::DataTables(std::string shortCode, int unlockValue, int bet, int win, int unlockReward,
                       std::string unlockRewardExtra, int currency, std::string rewardExtra, std::string betExtra,
                       int maxPrize, int winSelector)
    : shortCode(std::move(shortCode)), unlockValue(unlockValue), bet(bet), win(win), winSelector(winSelector),
      unlockReward(unlockReward), unlockRewardExtra(std::move(unlockRewardExtra)), isUnlocked(unlockValue <= 0),
      currency(currency), rewardExtra(std::move(rewardExtra)), betExtra(std::move(betExtra)), maxPrize(maxPrize) {
    // The parameter has been moved from by now, hence `this->shortCode`. The name is resolved
    // once, here, and does not follow a later change of language.
    nameTable = NameOrCode(NameKey(), this->shortCode);
}

int DataTables::PremiumIndex() const {
    const std::string_view root = ConfigTables::PREMIUM_ROOT_KEY;
    // A code that contains the root is at least as long, so `substr` cannot throw. "premium3"
    // gives 3, and "premium" with no number gives -1.
    return Text::Contains(shortCode, root) ? Text::ToInt(shortCode.substr(root.size())).value_or(-1) : -1;
}

std::string DataTables::NameKey() const {
    const int index = PremiumIndex();
    // Premium numbers start at 1; 0 and -1 both take the free table's name.
    return index > 0 ? "NAME_TABLE_PREMIUM_" + std::to_string(index) : "NAME_TABLE_FREE";
}

bool DataTables::hasReward() const {
    // Extras made of blanks alone do not count as a reward.
    return unlockReward != 0 || !Text::Trim(unlockRewardExtra).empty();
}

int DataTables::GetExtraUnlockReward(std::string_view key, int fallback) const {
    return IntegerExtra(GetExtraUnlockRewards(), key, fallback);
}

int DataTables::getExtraBet(std::string_view key, int fallback) const {
    return IntegerExtra(getExtraBets(), key, fallback);
}

DataTables::Extras DataTables::Unpack(std::string_view packed) {
    Extras extras;
    for (const std::string& pair : Text::Split(packed, '|')) {
        std::vector<std::string> parts = Text::Split(pair, '=');
        // Guarantees a key and a value: "cookie" without "=" gets an empty value, and parts beyond
        // the second are dropped.
        parts.resize(2);
        // `emplace` leaves an existing key alone, so "a=1|a=2" keeps 1.
        extras.emplace(parts[0], parts[1]);
    }
    return extras;
}
