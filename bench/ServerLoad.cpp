// Loads a real fenwaldo-server over loopback. Its data lies in the temporary folder, so TMPDIR chooses the disk that
// is measured. The first argument of each benchmark is its size: --benchmark_filter=/20/ runs only the small ones.
#include "support/RulesPlay.h"
#include "support/ServerProcess.h"
#include "support/TemporaryFolder.h"
#include "support/Wire.h"

#include <benchmark/benchmark.h>

#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

#include <unistd.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace {

using wire::Connection;
using wire::Json;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// More than any run throws in one match.
constexpr std::size_t kMostThrowsOfAMatch = 200;

rlim_t AllowManyConnections() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

double PeakMegabytes(int process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word;)
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes)
            return kilobytes / 1024;
    return 0;
}

/// The processor time that the process has taken so far, its own and the system's on its behalf.
double ProcessorSeconds(int process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold spaces; the fields after it are counted from its end.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skipped;
    for (int field = 3; field < 14; ++field)
        fields >> skipped;
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Tells which connections have something to read.
class Poller {
public:
    ~Poller() { close(poll_); }

    void Watch(Connection& connection, std::function<void()> onReadable) {
        epoll_event event{EPOLLIN, {.ptr = &handlers_.emplace_back(std::move(onReadable))}};
        epoll_ctl(poll_, EPOLL_CTL_ADD, connection.Descriptor(), &event);
    }

    void Serve(std::chrono::milliseconds wait) const {
        epoll_event ready[256];
        const int count = epoll_wait(poll_, ready, std::size(ready), static_cast<int>(wait.count()));
        for (int i = 0; i < count; ++i)
            (*static_cast<std::function<void()>*>(ready[i].data.ptr))();
    }

private:
    int poll_ = epoll_create1(EPOLL_CLOEXEC);
    std::deque<std::function<void()>> handlers_;
};

/// A device as the app makes it: logged in, its account loaded, with a connection for calls and one for events.
struct Device {
    Device(int port, std::size_t index) : calls(port), player(*calls, "device " + std::to_string(index)), events(port) {
        events.OpenEvents(player.token);
        events.Await("CONNECT");
        player.Script(*calls, "ootb/AccountDetailsRequest", {{"scriptData", {{"version", "415"}}}});
    }

    Json Call(const char* service, const char* operation, Json data) {
        return player.Call(*calls, service, operation, std::move(data));
    }

    void Post(const char* service, const char* operation, Json data) {
        calls->Post(player.token, wire::CallText(service, operation, std::move(data), ++player.number));
    }

    Json ReadAnswer() { return Json::parse(calls->ReadResponse().body).at("data"); }

    std::optional<Connection> calls;
    wire::Player player;
    Connection events;
    std::string matchId;
    /// The throws of the match, both members', as the rules play them; each device sends its own.
    std::shared_ptr<std::vector<RulesPlay::Turn>> throws;
    bool isOwner = false;
};

struct Crowd {
    Device& Add() { return devices.emplace_back(server.Port(), devices.size()); }

    rlim_t descriptors = AllowManyConnections();
    TemporaryFolder folder;
    // Saves follow their openings at once, as no match is played here, and every player's account is made from
    // loopback.
    ServerProcess server{
        folder.Path(), 0,
        R"({"editions": {"BRISCOLA": {"shortestMatchSeconds": 0}, "SCOPA": {"shortestMatchSeconds": 0}},
                             "budgets": {"newAccountsPerAddress": 0}})"};
    std::deque<Device> devices;
    Poller poller;
};

void PlayersConnected(benchmark::State& state) {
    Crowd crowd;
    const auto players = static_cast<std::size_t>(state.range(0));
    std::size_t callConnections = 0;
    for (auto _ : state) {
        while (crowd.devices.size() < players) {
            Device& device = crowd.Add();
            crowd.poller.Watch(device.events, [&device] { device.events.ReadEvent(); });
            crowd.poller.Serve(0ms);
            // Where descriptors are short, the last players let their idle connection for calls go.
            if (players + callConnections + 100 < crowd.descriptors)
                ++callConnections;
            else
                device.calls.reset();
        }
    }
    Connection last(crowd.server.Port());
    crowd.devices.back().player.Call(last, "presence", "watch", {{"profileIds", {crowd.devices.front().player.id}}});
    if (crowd.devices.back().events.Await("INCOMING")["online"] != true)
        state.SkipWithError("The first player was dropped");
    state.counters["sockets"] = static_cast<double>(players + callConnections);
    state.counters["server_MB"] = PeakMegabytes(crowd.server.Id());
}

/// Seats the two and opens their match with the deal of the server's seed, as the app does; both learn its throws.
void StartMatch(Device& owner, Device& guest) {
    for (Device* device : {&owner, &guest})
        device->Call("lobby", "find", {{"isReady", true}});
    Json lobby;
    while (lobby.is_null())
        if (const Json join = owner.events.Await("MEMBER_JOIN"); join["lobby"]["numMembers"] == 2)
            lobby = join["lobby"];
    const int seed = lobby["seed"];
    const Json state = {{"seed", seed}, {"deck", RulesPlay::CompactDeal(seed)}};
    owner.matchId = guest.matchId = owner.Call("match", "create", {{"state", state}}).at("matchId");
    auto throws = std::make_shared<std::vector<RulesPlay::Turn>>();
    for (std::int32_t deal = seed; throws->size() < kMostThrowsOfAMatch;) {
        RulesPlay game = RulesPlay::Briscola(deal);
        throws->insert(throws->end(), game.turns.begin(), game.turns.end());
        deal = game.nextSeed;
    }
    owner.throws = guest.throws = throws;
    owner.isOwner = true;
    for (Device* device : {&owner, &guest})
        device->events.Await("DISBANDED");
}

/// From the moment a turn is due to be sent until the opponent has read it, with every match throwing once a second.
void TurnsRelayed(benchmark::State& state) {
    Crowd crowd;
    const auto matches = static_cast<std::size_t>(state.range(0));
    std::vector<double> milliseconds;
    while (crowd.devices.size() < 2 * matches) {
        Device& owner = crowd.Add();
        Device& guest = crowd.Add();
        StartMatch(owner, guest);
        for (Device* device : {&owner, &guest}) {
            crowd.poller.Watch(*device->calls, [device] { device->ReadAnswer(); });
            crowd.poller.Watch(device->events, [device, &milliseconds] {
                do {
                    Json turn = device->events.ReadEvent()["data"];
                    if (turn.is_null() || turn["from"]["id"] == device->player.id)
                        continue;
                    const Clock::time_point due{Clock::duration(turn["status"]["due"].get<Clock::rep>())};
                    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - due).count());
                } while (device->events.HasUnread());
            });
        }
        crowd.poller.Serve(0ms);
    }

    const std::size_t turns = matches * static_cast<std::size_t>(state.range(1));
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (std::size_t turn = 0; turn < turns; ++turn) {
            const Clock::time_point due = start + Clock::duration(1s) * static_cast<Clock::rep>(turn) / state.range(0);
            do
                crowd.poller.Serve(0ms);
            while (Clock::now() < due);
            // Each match throws its next card by the rules, from whichever member's turn it is.
            const std::size_t match = turn % matches;
            const RulesPlay::Turn& next = crowd.devices[match * 2].throws->at(turn / matches);
            Device& thrower = crowd.devices[match * 2 + (next.seat == online::Seat::Owner ? 0 : 1)];
            Json throwing = next.record;
            throwing["due"] = due.time_since_epoch().count();
            thrower.Post("match", "submitTurn", {{"matchId", thrower.matchId}, {"state", throwing}});
        }
        while (milliseconds.size() < turns)
            crowd.poller.Serve(100ms);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[turns / 2];
    state.counters["p99_ms"] = milliseconds[turns * 99 / 100];
}

/// Every player opens a match at the free table and saves it won, one after another: the heaviest of the calls that
/// write, and the one that each of them needs.
void DurableCalls(benchmark::State& state) {
    const Json open = {{"name", "events/REWARD_SELECTOR"}, {"body", {{"table", "free"}}}};
    const Json score = {{"name", "events/SCORE"},
                        {"body", {{"WON", 1}, {"TABLE_TYPE", "free"}, {"SCORE", 10}, {"SCORE_EXPERIENCE", 130}}}};
    Crowd crowd;
    double durable = 0;
    while (std::ssize(crowd.devices) < state.range(0)) {
        Device& device = crowd.Add();
        crowd.poller.Watch(*device.calls, [&device, &durable, &open, &score, opening = true]() mutable {
            const Json response = device.ReadAnswer()["response"];
            durable += response.contains("error") ? 0 : 1;
            opening = !opening;
            device.Post("script", "run", opening ? open : score);
        });
    }
    double processor = 0;
    for (auto _ : state) {
        const Clock::time_point end = Clock::now() + std::chrono::seconds(state.range(1));
        processor = -ProcessorSeconds(crowd.server.Id());
        for (Device& device : crowd.devices)
            device.Post("script", "run", open);
        while (Clock::now() < end)
            crowd.poller.Serve(100ms);
        processor += ProcessorSeconds(crowd.server.Id());
    }
    state.counters["calls"] = benchmark::Counter(durable, benchmark::Counter::kIsRate);
    // The server's own work for each call, which a busy machine moves less than the calls a second.
    state.counters["server_us"] = durable > 0 ? processor * 1e6 / durable : 0;
}

/// Takes all the room left on the disk of a folder, and gives it back.
class Filler {
public:
    explicit Filler(std::filesystem::path file) : file_(std::move(file)) {}
    ~Filler() { Empty(); }

    /// Gives the bytes that it took.
    std::size_t Fill() {
        std::ofstream out(file_, std::ios::binary | std::ios::app);
        std::size_t taken = 0;
        for (const std::size_t chunk : {std::size_t{1} << 20, std::size_t{4096}, std::size_t{512}}) {
            const std::string zeros(chunk, '\0');
            while (out.write(zeros.data(), static_cast<std::streamsize>(chunk)) && out.flush())
                taken += chunk;
            out.clear();
        }
        return taken;
    }
    void Empty() { std::filesystem::remove(file_); }

private:
    std::filesystem::path file_;
};

double Milliseconds(const std::function<void()>& work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// `/health` and a call that only reads while 8 players keep saving matches, in turn on a disk with room and on one
/// that is full, with the matches of a day for the referee to follow. Its data lies in TMPDIR, which should be a small
/// disk of its own, such as a tmpfs mounted in a namespace of one's own:
///
///     unshare -rm sh -c 'mount -t tmpfs -o size=256m tmpfs /mnt && TMPDIR=/mnt bench_server --benchmark_filter=Full'
void FullDisk(benchmark::State& state) {
    // Filling a disk that others use would stop them too: only a small one of the benchmark's own is filled.
    constexpr std::uintmax_t kLargestDiskToFill = std::uintmax_t{1} << 30;
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    if (struct statvfs disk{};
        statvfs(folder.c_str(), &disk) != 0 || std::uintmax_t{disk.f_blocks} * disk.f_frsize > kLargestDiskToFill) {
        state.SkipWithError("TMPDIR must be a disk of at most 1 GiB of its own, such as a tmpfs (see above)");
        for (auto _ : state) {
        }
        return;
    }
    Crowd crowd;
    const auto pairs = static_cast<std::size_t>(state.range(0));
    const auto matchesEach = static_cast<std::size_t>(state.range(1));
    while (crowd.devices.size() < 2 * pairs) {
        Device& owner = crowd.Add();
        Device& guest = crowd.Add();
        for (std::size_t match = 0; match < matchesEach; ++match) {
            StartMatch(owner, guest);
            // A throw each, for the referee to count.
            for (std::size_t turn = 0; turn < 2; ++turn) {
                const RulesPlay::Turn& next = owner.throws->at(turn);
                Device& thrower = next.seat == online::Seat::Owner ? owner : guest;
                thrower.Call("match", "submitTurn", {{"matchId", thrower.matchId}, {"state", next.record}});
            }
        }
    }
    std::vector<Device*> writers;
    for (int writer = 0; writer < 8; ++writer)
        writers.push_back(&crowd.Add());

    const Json open = {{"name", "events/REWARD_SELECTOR"}, {"body", {{"table", "free"}}}};
    const Json score = {{"name", "events/SCORE"}, {"body", {{"WON", 1}, {"TABLE_TYPE", "free"}, {"SCORE", 10}}}};
    std::atomic<int> writes = 0;
    std::atomic<int> failedWrites = 0;
    std::atomic<bool> stop = false;
    std::jthread writing([&] {
        Poller poller;
        for (Device* device : writers) {
            poller.Watch(*device->calls, [device, &writes, &failedWrites, &open, &score, opening = true]() mutable {
                const Json answer = Json::parse(device->calls->ReadResponse().body);
                ++writes;
                failedWrites += answer["status"] != 200 ? 1 : 0;
                opening = !opening;
                device->Post("script", "run", opening ? open : score);
            });
            device->Post("script", "run", open);
        }
        while (!stop)
            poller.Serve(100ms);
    });

    Filler filler(crowd.folder.Path() / "filler");
    Connection health(crowd.server.Port());
    Device& reader = crowd.devices.front();
    std::map<bool, std::vector<double>> healthMs;
    std::map<bool, std::vector<double>> readMs;
    int failedReads = 0;
    int failedWritesWhenFull = 0;
    for (auto _ : state) {
        for (int round = 0; round < 5; ++round) {
            for (const bool full : {true, false}) {
                if (full)
                    filler.Fill();
                else
                    filler.Empty();
                const int failedBefore = failedWrites;
                std::this_thread::sleep_for(1s);
                healthMs[full].push_back(Milliseconds([&] {
                    if (health.Get("/health").status != 200)
                        ++failedReads;
                }));
                readMs[full].push_back(Milliseconds([&] {
                    reader.calls->Post(reader.player.token,
                                       wire::CallText("achievements", "read", {}, ++reader.player.number));
                    if (Json::parse(reader.calls->ReadResponse().body)["status"] != 200)
                        ++failedReads;
                }));
                if (full)
                    failedWritesWhenFull += failedWrites - failedBefore;
            }
        }
    }
    stop = true;
    writing.join();
    state.counters["matches"] = static_cast<double>(pairs * matchesEach);
    state.counters["health_full_ms"] = Median(healthMs[true]);
    state.counters["health_room_ms"] = Median(healthMs[false]);
    state.counters["read_full_ms"] = Median(readMs[true]);
    state.counters["read_room_ms"] = Median(readMs[false]);
    state.counters["failed_reads"] = failedReads;
    state.counters["writes"] = writes.load();
    state.counters["failed_writes_full"] = failedWritesWhenFull;
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
}

// Players; matches and seconds; players and seconds.
BENCHMARK(PlayersConnected)->Arg(20)->Arg(10'000)->Apply(Once);
BENCHMARK(TurnsRelayed)->Args({20, 1})->Args({1'000, 10})->Apply(Once);
BENCHMARK(DurableCalls)->Args({20, 1})->Args({200, 10})->Apply(Once);
// Pairs and matches of each.
BENCHMARK(FullDisk)->Args({20, 1})->Args({40, 90})->Apply(Once);

} // namespace
