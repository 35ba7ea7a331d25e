// A server upgraded over the database of the release before, as its players left it.
#include "server/ServerTest.h"

#include "server/core/Secrets.h"
#include "server/store/Schema.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace {

/// Version 1 of the database, as that release left it for two players. Anna won an online match against Bruno and was
/// paid for it, and then staked the first premium table and closed the app in the middle of that match; a selector's
/// draw still stands at the free table. Bruno has not saved his result of their match yet.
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
INSERT INTO progress VALUES ('bruno-id', 'BRISCOLA', 1, '{"experience": 0, "tables": {},
    "onlineOpponent": "anna-id", "onlineMatchSaved": false}');
)";

class Upgrade : public ServerTest {
protected:
    Upgrade() {
        server.reset();
        const std::filesystem::path file = folder.Path() / "server.db";
        for (const char* part : {"", "-wal", "-shm"})
            std::filesystem::remove(file.string() + part);
        SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        database.exec(server::SchemaSteps()[0]);
        database.exec(kPreviousRelease);
        for (const char* device : {"anna", "bruno"}) {
            SQLite::Statement link(database, "INSERT INTO identities VALUES ('universal', ?, ?, ?)");
            link.bind(1, server::HashOf(device));
            link.bind(2, server::HashOf(std::string("token of ") + device));
            link.bind(3, std::string(device) + "-id");
            link.exec();
        }
        database.exec("PRAGMA user_version = 1");
    }

    void SetUp() override { Restart(); }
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

} // namespace
