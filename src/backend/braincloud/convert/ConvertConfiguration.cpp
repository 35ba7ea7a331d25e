/*
 * Reads the configuration replies: coin rules, tables, lucky wheels, the daily calendar and the
 * shop catalogue. Coin rules are the exception to the pattern, since they are written into static
 * values that the game shares, while the rest is returned as records. Helpers each read one entry,
 * and an entry that lacks a required field throws and so rejects the whole reply.
 */
#include "backend/braincloud/convert/BraincloudDataConverter.h"

#include "backend/braincloud/convert/ReplyReading.h"
#include "backend/contract/records/ConfigurationData.h"
#include "cardtable/tables/Constants.h"
#include "foundation/player/CGlobals.h"

#include <algorithm>

using namespace reply;

namespace {

// Sorts one rule by its code into the matching static value; a code not listed here is ignored.
// Rules take effect one at a time, so those read before a malformed one stay applied.
void ApplyCoinRule(const BCGSData& rule) {
    const std::string code = rule.GetString("shortCode");
    if (code == "COINS_WIN_MULTI") {
        CGlobals::MULTIPLAYER_WIN_RANDOM = RequiredNumber(rule, "coins");
        // The required read above has already thrown if the number is missing, so this text cannot
        // be empty.
        Constants::COINS_WIN_MULTI = NumberText(rule, "coins");
    } else if (code == "COINS_END_MATCH_MULTI") {
        CGlobals::MULTIPLAYER_LOOSE = RequiredNumber(rule, "coins");
        Constants::COINS_END_MATCH_MULTI = NumberText(rule, "coins");
    } else if (code == "COINS_LEVEL_UP") {
        // Only the text form is kept, and a missing number gives an empty text instead of
        // throwing.
        Constants::COINS_LEVEL_UP = NumberText(rule, "coins");
    } else if (code == "COINS_CHANGE_USERNAME") {
        Constants::PRICE_CHANGE_USERNAME = RequiredNumber(rule, "coins");
    } else if (code == "COINS_REWARDS") {
        // This rule carries its amount under a key of its own, not under "coins".
        Constants::REFERRAL_GEM_REWARD = RequiredNumber(rule, "gemReferral");
    }
}

std::shared_ptr<DataTables> ReadTable(const BCGSData& entry) {
    // The arguments are positional and several neighbours are plain numbers, so a swapped pair
    // would still compile. Keep the order in step with the constructor.
    return std::make_shared<DataTables>(
        entry.GetString("shortCode"), RequiredNumber(entry, "unlockValue"), RequiredNumber(entry, "bet"),
        RequiredNumber(entry, "win"), RequiredNumber(entry, "unlockReward"), entry.GetString("unlockRewardExtra"),
        RequiredNumber(entry, "currency"), entry.GetString("rewardExtra"), entry.GetString("betExtra"),
        RequiredNumber(entry, "maxPrize"), RequiredNumber(entry, "winSelector"));
}

/// A table that is listed twice keeps its first place and takes its last values.
void Store(TableList& tables, std::shared_ptr<DataTables> table) {
    // The comparison reads the code through each shared pointer, so the list must never hold a
    // null. Replacing an entry swaps the pointer; whoever still holds the old table keeps the old
    // values.
    const auto known = std::ranges::find(tables, table->shortCode, &DataTables::shortCode);
    if (known == tables.end())
        tables.push_back(std::move(table));
    else
        *known = std::move(table);
}

// The second list's key is built from the first: "rewards_premium" leads to
// "rewards_premium_currency2". A missing list becomes an empty one, but the timer is required.
LuckyWheelData::RewardData ReadWheel(const BCGSData& step, const std::string& coinsKey) {
    return {.durationTimer = RequiredNumber(step, "timer"),
            .rewardsList = step.GetIntList(coinsKey).value_or(std::vector<int>()),
            .rewardListCurrency2 = step.GetIntList(coinsKey + "_currency2").value_or(std::vector<int>())};
}

CurrencyAmount ReadDailyPrize(const BCGSData& day) {
    if (day.BaseData().empty())
        throw BCGSDataError("A day of the calendar has no prize");
    // The key itself names the currency and its value is the amount, so a day of {"gold": 50}
    // becomes "gold" and 50. Only the first entry is read, which is why an empty day has to be
    // refused beforehand.
    const std::string& currency = day.BaseData().begin()->first;
    return {currency, RequiredNumber(day, currency)};
}

/// An amount of coins or, when there are none, of gems.
struct Amounts {
    explicit Amounts(const BCGSData& data)
        : base(Number(data, "system__currency1")), premium(Number(data, "system__currency2")) {}

    ShopCurrencyType Type() const {
        // Coins win when both amounts are positive: 100 and 20 give Base, 0 and 20 give Premium.
        // Zero or less in both gives None.
        if (base > 0)
            return ShopCurrencyType::Base;
        return premium > 0 ? ShopCurrencyType::Premium : ShopCurrencyType::None;
    }

    int base;
    int premium;
};

ShopItem ReadItem(const std::string& id, const BCGSData& entry) {
    // An item without a price gets two zero amounts and therefore the type None. The flags and
    // "meta" below have no such fallback and throw when missing.
    const Amounts price(entry.GetBCGSData("buyPrice").value_or(BCGSData()));
    ShopItem item{.id = id,
                  .type = entry.GetString("type"),
                  .description = entry.GetString("desc"),
                  .category = entry.GetString("category"),
                  .iconUrl = entry.GetString("image"),
                  .consumable = RequiredFlag(entry, "consumable"),
                  .stackable = RequiredFlag(entry, "stackable"),
                  .currencyType = price.Type(),
                  .meta = RequiredObject(entry, "meta")};
    // Both amounts are passed on, although the currency type names just one of them.
    item.SetPrice(price.base, price.premium);
    return item;
}

ShopProduct ReadProduct(const BCGSData& entry) {
    const BCGSData priceData = entry.GetBCGSData("priceData").value_or(BCGSData());
    // These are the amounts that the entry lists under "currency", separate from the reference
    // price in priceData.
    const Amounts given(entry.GetBCGSData("currency").value_or(BCGSData()));
    ShopProduct product{.id = entry.GetString("itemId"),
                        .type = entry.GetString("type"),
                        .platformId = priceData.GetString("id"),
                        .title = entry.GetString("title"),
                        .description = entry.GetString("description"),
                        .category = entry.GetString("category"),
                        .iconUrl = entry.GetString("imageUrl"),
                        .priceValue = Number(priceData, "referencePrice"),
                        .currencyType = given.Type()};
    product.SetCurrency(given.base, given.premium);

    const BCGSData items = RequiredObject(entry, "items");
    // Items are keyed by their id, so the key is handed to ReadItem along with the object. An
    // empty "items" object gives a product without items, but a missing one throws.
    for (const auto& item : items.BaseData())
        product.items.push_back(ReadItem(item.first, RequiredObject(items, item.first)));
    return product;
}

} // namespace

CoinsRewardData BraincloudDataConverter::ConvertToCoinsRewardData(const LogEventResponse& response) {
    const BCGSData script = RequiredScriptData(response);
    // The rules are applied before the tables are read, so they remain in force even if
    // "tableConf" then turns out to be missing.
    for (const BCGSData& rule : RequiredObjects(script, "listConf"))
        ApplyCoinRule(rule);

    CoinsRewardData tables;
    for (const BCGSData& entry : RequiredObjects(script, "tableConf"))
        Store(tables.data, ReadTable(entry));
    return tables;
}

ExperienceRewardData BraincloudDataConverter::ConverteToExperienceRewardData(const LogEventResponse& response) {
    // The numbers are read only as a check on the reply's shape. A good reply yields an empty
    // record, and an entry without "exp" throws.
    for (const BCGSData& entry : RequiredObjects(RequiredScriptData(response), "listConf"))
        RequiredNumber(entry, "exp");
    return {};
}

LuckyWheelData BraincloudDataConverter::ConvertToLuckyWheelData(const LogEventResponse& response) {
    const BCGSData steps = RequiredObject(RequiredScriptData(response), "videoRewardConf");
    LuckyWheelData wheels;
    // Steps are looked up by number and must run from "1" without a gap: with the keys "1", "2"
    // and "4" the lookup of "3" throws. Step 1 is stored twice, as "1" and as "1P" for the premium
    // rewards, both with the same timer.
    for (std::size_t number = 1; number <= steps.BaseData().size(); ++number) {
        const std::string key = std::to_string(number);
        const BCGSData step = RequiredObject(steps, key);
        wheels.data[key] = ReadWheel(step, "rewards");
        wheels.data[key + "P"] = ReadWheel(step, "rewards_premium");
    }
    return wheels;
}

DailyRewardsData BraincloudDataConverter::ConvertToDailyRewardsData(const LogEventResponse& response) {
    const BCGSData script = RequiredScriptData(response);
    DailyRewardsData calendar;
    for (const BCGSData& day : RequiredObjects(script, "dailyRewardConf"))
        calendar.rewards.push_back(ReadDailyPrize(day));
    // A step of -1 means that the reply named none.
    calendar.step = NumberOr(script, "dailyRewardStep", -1);
    calendar.isRedeemed = FlagOrFalse(script, "dailyRewardRedeemed");
    return calendar;
}

ProductsData BraincloudDataConverter::ConvertToProductsData(const LogEventResponse& response) {
    ProductsData products;
    // The list lies in the reply itself, not in its script data.
    for (const BCGSData& entry : RequiredObjects(response.BaseData(), "data")) {
        // This category is skipped before it is read, so such entries need not have the fields
        // that ReadProduct demands.
        if (entry.GetString("category") != "VGOOD")
            products.catalogue.push_back(ReadProduct(entry));
    }
    return products;
}
