/*
 * Builds the server's settings from the built-in JSON, with the operator's patch merged over it.
 * `LoadConfig` merges first and then passes the same root to one reader per section, each filling
 * its own fields of a single `Config`. A missing key, a wrong type or a broken rule throws, so a
 * caller gets either a complete configuration or one message that explains the refusal. Rules that
 * span several values are checked right after those values are read.
 */
#include "server/config/Config.h"

#include <nlohmann/json.hpp>

#include <numeric>
#include <stdexcept>

namespace server {
namespace {

constexpr std::size_t kLightWheelSteps = 4;
constexpr std::size_t kLampKinds = 5;

// The rule's text reaches the operator, since `LoadConfig` puts it after "The configuration is
// wrong: ".
void Expect(bool condition, const char* rule) {
    if (!condition)
        throw std::runtime_error(rule);
}

// A currency left out counts as 0, so {"gems": 5} reads as no coins and 5 gems.
Amount ReadAmount(const Fields& fields) {
    return {fields.CountOr("coins", 0), fields.CountOr("gems", 0)};
}

// Keeps the order of the JSON list. The call `read(parent)` stands inside `decltype`, so it only
// names the element type and is never run. The key must exist, but its list may be empty; callers
// that need an entry check for it themselves.
template <typename Read>
auto ReadList(const Fields& parent, const char* key, Read read) {
    std::vector<decltype(read(parent))> list;
    for (const Json& item : parent.Raw().at(key))
        list.push_back(read(Fields(item)));
    return list;
}

// Makes a copy of its own, so the document outlives the JSON that is local to `LoadConfig`.
Document ReadDocument(const Fields& parent, const char* key) {
    return std::make_shared<const Json>(parent.Raw().at(key));
}

// A value that is not text makes the conversion throw, which refuses the whole configuration.
std::map<std::string, std::string> ReadTexts(const Fields& parent, const char* key) {
    return parent.Object(key).Raw().get<std::map<std::string, std::string>>();
}

// Goes through the same rows twice, so a value and its weight share an index: rows of 100 coins
// with weight 3 and 500 coins with weight 1 give {100, 500} and {3, 1}.
Lottery ReadLottery(const Fields& parent, const char* key, const char* valueKey) {
    Lottery lottery{ReadList(parent, key, [&](const Fields& row) { return row.Count(valueKey); }),
                    ReadList(parent, key, [](const Fields& row) { return row.Count("weight"); })};
    // This refuses an empty list too, as its sum is 0.
    Expect(std::accumulate(lottery.weights.begin(), lottery.weights.end(), 0) > 0, "a draw needs some weight");
    return lottery;
}

void ReadTables(const Fields& root, Config& config) {
    config.tables = ReadList(root, "tables", [](const Fields& table) {
        return Table{table.Text("code"),
                     table.Count("matchesToUnlock"),
                     ReadAmount(table.Object("stake")),
                     ReadAmount(table.Object("prize")),
                     ReadAmount(table.Object("unlockReward")),
                     table.Flag("fortuneCookie")};
    });
    // The order of the list matters: its first entry must need 0 matches. Emptiness is tested
    // first, so that `tables[0]` exists.
    Expect(!config.tables.empty() && config.tables[0].matchesToUnlock == 0, "the first table must be open to all");
    config.selectorPercents = ReadLottery(root, "selector", "percent");

    const Fields online = root.Object("online");
    config.onlineWin = online.Count("win");
    config.onlineLoss = online.Count("loss");
    // These waits are in seconds, apart from `computerPaceMs`; where a lower bound is checked, 0
    // is allowed.
    config.reconnectWindow = online.Count("reconnectSeconds");
    Expect(config.reconnectWindow >= 0, "reconnectSeconds must not be negative");
    config.idleWindow = online.Count("idleSeconds");
    Expect(config.idleWindow >= 0, "idleSeconds must not be negative");
    config.unclaimedGamePaidAfter = online.Count("unclaimedPaidAfterSeconds");
    config.computerPaceMs = online.Count("computerPaceMilliseconds");
    Expect(config.computerPaceMs >= 0, "computerPaceMilliseconds must not be negative");
    config.computerWait = online.Count("computerWaitSeconds");
    Expect(config.computerWait >= 0, "computerWaitSeconds must not be negative");
    // Kept apart from `tables`, so `FindTable` does not look at it. Its stake and prize are in
    // coins alone.
    config.friendlyTable = {
        .code = "friendlyMatch", .stake = {online.Count("friendlyStake")}, .prize = {online.Count("friendlyWin")}};
}

void ReadBudgets(const Fields& root, Config& config) {
    const Fields budgets = root.Object("budgets");
    const Fields all = budgets.Object("received");
    const Fields fromOne = budgets.Object("receivedFromOne");
    config.received = {.window = budgets.Count("windowSeconds"),
                       .messages = all.Count("messages"),
                       .bytes = static_cast<std::size_t>(all.Count("bytes")),
                       .messagesFromOne = fromOne.Count("messages"),
                       .bytesFromOne = static_cast<std::size_t>(fromOne.Count("bytes"))};
    Expect(config.received.window > 0, "budgets.windowSeconds must be above 0");
    // With 60 messages allowed from all senders, a limit of 20 from one passes and 80 is refused,
    // since one sender could never reach it.
    Expect(config.received.messagesFromOne > 0 && config.received.messagesFromOne <= config.received.messages &&
               config.received.bytesFromOne <= config.received.bytes,
           "a budget from one sender must be above 0 and within the budget from all of them");
    // One sender's bytes must hold two records of the largest size.
    Expect(config.received.bytesFromOne >= Fields::kMaxRecordBytes * 2,
           "budgets.receivedFromOne.bytes must hold the largest record that a player may send");
    config.newAccountsPerAddress = budgets.Count("newAccountsPerAddress");
    config.newAccountsWindow = budgets.Count("newAccountsHours") * kHour;
    // 0 accounts is accepted because `CountNewAccount` reads it as no limit; the window must be
    // above 0 even then.
    Expect(config.newAccountsPerAddress >= 0 && config.newAccountsWindow > 0,
           "budgets.newAccountsPerAddress must not be negative, and budgets.newAccountsHours must be above 0");
    config.addressHeader = budgets.Text("addressHeader");
}

void ReadLevels(const Fields& root, Config& config) {
    // Both editions must be present: `AccountDetails` looks its rules up with `at`, which throws
    // for a missing one.
    for (const Edition edition : {Edition::Briscola, Edition::Scopa}) {
        const Fields rules = root.Object("editions").Object(Segment(edition).c_str());
        // The values are matched by position, so their order must follow the members of
        // `EditionRules`.
        config.editions[edition] = {rules.Count("maxPoints"), rules.Count("pointsPerExperienceRate"),
                                    rules.Count("firstLevel"), rules.Count("levelGrowth"),
                                    rules.Count("shortestMatchSeconds")};
        Expect(config.editions[edition].pointsPerExperienceRate > 0, "pointsPerExperienceRate must be above 0");
        Expect(config.editions[edition].shortestMatch >= 0, "shortestMatchSeconds must not be negative");
    }
    // The app works out a match's experience and its multiple from the remote keys, so the bounds come from them too.
    const Fields remote = root.Object("remote");
    // `ReadContent` keeps this same "remote" section whole, so one patch changes both the document
    // and these bounds.
    config.winRate = remote.Object("EXP_POINTS").Count("win");
    config.loseRate = remote.Object("EXP_POINTS").Count("lose");
    config.leastExperience = remote.Object("EXP_POINTS").Count("zero");
    config.multiplier = remote.Count("REWARD_MULTIPLIER");

    config.maxLevel = root.Count("maxLevel");
    config.levelWheel = ReadLottery(root.Object("levelWheel"), "sectors", "coins");
    config.levelWheelPercentPerLevel = root.Object("levelWheel").Count("percentPerLevel");
    config.levelUpTexts = ReadTexts(root, "levelUpTexts");
    config.frames = ReadList(root, "frames", [](const Fields& frame) {
        return Frame{frame.Text("id"), frame.Text("title"), frame.Count("level")};
    });
}

void ReadRewards(const Fields& root, Config& config) {
    config.dailyPrizes = ReadList(root, "dailyPrizes", ReadAmount);
    Expect(!config.dailyPrizes.empty(), "the calendar needs a day");
    // 100 coins or 2 gems pass, both together are refused, and a day with neither passes.
    for (const Amount& prize : config.dailyPrizes)
        Expect(prize.coins == 0 || prize.gems == 0, "a daily prize is in one currency");

    config.freeProductGems = root.Object("freeProduct").Count("gems");
    config.freeProductCooldown = root.Object("freeProduct").Count("cooldownSeconds");
    config.referralGems = root.Object("referral").Count("gems");
    config.maxReferrals = root.Object("referral").Count("maxPerPlayer");
    config.welcomeCoins = root.Object("welcomeGift").Count("coins");
    config.welcomeFrame = root.Object("welcomeGift").Text("frame");
    config.upgradeGems = root.Object("upgradeGift").Count("gems");
    config.upgradeFromVersion = root.Object("upgradeGift").Count("fromVersion");

    config.lightWheel = ReadList(root, "lightWheel", [](const Fields& step) {
        return LightWheelStep{step.Count("seconds"), ReadList(step, "standard", ReadAmount),
                              ReadList(step, "gold", ReadAmount)};
    });
    // The count of steps is checked before the loop, so `prizes` runs through exactly 5, 4, 3, 2.
    Expect(config.lightWheel.size() == kLightWheelSteps, "the light wheel has four steps");
    std::size_t prizes = kLampKinds;
    for (const LightWheelStep& step : config.lightWheel) {
        // Both lists of a step must have the same length: the second step needs 4 standard and 4
        // gold prizes.
        Expect(step.standard.size() == prizes && step.gold.size() == prizes,
               "light-wheel steps have 5, 4, 3, 2 prizes");
        --prizes;
    }
}

// Only the id, category, picture, price, contents and secret flag are required. A product without
// a "storeId" goes by its own id in the store, which is why the id is read first.
Product ReadProduct(const Fields& product) {
    const std::string id = product.Text("id");
    return {.id = id,
            .storeId = product.TextOr("storeId", id.c_str()),
            .category = product.Text("category"),
            .type = product.TextOr("type", "Consumable"),
            .picture = product.Text("picture"),
            .cents = product.Count("cents"),
            .gives = ReadAmount(product.Object("gives")),
            .secret = product.Flag("secret"),
            .noAdsDays = product.CountOr("noAdsDays", 0),
            .goldSpins = product.CountOr("goldSpins", 0)};
}

void ReadContent(const Fields& root, Config& config) {
    config.products = ReadList(root, "products", ReadProduct);
    // An announcement without "afterWins" gets 0.
    config.announcements = ReadList(root, "announcements", [](const Fields& item) {
        return Announcement{item.Text("id"), item.Text("type"), item.CountOr("afterWins", 0),
                            ReadDocument(item, "texts")};
    });
    config.latestVersion = root.Count("latestVersion");
    config.downloads = ReadTexts(root, "downloads");
    config.files = ReadTexts(root, "files");
    config.entities = ReadDocument(root, "entities");
    config.updateTexts = ReadDocument(root, "updateTexts");
    config.fortuneCookies = ReadDocument(root, "fortuneCookies");
    config.remote = ReadDocument(root, "remote");
    // `contains` is also false for JSON that is not an object, so a plain text or a list is
    // refused as well.
    Expect(config.updateTexts->contains("en"), "updateTexts needs \"en\"");
    // The type is tested as well as emptiness, because a filled object would otherwise pass for a
    // list.
    Expect(config.fortuneCookies->is_array() && !config.fortuneCookies->empty(), "there must be a fortune cookie");
}

} // namespace

// Gives null for an unknown code, and the first match if two tables share one. The pointer leads
// into `tables`, so it lasts only while that vector is unchanged.
const Table* Config::FindTable(const std::string& code) const {
    const auto found = std::find_if(tables.begin(), tables.end(), [&](const Table& t) { return t.code == code; });
    return found == tables.end() ? nullptr : &*found;
}

// The `try` spans the whole body, so a parse error, a missing key and a broken rule all leave with
// the same opening words.
Config LoadConfig(const std::string& patchJson) try {
    Json json = Json::parse(DefaultConfigJson());
    if (!patchJson.empty()) {
        const Json patch = Json::parse(patchJson);
        // Merging would add an unknown name without a word, so the patch's top-level names are
        // compared with the built-in ones beforehand.
        for (const auto& item : patch.items())
            if (!json.contains(item.key()))
                throw std::runtime_error("there is no setting \"" + item.key() + "\"");
        // Objects are merged key by key, but a list is replaced whole: a patch that changes one
        // table must give all of them. A null removes the key, and reading then fails if the
        // setting is required.
        json.merge_patch(patch);
    }
    const Fields root(json);

    Config config;
    config.startingBalance = ReadAmount(root.Object("startingBalance"));
    config.nicknamePrice = root.Count("nicknamePrice");
    config.maxFriends = root.Count("maxFriends");
    config.maxBlocked = root.Count("maxBlocked");
    config.supportAddress = root.Text("supportAddress");
    config.relayRooms = root.Flag("relayRooms");
    ReadTables(root, config);
    ReadBudgets(root, config);
    ReadLevels(root, config);
    ReadRewards(root, config);
    ReadContent(root, config);
    return config;
} catch (const std::exception& problem) {
    throw std::runtime_error(std::string("The configuration is wrong: ") + problem.what());
}

} // namespace server
