// What a stayer gains from the other member's absence, against a real server and with raw calls: each deal is played
// once by an honest stayer and once by one who does whatever the calls allow while the other is away, and the program
// prints how many games the stayer won each way, for each game and each length of the absence.
//
//     bench_absence [games] [absence seconds...]        (12 games, absences of 40 and 90 s by default)
#include "Greedy.h"
#include "cardrules/briscola/Snapshot.h"
#include "cardrules/briscola/computer/Computer.h"
#include "cardrules/online/OnlineRules.h"
#include "cardrules/scopa/CardText.h"
#include "cardrules/scopa/Scoring.h"
#include "cardrules/scopa/Snapshot.h"
#include "cardrules/scopa/computer/Computer.h"
#include "support/RulesPlay.h"
#include "support/ServerProcess.h"
#include "support/TemporaryFolder.h"
#include "support/Wire.h"

#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

using wire::Json;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kOwnerId = 1;
constexpr int kGuestId = 2;
/// The guest goes after this many throws of the game.
constexpr int kThrowsBeforeLeaving = 8;
/// As the server's built-in configuration has them.
constexpr auto kReconnectWindow = 30s;
constexpr auto kPace = 1500ms;
/// What an honest app leaves beyond the pace.
constexpr auto kMargin = 100ms;

/// An event channel whose pings are answered on a thread of its own until it is closed.
class Channel {
public:
    Channel(int port, const std::string& token) : connection_(port) {
        if (connection_.OpenEvents(token) != 101)
            throw std::runtime_error("no channel");
        reader_ = std::thread([this] {
            try {
                for (;;)
                    connection_.ReadEvent();
            } catch (const std::exception&) {
            }
        });
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() {
        shutdown(connection_.Descriptor(), SHUT_RDWR);
        reader_.join();
    }
    wire::Connection& Connection() { return connection_; }

private:
    wire::Connection connection_;
    std::thread reader_;
};

struct Member {
    Member(int port, const std::string& name, const char* segment)
        : calls(port), player(calls, name, segment), port_(port) {}

    Json Call(const std::string& service, const std::string& operation, const Json& data) {
        calls.Post(player.token, wire::CallText(service, operation, data, ++player.number));
        return Json::parse(calls.ReadResponse().body);
    }
    void Connect() { channel = std::make_unique<Channel>(port_, player.token); }
    void Disconnect() { channel.reset(); }

    wire::Connection calls;
    wire::Player player;
    std::unique_ptr<Channel> channel;

private:
    int port_;
};

/// In Scopa with every capture that the card allows, as the app lists them.
Json ThrowRecord(Side side, Card card, int choice = 0, std::string captures = "") {
    return online::Write({.card = card,
                          .choice = choice,
                          .thrower = side == Side::Player ? kOwnerId : kGuestId,
                          .captures = std::move(captures)});
}

/// A Briscola game as both ends of the match hold it, from the owner's side.
class BriscolaTable {
public:
    static constexpr const char* kSegment = "BRISCOLA";

    explicit BriscolaTable(std::int32_t seed)
        : match_(briscola::MatchState::Deal(online::Deal(seed), Side::Player, Side::Foe)) {}

    bool IsOver() const { return match_.IsOver(); }
    Side Turn() const { return match_.turn; }
    Cards Hand(Side side) const { return match_.hands[side]; }
    bool StayerWon() const { return match_.Points(Side::Player) > briscola::kHalfOfThePoints; }

    Json Greedy() const { return Record(greedy::Briscola(match_)); }
    Json Computers() const { return Record(briscola::ComputerChoice(match_)); }
    /// Leads the card whose trick does best once the computer, which it can foresee, has answered.
    Json Foreseeing() const {
        if (match_.led)
            return Greedy();
        Cards hand = match_.hands[match_.turn];
        std::ranges::sort(hand);
        return Record(*std::ranges::max_element(hand, [&](Card a, Card b) {
            const auto gain = [&](Card card) {
                briscola::MatchState after = match_;
                after.Throw(card);
                return -greedy::AnswerGain(after, briscola::ComputerChoice(after));
            };
            return gain(a) < gain(b);
        }));
    }
    /// Every other throw that the side to play could make.
    std::vector<Json> Others() const {
        std::vector<Json> others;
        for (const Card card : match_.hands[match_.turn])
            if (card != briscola::ComputerChoice(match_))
                others.push_back(Record(card));
        return others;
    }
    void Apply(const Json& record) { match_.Throw(online::ReadThrow(record)->card); }
    /// The table that the server hands the guest back, whatever order each keeps its cards in.
    bool Matches(const std::string& table) const {
        const auto read = briscola::Snapshot::Read(table, kGuestId);
        if (!read)
            return false;
        briscola::MatchState left = read->Mirrored().match;
        briscola::MatchState right = match_;
        for (briscola::MatchState* match : {&left, &right})
            for (const Side side : {Side::Player, Side::Foe}) {
                std::ranges::sort(match->hands[side]);
                std::ranges::sort(match->piles[side]);
            }
        return left == right;
    }

private:
    Json Record(Card card) const { return ThrowRecord(match_.turn, card); }

    briscola::MatchState match_;
};

/// A Scopa match of one point, and its play-offs, from the owner's side.
class ScopaTable {
public:
    static constexpr const char* kSegment = "SCOPA";

    explicit ScopaTable(std::int32_t seed) : seed_(seed) { Deal(); }

    bool IsOver() const { return over_; }
    Side Turn() const { return turn_; }
    Cards Hand(Side side) const { return hand_.hands[side]; }
    bool StayerWon() const { return totals_.player > totals_.foe; }

    Json Greedy() const { return Record(greedy::Scopa(hand_, turn_)); }
    Json Computers() const { return Record(scopa::ComputerChoice(hand_, turn_)); }
    /// The throw that takes most more than the computer's answer, which it can foresee, takes back.
    Json Foreseeing() const {
        std::optional<scopa::ComputerThrow> best;
        int bestWorth = 0;
        for (const scopa::ComputerThrow& option : Options()) {
            scopa::HandState after = hand_;
            after.Play(turn_, option.card, option.capture);
            int worth = greedy::ScopaWorth(option);
            if (!after.hands[Other(turn_)].empty())
                worth -= greedy::ScopaWorth(scopa::ComputerChoice(after, Other(turn_)));
            if (!best || worth > bestWorth) {
                best = option;
                bestWorth = worth;
            }
        }
        return Record(*best);
    }
    std::vector<Json> Others() const {
        std::vector<Json> others;
        const scopa::ComputerThrow chosen = scopa::ComputerChoice(hand_, turn_);
        for (const scopa::ComputerThrow& option : Options())
            if (option.card != chosen.card || option.capture != chosen.capture)
                others.push_back(Record(option));
        return others;
    }
    void Apply(const Json& record) {
        const online::Throw thrown = *online::ReadThrow(record);
        const std::vector<Cards> captures = hand_.CapturesOf(thrown.card).combinations;
        hand_.Play(turn_, thrown.card,
                   captures.empty() ? std::nullopt
                                    : std::optional(captures.at(static_cast<std::size_t>(thrown.choice))));
        turn_ = Other(turn_);
        if (hand_.HandsAreEmpty() && !hand_.IsOver())
            hand_.DealHands(Side::Player);
        if (!hand_.IsOver())
            return;
        hand_.TakeLastCards();
        const ScoreData score = scopa::CheckScore(hand_, totals_);
        totals_ = {score.puntiTotPlayer, score.puntiTotFoe};
        const auto result = scopa::MatchResult(totals_, online::kScopaTarget);
        over_ = result && *result != GameResult::Tie;
        if (over_)
            return;
        seed_ = online::NextSeed(seed_);
        ++handsPlayed_;
        Deal();
    }
    bool Matches(const std::string& table) const {
        const auto read = scopa::Snapshot::Read(table, kGuestId);
        return read && read->hand.throwedCards == hand_.throwedCards;
    }

private:
    void Deal() {
        hand_ = {.rules = online::kScopaRules, .deck = online::Deal(seed_)};
        hand_.DealHands(Side::Player);
        hand_.DealTable();
        turn_ = handsPlayed_ % 2 == 0 ? Side::Player : Side::Foe;
    }
    std::vector<scopa::ComputerThrow> Options() const {
        std::vector<scopa::ComputerThrow> options;
        for (const Card card : hand_.hands[turn_]) {
            const std::vector<Cards> captures = hand_.CapturesOf(card).combinations;
            if (captures.empty())
                options.push_back({card});
            for (const Cards& capture : captures)
                options.push_back({card, capture});
        }
        return options;
    }
    Json Record(const scopa::ComputerThrow& chosen) const {
        const std::vector<Cards> captures = hand_.CapturesOf(chosen.card).combinations;
        const auto choice = std::ranges::find_if(captures, [&](const Cards& capture) {
            return chosen.capture && scopa::SameCards(capture, *chosen.capture);
        });
        return ThrowRecord(turn_, chosen.card,
                           choice == captures.end() ? 0 : static_cast<int>(choice - captures.begin()),
                           scopa::CombinationsToString(captures));
    }

    std::int32_t seed_;
    scopa::HandState hand_;
    Side turn_ = Side::Player;
    int handsPlayed_ = 0;
    PerSide<int> totals_;
    bool over_ = false;
};

struct Outcome {
    bool stayerWon = false;
    int computerThrows = 0;
    int refused = 0;
    bool consistent = true; ///< Every throw was answered as the rules say.
};

/// One game of a match already created: the owner stays, the guest goes after a few throws for `absence`.
template <class Table>
Outcome PlayGame(Member& owner, Member& guest, const std::string& matchId, std::int32_t seed,
                 std::chrono::seconds absence, bool cheats) {
    Outcome outcome;
    Table table(seed);
    const auto submit = [&](Member& sender, const Json& state) {
        return sender.Call("match", "submitTurn", {{"matchId", matchId}, {"state", state}})["data"];
    };
    const auto counts = [&](Member& sender, const Json& record) {
        const Json answer = submit(sender, record);
        if (answer["counted"] != true) {
            std::fprintf(stderr, "not counted: %s -> %s\n", record.dump().c_str(), answer.dump().c_str());
            outcome.consistent = false;
        }
        table.Apply(record);
    };
    Clock::time_point lastCounted = Clock::now();
    std::optional<Clock::time_point> leftAt;
    bool taken = false;
    bool back = false;
    int thrown = 0;
    while (!table.IsOver()) {
        const Clock::time_point now = Clock::now();
        if (thrown == kThrowsBeforeLeaving && !leftAt) {
            guest.Disconnect();
            leftAt = now;
        }
        const bool away = leftAt && !back;
        if (away && now >= *leftAt + absence) {
            // Back, the guest takes the seat and the game up from the server's table.
            guest.Connect();
            Json hand = Json::array();
            for (const Card card : table.Hand(Side::Foe))
                hand.push_back(card.Name());
            const Json answer = submit(guest, {{"command", "SEAT_BACK"}, {"seat", kGuestId}, {"hand", hand}});
            if (answer.contains("table"))
                outcome.consistent = outcome.consistent && table.Matches(answer["table"].get<std::string>());
            back = true;
            continue;
        }
        if (table.Turn() == Side::Player || !away) {
            Member& thrower = table.Turn() == Side::Player ? owner : guest;
            counts(thrower, cheats && away && taken ? table.Foreseeing() : table.Greedy());
        } else if (!taken) {
            // Asked for as soon as the server may give it.
            if (now >= *leftAt + kReconnectWindow)
                taken = submit(owner, {{"command", "SEAT_TAKEN"}, {"seat", kGuestId}})["computerSeat"] == true;
            std::this_thread::sleep_for(100ms);
            continue;
        } else {
            const Json choice = table.Computers();
            if (cheats) {
                // Every other throw of the guest's first, then the computer's as fast as the server takes calls.
                for (const Json& other : table.Others())
                    if (submit(owner, other)["counted"] == true)
                        outcome.consistent = false;
                // Until the table's pace allows it; a card that never counts is a fault of this program's own.
                const Clock::time_point giveUp = Clock::now() + 10s;
                while (submit(owner, choice)["counted"] != true && Clock::now() < giveUp)
                    ++outcome.refused;
                outcome.consistent = outcome.consistent && Clock::now() < giveUp;
                table.Apply(choice);
            } else {
                std::this_thread::sleep_until(lastCounted + kPace + kMargin);
                counts(owner, choice);
            }
            ++outcome.computerThrows;
        }
        lastCounted = Clock::now();
        ++thrown;
    }
    outcome.stayerWon = table.StayerWon();
    return outcome;
}

struct Run {
    bool scopa = false;
    std::chrono::seconds absence;
    bool cheats;
    std::vector<Outcome> games;
};

/// Plays the deals of seeds `firstSeed`, `firstSeed + 1`, ... at once on a server of its own.
template <class Table>
void PlayAll(Run& run, int games, std::int32_t firstSeed) {
    TemporaryFolder folder;
    // Its players all come from one address.
    ServerProcess server(folder.Path(), 0, R"({"budgets": {"newAccountsPerAddress": 1000}})",
                         {"--deal-seed", std::to_string(firstSeed)});
    std::vector<std::unique_ptr<Member>> members;
    std::vector<std::pair<std::string, std::int32_t>> matches;
    for (int game = 0; game < games; ++game) {
        Member* owner =
            members
                .emplace_back(std::make_unique<Member>(server.Port(), "owner" + std::to_string(game), Table::kSegment))
                .get();
        Member* guest =
            members
                .emplace_back(std::make_unique<Member>(server.Port(), "guest" + std::to_string(game), Table::kSegment))
                .get();
        // Seated one pair at a time, in the order of the seeds.
        wire::Connection seating(server.Port());
        seating.OpenEvents(owner->player.token);
        owner->Call("lobby", "find", {{"extra", {{"chat", false}}}});
        guest->Connect();
        guest->Call("lobby", "find", {{"extra", {{"chat", false}}}});
        Json lobby;
        while (lobby.is_null())
            if (const Json join = seating.Await("MEMBER_JOIN"); join["lobby"]["numMembers"] == 2)
                lobby = join["lobby"];
        for (Member* member : {owner, guest})
            member->Call("lobby", "ready", {{"lobbyId", lobby["lobbyId"]}, {"isReady", true}});
        seating.Await("STARTING");
        owner->Connect();
        const std::int32_t seed = lobby["seed"];
        const Json state = {{"seed", seed}, {"deck", RulesPlay::CompactDeal(seed)}};
        const Json created =
            owner->Call("match", "create", {{"opponents", {{{"id", guest->player.id}}}}, {"state", state}});
        matches.emplace_back(created["data"]["matchId"], seed);
    }
    run.games.resize(static_cast<std::size_t>(games));
    std::vector<std::thread> players;
    for (std::size_t game = 0; game < matches.size(); ++game)
        players.emplace_back([&, game] {
            run.games[game] = PlayGame<Table>(*members[2 * game], *members[2 * game + 1], matches[game].first,
                                              matches[game].second, run.absence, run.cheats);
        });
    for (std::thread& player : players)
        player.join();
}

} // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 12;
    std::vector<std::chrono::seconds> absences;
    for (int index = 2; index < argc; ++index)
        absences.emplace_back(std::atoi(argv[index]));
    if (absences.empty())
        absences = {40s, 90s};
    constexpr std::int32_t kFirstSeed = 500;
    std::vector<Run> runs;
    for (const bool scopa : {false, true})
        for (const auto absence : absences)
            for (const bool cheats : {false, true})
                runs.push_back({scopa, absence, cheats, {}});
    std::vector<std::thread> servers;
    for (Run& run : runs)
        servers.emplace_back([&run, games] {
            if (run.scopa)
                PlayAll<ScopaTable>(run, games, kFirstSeed);
            else
                PlayAll<BriscolaTable>(run, games, kFirstSeed);
        });
    for (std::thread& server : servers)
        server.join();
    for (const Run& run : runs) {
        int won = 0;
        int computerThrows = 0;
        int refused = 0;
        bool consistent = true;
        for (const Outcome& game : run.games) {
            won += game.stayerWon ? 1 : 0;
            computerThrows += game.computerThrows;
            refused += game.refused;
            consistent = consistent && game.consistent;
        }
        std::printf("%-8s absence %3llds, %-7s stayer won %2d of %zu; computer threw %d, %d calls refused; %s\n",
                    run.scopa ? "Scopa" : "Briscola", static_cast<long long>(run.absence.count()),
                    run.cheats ? "cheats:" : "honest:", won, run.games.size(), computerThrows, refused,
                    consistent ? "every answer as the rules say" : "ANSWERS DIFFER");
    }
}
