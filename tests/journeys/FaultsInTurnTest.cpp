/*
 * Spoils the calls of the app one at a time and checks that the player still gets home, that the
 * balance equals the ledger and that no ledger row is added twice. A day is cut into legs, each
 * with a part that prepares and a part that plays; Play runs one leg for a fresh player under one
 * fault and counts its calls. SpoilEveryCall uses that count to go through every call with every
 * fault. The legs act through Optimist, so that an offer which a fault took away is passed over.
 */
#include "journeys/Player.h"
#include "support/Soak.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr const char* kFaults[] = {"fail", "unanswered", "lost", "alllost"};
const std::vector<std::string> kNextDay{"--date", "2026-03-15"};
/// The first premium table is open from the start.
constexpr const char* kConfig = R"({"startingBalance": {"coins": 50000}, "tables": [
    {"code": "free", "matchesToUnlock": 0, "stake": {}, "prize": {"coins": 3200}, "unlockReward": {}},
    {"code": "premium1", "matchesToUnlock": 0, "stake": {"coins": 5000}, "prize": {"coins": 10000},
     "unlockReward": {}}]})";

/// Takes what is offered, and does without what a failed call has taken away.
class Optimist : public Player {
public:
    using Player::Player;

    // Looks once a second, up to the given patience, and answers false when the offer never comes,
    // so that the caller can go on without it.
    bool TapIfOffered(const std::string& id, int patienceSeconds = 5) {
        for (int second = 0; second < patienceSeconds && !CanTap(id); ++second)
            Do("run 1");
        return CanTap(id) && Do("tap " + id).at("ok");
    }

    bool WatchVideo() { return TapIfOffered("Advert/close", 40); }
    long LastCall() const { return State().at("lastCall"); }
};

/// A part of a player's day. Only the calls of `play` are spoiled.
struct Leg {
    const char* name;
    // Runs before the fault is set, and its ledger rows and calls are not counted.
    void (*prepare)(Optimist&);
    void (*play)(Optimist&);
    /// The ledger's rows when nothing goes wrong.
    std::vector<std::string> earns;
};

// GoogleTest finds this by the argument's type and takes the test's name from it, so a leg's name
// needs letters, digits or underscores only.
void PrintTo(const Leg& leg, std::ostream* out) {
    *out << leg.name;
}

void GoHome(Optimist& player) {
    player.Do("go home");
}

void ComeBackNextDay(Optimist& player) {
    // The first day must have reached the home page, so that the relaunch finds a player who
    // returns.
    GoHome(player);
    player.Relaunch(kNextDay);
}

void CollectDailyPrize(Optimist& player) {
    if (player.TapIfOffered("DailyPrize/collect", 40))
        player.Do("run 10");
}

void StakeAndPlay(Optimist& player) {
    player.Do("go match premium1");
    player.PlayMatch(Aim::Win);
    if (player.TapIfOffered("WinLose/multiplier") && player.WatchVideo())
        player.Do("run 40");
}

void SpinBothWheels(Optimist& player) {
    // The chain stops at the first thing that is not offered, so a failed light wheel also ends
    // the try for the gold one.
    if (player.TapIfOffered("HomePage/wheel") && player.TapIfOffered("PushWin/obtain", 40) && player.WatchVideo() &&
        player.TapIfOffered("PushWin/stop") && player.TapIfOffered("PushWinGold/obtain", 40) &&
        player.TapIfOffered("PurchaseSheet/buy") && player.TapIfOffered("PushWinGold/stop", 40))
        player.Do("run 40");
}

void Shop(Optimist& player) {
    if (player.TapIfOffered("HomePage/shop") && player.TapIfOffered("Shop/free", 40))
        player.WatchVideo();
    // The second purchase starts from the home page again, however the free product went.
    GoHome(player);
    if (player.TapIfOffered("HomePage/shop") && player.TapIfOffered("Shop/buy/coins_pack_small", 40))
        player.TapIfOffered("PurchaseSheet/buy");
}

const Leg kLegs[] = {
    {"FirstStart", [](Optimist&) {}, GoHome, {"New account"}},
    {"DailyPrize", ComeBackNextDay, CollectDailyPrize, {"Daily prize"}},
    {"StakedMatch", GoHome, StakeAndPlay, {"Stake at premium1"}},
    {"LightWheels", GoHome, SpinBothWheels, {"Light wheel", "Gold wheel"}},
    {"Shop", GoHome, Shop, {"Free product", "Bought coins_pack_small"}},
};

class FaultsInTurn : public testing::TestWithParam<Leg> {
protected:
    /// Gives the number of calls that the leg made.
    long Play(const std::string& spoil, int seed = 1) try {
        SCOPED_TRACE(edition + ", " + spoil);
        const Leg& leg = GetParam();
        Optimist player({"--edition", edition, "--config", kConfig, "--seed", std::to_string(seed)});
        leg.prepare(player);
        const auto rowsBefore = std::ssize(player.LedgerReasons());
        const long callsBefore = player.LastCall();
        player.Do(spoil);
        leg.play(player);
        GoHome(player);
        // Counted before the relaunch, whose calls are not part of the leg.
        const long calls = player.LastCall() - callsBefore;

        // What counts is what a new start reads back. The daily leg keeps its later date, so that
        // its clock does not go back.
        player.Relaunch(leg.prepare == ComeBackNextDay ? kNextDay : std::vector<std::string>());
        GoHome(player);
        EXPECT_EQ(player.Balance(), player.Ledger());
        const std::vector<std::string> reasons = player.LedgerReasons();
        // Only rows added since the preparation are judged. Two rows "Daily prize" would count as
        // 2 and fail.
        const std::multiset<std::string> added(reasons.begin() + rowsBefore, reasons.end());
        for (const std::string& reason : added)
            EXPECT_EQ(added.count(reason), 1U) << reason;
        // The repeat of a call makes up for one lost answer, so that the player misses nothing.
        if (spoil == kNoFault || spoil.ends_with(" lost")) {
            // The space in " lost" matters: "spoil +3 lost" gets here, while "spoil +3 alllost"
            // does not and may cost the player a row.
            for (const std::string& reason : leg.earns)
                EXPECT_TRUE(added.contains(reason)) << reason;
        }
        return calls;
    } catch (const std::exception& stuck) {
        // A leg that gets stuck is one failure, and the remaining faults still run. Its count of 0
        // keeps it from being the busiest.
        ADD_FAILURE() << edition << ", " << spoil << ": " << stuck.what();
        return 0;
    }

    void SpoilEveryCall() {
        // A won match with a video and a new level makes the most calls.
        constexpr int kSeedsTried = 8;
        std::pair<long, int> busiest;
        // Pairs compare by calls first and then by seed, so of 30 calls with seed 2 and 30 with
        // seed 5 the latter stays.
        for (int seed = 1; seed <= kSeedsTried; ++seed)
            busiest = std::max(busiest, {Play(kNoFault, seed), seed});
        const auto [calls, seed] = busiest;
        // With 30 calls and four faults this plays the leg 120 times, each with the busiest seed,
        // so that the same calls come up again.
        for (long call = 1; call <= calls; ++call)
            for (const char* fault : kFaults)
                Play("spoil +" + std::to_string(call) + " " + fault, seed);
        std::printf("%s: %ld calls, each spoiled in every way\n", edition.c_str(), calls);
    }

    // Sent in place of a "spoil" command, so that a run without a fault takes the same path
    // through Play.
    static constexpr const char* kNoFault = "state";
    std::string edition = "briscola";
};

TEST_P(FaultsInTurn, LeaveAUsableScreenAndPayNothingTwice) {
    if (soak::IsExhaustive()) {
        SpoilEveryCall();
        edition = "scopa";
        SpoilEveryCall();
    } else {
        // The short run plays each leg twice in one edition: once without a fault, and once with
        // its first call spoiled.
        Play(kNoFault);
        Play("spoil +1 alllost");
    }
}

INSTANTIATE_TEST_SUITE_P(, FaultsInTurn, testing::ValuesIn(kLegs), testing::PrintToStringParamName());

} // namespace
