// What a stayer gains from the other member's absence, against a real server and with raw calls: each deal is played
// once by an honest stayer and once by one who does whatever the calls allow while the other is away, and the program
// prints how many games the stayer won each way, for each length of the absence.
//
//     bench_absence [games] [absence seconds...]        (12 games, absences of 40 and 90 s by default)
#include "Greedy.h"
#include "cardrules/briscola/Snapshot.h"
#include "cardrules/briscola/computer/Computer.h"
#include "cardrules/online/OnlineRules.h"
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
    Member(int port, const std::string& name) : calls(port), player(calls, name), port_(port) {}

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

/// Leads the card whose trick does best once the computer, which it can foresee, has answered.
Card Foreseeing(const briscola::MatchState& match) {
    if (match.led)
        return greedy::Briscola(match);
    Cards hand = match.hands[match.turn];
    std::ranges::sort(hand);
    return *std::ranges::max_element(hand, [&](Card a, Card b) {
        const auto gain = [&](Card card) {
            briscola::MatchState after = match;
            after.Throw(card);
            return -greedy::AnswerGain(after, briscola::ComputerChoice(after));
        };
        return gain(a) < gain(b);
    });
}

/// Whatever order each keeps its cards in.
bool SameTable(briscola::MatchState left, briscola::MatchState right) {
    for (briscola::MatchState* match : {&left, &right})
        for (const Side side : {Side::Player, Side::Foe}) {
            std::ranges::sort(match->hands[side]);
            std::ranges::sort(match->piles[side]);
        }
    return left == right;
}

Json ThrowRecord(Card card, int thrower) {
    return online::Write({.card = card, .thrower = thrower});
}

struct Outcome {
    bool stayerWon = false;
    int stayerPoints = 0;
    int computerThrows = 0;
    int refused = 0;
    bool consistent = true; ///< Every throw was answered as the rules say.
};

/// One game of a match already created: the owner stays, the guest goes after a few throws for `absence`.
Outcome PlayGame(Member& owner, Member& guest, const std::string& matchId, std::int32_t seed,
                 std::chrono::seconds absence, bool cheats) {
    Outcome outcome;
    briscola::MatchState match = briscola::MatchState::Deal(online::Deal(seed), Side::Player, Side::Foe);
    const auto submit = [&](Member& sender, const Json& state) {
        return sender.Call("match", "submitTurn", {{"matchId", matchId}, {"state", state}})["data"];
    };
    Clock::time_point lastCounted = Clock::now();
    std::optional<Clock::time_point> leftAt;
    bool taken = false;
    bool back = false;
    int thrown = 0;
    while (!match.IsOver()) {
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
            for (const Card card : match.hands.foe)
                hand.push_back(card.Name());
            const Json answer = submit(guest, {{"command", "SEAT_BACK"}, {"seat", kGuestId}, {"hand", hand}});
            if (answer.contains("table")) {
                const auto table = briscola::Snapshot::Read(answer["table"].get<std::string>(), kGuestId);
                outcome.consistent = outcome.consistent && table && SameTable(table->Mirrored().match, match);
            }
            back = true;
            continue;
        }
        const Side side = match.turn;
        if (side == Side::Player) {
            const Card card = cheats && away && taken ? Foreseeing(match) : greedy::Briscola(match);
            outcome.consistent = outcome.consistent && submit(owner, ThrowRecord(card, kOwnerId))["counted"] == true;
            match.Throw(card);
            lastCounted = Clock::now();
            ++thrown;
            continue;
        }
        if (!away) {
            const Card card = greedy::Briscola(match);
            outcome.consistent = outcome.consistent && submit(guest, ThrowRecord(card, kGuestId))["counted"] == true;
            match.Throw(card);
            lastCounted = Clock::now();
            ++thrown;
            continue;
        }
        if (!taken) {
            // Asked for as soon as the server may give it.
            if (now >= *leftAt + kReconnectWindow)
                taken = submit(owner, {{"command", "SEAT_TAKEN"}, {"seat", kGuestId}})["computerSeat"] == true;
            std::this_thread::sleep_for(100ms);
            continue;
        }
        const Card choice = briscola::ComputerChoice(match);
        if (cheats) {
            // Every other card of the guest's first, then the computer's as fast as the server takes calls.
            for (const Card card : match.hands.foe)
                if (card != choice && submit(owner, ThrowRecord(card, kGuestId))["counted"] == true)
                    outcome.consistent = false;
            while (submit(owner, ThrowRecord(choice, kGuestId))["counted"] != true)
                ++outcome.refused;
        } else {
            std::this_thread::sleep_until(lastCounted + kPace + kMargin);
            outcome.consistent = outcome.consistent && submit(owner, ThrowRecord(choice, kGuestId))["counted"] == true;
        }
        match.Throw(choice);
        lastCounted = Clock::now();
        ++outcome.computerThrows;
        ++thrown;
    }
    outcome.stayerPoints = match.Points(Side::Player);
    outcome.stayerWon = outcome.stayerPoints > briscola::kHalfOfThePoints;
    return outcome;
}

struct Run {
    std::chrono::seconds absence;
    bool cheats;
    std::vector<Outcome> games;
};

/// Plays the deals of seeds `firstSeed`, `firstSeed + 1`, ... at once on a server of its own.
void PlayAll(Run& run, int games, std::int32_t firstSeed) {
    TemporaryFolder folder;
    // Its players all come from one address.
    ServerProcess server(folder.Path(), 0, R"({"budgets": {"newAccountsPerAddress": 1000}})",
                         {"--deal-seed", std::to_string(firstSeed)});
    std::vector<std::unique_ptr<Member>> members;
    std::vector<std::pair<std::string, std::int32_t>> matches;
    for (int game = 0; game < games; ++game) {
        Member* owner =
            members.emplace_back(std::make_unique<Member>(server.Port(), "owner" + std::to_string(game))).get();
        Member* guest =
            members.emplace_back(std::make_unique<Member>(server.Port(), "guest" + std::to_string(game))).get();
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
            run.games[game] = PlayGame(*members[2 * game], *members[2 * game + 1], matches[game].first,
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
    for (const auto absence : absences)
        for (const bool cheats : {false, true})
            runs.push_back({absence, cheats, {}});
    std::vector<std::thread> servers;
    for (Run& run : runs)
        servers.emplace_back([&run, games] { PlayAll(run, games, kFirstSeed); });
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
        std::printf("absence %3llds, %-7s stayer won %2d of %zu; computer threw %d, %d calls refused; %s\n",
                    static_cast<long long>(run.absence.count()), run.cheats ? "cheats:" : "honest:", won,
                    run.games.size(), computerThrows, refused,
                    consistent ? "every answer as the rules say" : "ANSWERS DIFFER");
    }
}
