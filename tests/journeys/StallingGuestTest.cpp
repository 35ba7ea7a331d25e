#include "journeys/Duel.h"
#include "support/RulesPlay.h"
#include "support/ServerProcess.h"
#include "support/Wire.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

/// The server's wait, in its own time, for a member who throws nothing with their channel open; shorter than its
/// setting, so that the journey is quick.
constexpr int kIdleSeconds = 12;
/// A turn that is no throw, sent this often: more often than the server waits.
constexpr auto kBetweenStalls = std::chrono::seconds(5);
/// Within this much of the guest's last counted throw, in the server's time, the computer has thrown for them.
constexpr auto kSeatPlayedWithin = std::chrono::seconds(kIdleSeconds + 15);
constexpr int kLongestMatchSteps = 3000;

/// A guest that a modified app plays with raw calls: it throws its own cards as the rules allow, following the deal
/// and the relayed throws, and then stops throwing and, every few seconds, sends a turn that is no throw.
class RawGuest {
public:
    explicit RawGuest(int port)
        : calls_(port), events_(port), guest_(calls_, "stalling guest"),
          opened_(events_.OpenEvents(guest_.token) == 101) {}

    bool Opened() const { return opened_; }

    /// Searches, and answers ready once seated; gives the lobby's seed.
    int SitDown() {
        guest_.Call(calls_, "lobby", "find", {{"extra", {{"chat", false}}}});
        for (;;) {
            const wire::Json joined = events_.Await("MEMBER_JOIN");
            if (joined["lobby"]["numMembers"] != 2)
                continue;
            guest_.Call(calls_, "lobby", "ready", {{"lobbyId", joined["lobbyId"]}, {"isReady", true}});
            seed_ = joined["lobby"]["seed"];
            game_ = briscola::MatchState::Deal(online::Deal(seed_), Side::Player,
                                               online::SideOf(online::kBriscolaLeader, true));
            return seed_;
        }
    }

    /// Reads what has come, plays its card when the match awaits it, and stalls once it has stopped.
    void Step() {
        while (events_.HasUnread() || HasIncoming())
            Take(events_.ReadEvent());
        if (matchId_.empty())
            return;
        if (!stopped_ && game_.turn == Side::Foe && !game_.IsOver() && !awaitingOwnThrow_) {
            const Card card = game_.hands[Side::Foe].front();
            Submit(online::Write(online::Throw{.card = card, .choice = 0, .thrower = 2, .captures = ""}));
            awaitingOwnThrow_ = true;
        }
        if (stopped_ && Clock::now() >= nextStall_) {
            nextStall_ = Clock::now() + kBetweenStalls;
            const int status = Submit({{"command", "MM18"}, {"param1", 0}, {"param2", 2}, {"param3", ""}});
            ++stalls_;
            refusedStalls_ += status == 400 ? 1 : 0;
        }
    }

    /// From now on it throws nothing.
    void Stop() {
        stopped_ = true;
        nextStall_ = Clock::now();
    }

    bool HasStarted() const { return !matchId_.empty(); }
    bool AwaitsOwnThrow() const { return game_.turn == Side::Foe && !game_.IsOver() && !awaitingOwnThrow_; }
    /// Whether the other's table is where its own is.
    bool SeesAsItDoes(const Player& other) const {
        return CardsIn(other, "deck").size() == game_.deck.size() &&
               CardsIn(other, "foeHand").size() == game_.hands[Side::Foe].size() &&
               CardsIn(other, "hand").size() == game_.hands[Side::Player].size();
    }
    int CountedThrows() const { return countedThrows_; }
    Clock::time_point LastCountedThrow() const { return lastCounted_; }
    int Stalls() const { return stalls_; }
    int RefusedStalls() const { return refusedStalls_; }
    /// The turns that gave its seat to the other's computer, as it was told them.
    int SeatsTaken() const { return seatsTaken_; }
    const std::string& Id() const { return guest_.id; }

private:
    bool HasIncoming() const {
        pollfd watched{.fd = events_.Descriptor(), .events = POLLIN};
        return poll(&watched, 1, 0) > 0;
    }

    void Take(const wire::Json& event) {
        if (event.is_null() || event["service"] != "match")
            return;
        const wire::Json& data = event["data"];
        if (event["operation"] == "CREATE_MATCH") {
            matchId_ = data["matchId"];
            return;
        }
        const wire::Json& status = data["status"];
        if (const auto change = online::ReadSeatChange(status);
            change && change->taken && change->seat == online::Seat::Guest)
            ++seatsTaken_;
        // From then on the computer's throws for it reach nobody: it no longer knows the table.
        const std::optional<online::Throw> thrown = online::ReadThrow(status);
        if (!thrown || seatsTaken_ > 0)
            return;
        if (data["from"]["id"] == guest_.id) {
            ++countedThrows_;
            lastCounted_ = Clock::now();
            awaitingOwnThrow_ = false;
        }
        game_.Throw(thrown->card);
    }

    int Submit(const wire::Json& state) {
        calls_.Post(guest_.token,
                    wire::CallText("match", "submitTurn", {{"matchId", matchId_}, {"state", state}}, ++guest_.number));
        const wire::Response answer = calls_.ReadResponse();
        return answer.status == 200 ? wire::Json::parse(answer.body).value("status", 0) : answer.status;
    }

    wire::Connection calls_;
    wire::Connection events_;
    wire::Player guest_;
    bool opened_;
    int seed_ = 0;
    std::string matchId_;
    briscola::MatchState game_;
    bool stopped_ = false;
    bool awaitingOwnThrow_ = false;
    int countedThrows_ = 0;
    Clock::time_point lastCounted_;
    Clock::time_point nextStall_;
    int stalls_ = 0;
    int refusedStalls_ = 0;
    int seatsTaken_ = 0;
};

TEST(StallingGuest, IsReplacedByTheComputerOnTheServersClockAndTheHonestPlayerFinishesWithoutDoingAnythingElse) {
    TemporaryFolder serverFolder;
    Player::Json config = Player::Json::parse(kResultsAtOnce);
    config.merge_patch({{"online", {{"idleSeconds", kIdleSeconds}}}});
    ServerProcess server(serverFolder.Path(), 0, config.dump());
    Player owner({"--edition", "briscola", "--server", server.Url(), "--date", ServerProcess::kDate, "--seed", "1"});
    owner.Do("go home");
    owner.Do("go search");
    RawGuest guest(server.Port());
    ASSERT_TRUE(guest.Opened());
    guest.SitDown();

    const auto step = [&] {
        guest.Step();
        owner.Do("run 0.5");
    };
    for (int steps = 0; !guest.HasStarted() || CardsIn(owner, "hand").empty(); ++steps) {
        ASSERT_LT(steps, 240) << "the match never began";
        step();
    }
    // The guest throws a few cards, and then nothing more: the honest player plays until the table awaits the guest.
    for (int steps = 0; guest.CountedThrows() < 3; ++steps) {
        ASSERT_LT(steps, 600) << "the guest's throws were not counted";
        if (HasTurn(owner))
            owner.PlayTurn();
        step();
    }
    guest.Stop();
    for (int steps = 0; !guest.AwaitsOwnThrow(); ++steps) {
        ASSERT_LT(steps, 60) << "the table never awaited the guest";
        if (HasTurn(owner))
            owner.PlayTurn();
        step();
    }
    const auto cardsToPlay = [&] {
        return CardsIn(owner, "deck").size() + CardsIn(owner, "hand").size() + CardsIn(owner, "foeHand").size();
    };
    for (int steps = 0; !guest.SeesAsItDoes(owner); ++steps) {
        ASSERT_LT(steps, 60) << "the owner's table never caught up";
        step();
    }
    const std::size_t left = cardsToPlay();
    while (cardsToPlay() == left) {
        ASSERT_LT(Clock::now() - guest.LastCountedThrow(), kSeatPlayedWithin) << "the computer never played the seat";
        step();
    }
    EXPECT_LT(Clock::now() - guest.LastCountedThrow(), kSeatPlayedWithin);
    EXPECT_EQ(guest.SeatsTaken(), 1) << "the guest's app is told, as the owner's is";
    EXPECT_TRUE(owner.Shows("Computer playing"));
    EXPECT_GT(guest.Stalls(), 0);
    EXPECT_EQ(guest.RefusedStalls(), guest.Stalls()) << "a turn that is no throw is refused";

    // The honest player plays their own cards, and nothing else, to the end of the match.
    for (int steps = 0; owner.Node() != "WinLose"; ++steps) {
        ASSERT_LT(steps, kLongestMatchSteps) << "the match never ended";
        if (HasTurn(owner))
            owner.PlayTurn();
        step();
    }
    EXPECT_FALSE(owner.Shows("Network error"));
    EXPECT_EQ(owner.Balance(), owner.Ledger(serverFolder.Path()));
}

} // namespace
