// A server upgraded over the database of the release before, as its players left it.
#include "server/ServerTest.h"

#include "server/core/Secrets.h"
#include "server/store/Schema.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace {

/// Version 1 of the database, as that release left it for two players. Anna won an online match against Bruno and was
/// paid for it, and then staked the first premium table and closed the app in the middle of that match; a selector's
/// draw still stands at the free table. Bruno has not saved his result of their match yet, nor spun the wheel of his
/// level, which that release kept as its coins alone.
constexpr const char* kPreviousRelease = R"(
INSERT INTO players VALUES ('anna-id', 'Anna', 5000, 10, '{"avatar": "newAvatar_01", "frame": "frame_1"}');
INSERT INTO players VALUES ('bruno-id', 'Bruno', 5000, 10, '{"avatar": "newAvatar_01", "frame": "frame_1"}');
INSERT INTO ledger (player, time, coins, gems, reason) VALUES
    ('anna-id', 1773400000, 5000, 10, 'New account'),
    ('anna-id', 1773480000, 5000, 0, 'Match'),
    ('anna-id', 1773486000, -5000, 0, 'Stake at premium1'),
    ('bruno-id', 1773400000, 5000, 10, 'New account');
INSERT INTO matches VALUES ('match-1', 'BRISCOLA', 'anna-id', 'bruno-id', 1773478000, 0);
INSERT INTO progress VALUES ('anna-id', 'BRISCOLA', 1, '{"experience": 120, "levelBonus": 0,
    "statistics": {"played": 5, "won": 1, "lastResults": [false, false, false, false, true]},
    "tables": {"free": {"played": 4, "unlocked": false, "rewardTaken": false, "stakePaid": false, "drawnRow": 2},
               "premium1": {"played": 0, "unlocked": true, "rewardTaken": false, "stakePaid": true, "drawnRow": -1}},
    "multipliableCoins": 5000, "multipliableExperience": 120, "onlineOpponent": "bruno-id", "onlineMatchSaved": true}');
INSERT INTO progress VALUES ('bruno-id', 'BRISCOLA', 2, '{"experience": 240, "levelBonus": 5000, "tables": {},
    "onlineOpponent": "anna-id", "onlineMatchSaved": false}');
)";

/// Version 7 of the database, which kept the wheels of the levels in the progress record, each with its prizes.
/// Anna left three unspun: one of them was drawn when the wheels of level 2 had other prizes.
constexpr const char* kWheelsInTheRecord = R"(
INSERT INTO players VALUES ('anna-id', 'Anna', 5000, 10, '{"avatar": "newAvatar_01", "frame": "frame_1"}');
INSERT INTO players VALUES ('bruno-id', 'Bruno', 5000, 10, '{"avatar": "newAvatar_01", "frame": "frame_1"}');
INSERT INTO ledger (player, time, coins, gems, reason) VALUES
    ('anna-id', 1773400000, 5000, 10, 'New account'), ('bruno-id', 1773400000, 5000, 10, 'New account');
INSERT INTO progress VALUES ('anna-id', 'BRISCOLA', 3, '{"experience": 560, "levelBonus": 0, "levelBonuses": [
    {"level": 2, "sector": 7, "values": [50000, 2000, 10000, 3000, 25000, 4000, 7500, 5000]},
    {"level": 2, "sector": 3, "values": [40000, 1000, 8000, 3333, 20000, 3500, 6000, 4500]},
    {"level": 3, "sector": 1, "values": [55000, 2200, 11000, 3300, 27500, 4400, 8250, 5500]}],
    "statistics": {"played": 3, "won": 3}}');
)";

/// A database as an earlier release left it, for the server to upgrade as it starts.
class OlderDatabase : public ServerTest {
protected:
    OlderDatabase(std::size_t version, const char* rows) {
        server.reset();
        const std::filesystem::path file = folder.Path() / "server.db";
        for (const char* part : {"", "-wal", "-shm"})
            std::filesystem::remove(file.string() + part);
        SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        for (std::size_t step = 0; step < version; ++step)
            database.exec(server::SchemaSteps()[step]);
        database.exec(rows);
        for (const char* device : {"anna", "bruno"}) {
            SQLite::Statement link(database, "INSERT INTO identities VALUES ('universal', ?, ?, ?)");
            link.bind(1, server::HashOf(device));
            link.bind(2, server::HashOf(std::string("token of ") + device));
            link.bind(3, std::string(device) + "-id");
            link.exec();
        }
        database.exec("PRAGMA user_version = " + std::to_string(version));
    }

    void SetUp() override { Restart(); }

    static Json Owed(Device& device) {
        return device.Account()["scriptData"]["playerData"]["gameData"]["BRISCOLA"]["levelBonuses"];
    }

    /// Spins every wheel owed, and gives what each paid.
    static std::vector<int> SpinAll(Device& device) {
        std::vector<int> paid;
        for (Balance before = device.Wallet();
             !device.Run("events/REDEEM_REWARD", {{"type", "LUCKY_WHEEL"}}).contains("error"); before = device.Wallet())
            paid.push_back((device.Wallet() - before).coins);
        return paid;
    }
};

class Upgrade : public OlderDatabase {
protected:
    Upgrade() : OlderDatabase(1, kPreviousRelease) {}
};

class UpgradeOfTheWheels : public OlderDatabase {
protected:
    UpgradeOfTheWheels() : OlderDatabase(7, kWheelsInTheRecord) {}
};

TEST_F(Upgrade, AnOnlineResultThatThePreviousReleasePaidIsNotPaidAgainAndTheOtherMemberStillSavesTheirs) {
    Device anna(*this, "anna");
    Device bruno(*this, "bruno");
    const auto online = [](const char* opponent) {
        return Device::ScoreBody({{"LEV", 4}, {"OPP_ID", opponent}, {"TABLE_TYPE", "multiplayer"}});
    };
    EXPECT_EQ(anna.Refusal("SCORE", online("bruno-id")), "ALREADY_SAVED");
    bruno.Event("SCORE", online("anna-id"));
    EXPECT_EQ(bruno.Refusal("SCORE", online("anna-id")), "ALREADY_SAVED");
}

TEST_F(Upgrade, AMatchStakedUnderThePreviousReleaseIsClosedByItsResultAndItsStakeIsNotTakenAgain) {
    Device anna(*this, "anna");
    const Balance before = anna.Wallet();
    anna.Event("SCORE", Device::ScoreBody({{"TABLE_TYPE", "premium1"}}));
    EXPECT_EQ(anna.Wallet(), before + Balance{10000});
    EXPECT_EQ(anna.Refusal("SCORE", Device::ScoreBody()), "MATCH_NOT_OPENED");
    EXPECT_FALSE(anna.Event("USE_CURRENCY", {{"reason", "Table premium1"}, {"qty", 5000}}).contains("stakeStood"));
    EXPECT_EQ(anna.Wallet(), before + Balance{10000} - Balance{5000});
    EXPECT_EQ(anna.Account()["scriptData"]["userStats"]["last5"], Json::parse("[false, false, false, true, true]"));
}

TEST_F(Upgrade, TheCoinsOfAnUnspunWheelAreOwedAsTheWheelOfThatLevelLandingOnThem) {
    Device bruno(*this, "bruno");
    EXPECT_EQ(Owed(bruno), Json::parse(R"([{"level": 2,
        "wheelValues": [50000, 2000, 10000, 3000, 25000, 4000, 7500, 5000], "wheelPrizeIdx": 7}])"));
    EXPECT_EQ(SpinAll(bruno), std::vector<int>{5000});
}

TEST_F(UpgradeOfTheWheels, TheWheelsThatTheRecordKeptAreOwedOldestFirstAndPayWhatTheyWereDrawnFor) {
    Device anna(*this, "anna");
    EXPECT_EQ(Owed(anna), Json::parse(R"([
        {"level": 2, "wheelValues": [50000, 2000, 10000, 3000, 25000, 4000, 7500, 5000], "wheelPrizeIdx": 7},
        {"level": 2, "wheelValues": [50000, 2000, 10000, 3333, 25000, 4000, 7500, 5000], "wheelPrizeIdx": 3},
        {"level": 3, "wheelValues": [55000, 2200, 11000, 3300, 27500, 4400, 8250, 5500], "wheelPrizeIdx": 1}])"));
    // The rest of the record is kept.
    const Json game = anna.Account()["scriptData"]["playerData"]["gameData"]["BRISCOLA"];
    EXPECT_EQ(game["status"], 3);
    EXPECT_EQ(game["total"], 3);
    EXPECT_EQ(SpinAll(anna), (std::vector<int>{5000, 3333, 2200}));
    EXPECT_EQ(Owed(anna), Json::array());
}

} // namespace
