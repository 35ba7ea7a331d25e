/*
 * Reads the answers that follow play: the check before a table, the results of a match, the light
 * wheel and plain events. A level-up answer is read piece by piece, each piece only if the reply
 * mentions it, and some pieces change the shared tables and globals as well as the returned
 * record. Both wheel readers also serve the account reply, so their input is an object and not a
 * response.
 */
#include "backend/braincloud/convert/BraincloudDataConverter.h"

#include "backend/braincloud/convert/ReplyReading.h"
#include "cardtable/tables/ConfigTables.h"
#include "engine/core/Text.h"
#include "foundation/Edition.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"

using namespace reply;

namespace {

std::string LevelUpTextKey() {
    // Only "en" and "es" have keys of their own; every other language reads "text_it".
    const std::string language = Lang::LanguagePrefix();
    return "text_" + (language == "en" || language == "es" ? language : "it");
}

/// The last run of digits; -1 when there is none, or none that fits.
int LastNumberIn(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    // Cuts off what follows the last digit, then what precedes its run: "Level 12: 500 coins"
    // becomes "Level 12: 500" and then "500". Without a digit the search gives npos, and adding 1
    // wraps it to 0, which leaves an empty text.
    text = text.substr(0, text.find_last_of(kDigits) + 1);
    return engine::Text::ToInt(text.substr(text.find_last_not_of(kDigits) + 1)).value_or(-1);
}

void ReadNewLevel(LevelupData& result, const BCGSData& script) {
    result.prizeWheelData = script.GetIntList("wheelValues");
    result.newPlayerLevel = NumberOr(script, "newStatus", -1);
    result.levelUpMessage = script.GetString(LevelUpTextKey());
    // The prize is taken out of the message, so the message must be read first, and its last
    // number must be the prize.
    result.prize = LastNumberIn(result.levelUpMessage);
    result.wheelPrizeIndex = NumberOr(script, "wheelPrizeIdx", -1);
}

} // namespace

TableCheckData BraincloudDataConverter::ConvertToTableCheckData(const LogEventResponse& response) {
    const BCGSData script = RequiredScriptData(response);
    TableCheckData check;
    // Totals of -1 mean that the reply gave none, which keeps them apart from a real balance of 0.
    check.newTotalCurrency = NumberOr(script, "newValue", -1);
    check.newTotalCurrency2 = NumberOr(script, "newValue2", -1);
    check.stakeCarried = script.GetBoolean("stakeStood").value_or(false);
    // Tested before the general errors, so that a reply with both reports the lack of funds.
    if (script.ContainsKey("INSUFFICIENT_FUNDS"))
        check.errorType = TableCheckData::ErrorType::InsufficientCurrency;
    else if (response.Errors())
        check.errorType = TableCheckData::ErrorType::NetworkError;
    return check;
}

LevelupData BraincloudDataConverter::ConvertToLevelupData(const LogEventResponse& response) {
    LevelupData result;
    // Script data is demanded only inside these branches. A reply that mentions none of the keys
    // therefore gives an untouched record instead of throwing.
    if (response.Mentions("newStatus"))
        ReadNewLevel(result, RequiredScriptData(response));
    if (response.Mentions("levelBonuses"))
        AdoptLevelBonuses(RequiredScriptData(response));
    if (response.Mentions("TABLE_UNLOCKED")) {
        // Changes the shared table itself; a code that finds no table is passed over.
        if (const auto table = ConfigTables::GetTableData(RequiredScriptData(response).GetString("TABLE_UNLOCKED")))
            table->isUnlocked = true;
    }
    if (response.Mentions("newFrame"))
        result.newFrame = RequiredScriptData(response).GetString("newFrame");
    if (response.Mentions("listAchievements"))
        result.listAchievements = RequiredScriptData(response).GetStringList("listAchievements");
    if (response.Mentions("cookie"))
        result.cookie = RequiredObject(RequiredScriptData(response), "cookie");
    // Online, the game as the server counted it, which is what pays.
    if (response.Mentions("outcome"))
        result.counted = CountedOf(RequiredScriptData(response));
    return result;
}

void BraincloudDataConverter::AdoptLevelBonuses(const BCGSData& holder) {
    const std::optional<std::vector<BCGSData>> wheels = holder.GetBCGSDataList("levelBonuses");
    // No list leaves the owed wheels as they are, while an empty list clears them.
    if (!wheels)
        return;
    // Built aside and moved in at the end, so a malformed wheel throws before the stored list is
    // touched.
    std::vector<UserGlobals::LevelBonusWheel> owed;
    for (const BCGSData& wheel : *wheels)
        owed.push_back({.level = Number(wheel, "level"),
                        .prizes = wheel.GetIntList("wheelValues").value_or(std::vector<int>()),
                        .sector = NumberOr(wheel, "wheelPrizeIdx", -1)});
    GlobalsManager::Globals().levelBonusesOwed = std::move(owed);
}

PushWinData BraincloudDataConverter::ConvertToPushWinData(const LogEventResponse& response) {
    // Here the wheel lies at the top of the reply, whereas the account reply keeps it in its
    // script data.
    return ReadLightWheel(response.BaseData());
}

PushWinData BraincloudDataConverter::ReadLightWheel(const BCGSData& holder) {
    // A missing wheel is read as an empty one, which starts at step 1 with no countdown. The time
    // and the gold spins belong to the holder and are read even then.
    const BCGSData wheel = ObjectOrEmpty(holder, Edition::Current().LightWheelKey());
    PushWinData state;
    state.PushWinWheelStep = wheel.GetInt("step").value_or(1);
    state.PushWinWheelCountdown = Number(wheel, "countdown");
    state.PushWinWheelUtcNow = Number(holder, "utcNow");
    state.goldSpinsOwed = Number(holder, "goldSpinsOwed");
    return state;
}

EventResponseData BraincloudDataConverter::ConvertToEventResponseData(const LogEventResponse& response) {
    EventResponseData answer;
    // Falls back to the whole reply when there is no script data, so this conversion does not
    // throw for lack of it.
    answer.data = response.ScriptData().value_or(response.BaseData());
    return answer;
}
