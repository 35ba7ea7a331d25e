/*
 * Runs the server as a child process and talks to it over real connections, to test what a
 * simulated server cannot show: exit codes, start-up errors, malformed requests and recovery from
 * being killed. In the last test, eight Winners open and save matches on their own threads until
 * the server is killed. A new server then starts on the same folder, each Winner repeats the call
 * that was cut off, and its balance is compared with its own count.
 */
#include "support/ServerProcess.h"
#include "support/Soak.h"
#include "support/TemporaryFolder.h"
#include "support/Wire.h"

#include <gtest/gtest.h>

#include <csignal>
#include <list>
#include <random>
#include <semaphore>
#include <thread>

namespace {

using wire::Json;

const Json kFreeTableWin = {{"WON", 1}, {"TABLE_TYPE", "free"}};
const Json kFreeTable = {{"table", "free"}};

TEST(ServerProgram, ServesHealthFilesAndEventsAndStopsCleanly) {
    TemporaryFolder folder;
    ServerProcess server(folder.Path());
    wire::Connection http(server.Port());
    EXPECT_EQ(http.Get("/health").status, 200);
    EXPECT_TRUE(http.Get("/files/notturne.png?ts=1").body.starts_with("\x89PNG"));
    EXPECT_EQ(http.Get("/files/../../../etc/passwd").status, 404);
    EXPECT_EQ(http.OpenEvents("forged"), 403);

    wire::Player anna(http, "anna");
    wire::Player bruno(http, "bruno");
    wire::Connection annaEvents(server.Port());
    // Optional so that the connection can be closed in the middle of the test, which is how Bruno
    // goes offline.
    std::optional<wire::Connection> brunoEvents(server.Port());
    ASSERT_EQ(annaEvents.OpenEvents(anna.token), 101);
    ASSERT_EQ(brunoEvents->OpenEvents(bruno.token), 101);
    // Both channels have to be up before the watch begins, so that the state it reports is Bruno
    // being online.
    annaEvents.Await("CONNECT");
    brunoEvents->Await("CONNECT");
    anna.Call(http, "presence", "watch", {{"profileIds", {bruno.id}}});
    annaEvents.SendText("ignored");
    annaEvents.SendText("sync");
    std::vector<wire::Json> beforeTheMark;
    // Collects everything that arrives before the answer to "sync", skipping reads that gave no
    // event. The text "ignored" must add nothing, so the presence event stands alone.
    for (wire::Json event; (event = annaEvents.ReadEvent()).is_null() || event["operation"] != "SYNCED";)
        if (!event.is_null())
            beforeTheMark.push_back(event);
    ASSERT_EQ(beforeTheMark.size(), 1U) << "the presence event was pushed before the sync was asked for";
    EXPECT_EQ(beforeTheMark[0]["data"]["online"], true);
    brunoEvents.reset();
    EXPECT_EQ(annaEvents.Await("INCOMING")["online"], false);
    kill(server.Id(), SIGTERM);
    EXPECT_EQ(server.Finish(), 0);
}

TEST(ServerProgram, SaysInOneLineWhyItCannotStart) {
    TemporaryFolder folder;
    TemporaryFolder other;
    const ServerProcess running(folder.Path());
    const std::string taken = "127.0.0.1:" + std::to_string(running.Port());
    // Exit code 2 is for a command line that cannot be used: no data folder, or a port above
    // 65535. Code 1 is for a port or a folder that the running server already holds.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"--listen", "127.0.0.1:0"}, 2},
        {{"--data", other.Path(), "--listen", "host:70000"}, 2},
        {{"--data", other.Path(), "--listen", taken}, 1},
        {{"--data", folder.Path(), "--listen", "127.0.0.1:0"}, 1}};
    for (const auto& start : cases) {
        ChildProcess server("fenwaldo-server", start.first, ChildProcess::Errors::MergeWithOutput);
        ASSERT_TRUE(server.ReadLine().value_or("").starts_with("fenwaldo-server: ")) << start.first.back();
        // No second line may follow the reason.
        EXPECT_FALSE(server.ReadLine());
        EXPECT_EQ(server.Finish(), start.second);
    }
}

TEST(ServerProgram, ABadClientGetsAnErrorAndHoldsNobodyUp) {
    TemporaryFolder folder;
    ServerProcess server(folder.Path());
    wire::Connection stalled(server.Port());
    // Announces 100 bytes, sends one and stays open for the whole test, so the answers below also
    // show that a waiting request does not block the others.
    stalled.Send("POST /call HTTP/1.1\r\nContent-Length: 100\r\n\r\n{");

    // The oversized body is refused from its announced length alone, as none of it is ever sent.
    // The last case is well formed, but /call is not served to GET.
    const std::pair<std::string, int> cases[] = {
        {"\x16\x03\x01 not HTTP\r\n\r\n", 400},
        {"POST /call HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", 413},
        {"GET /health HTTP/1.1\r\nX: " + std::string(20'000, 'x') + "\r\n\r\n", 400},
        {"GET /call HTTP/1.1\r\n\r\n", 404}};
    for (const auto& bad : cases) {
        wire::Connection connection(server.Port());
        connection.Send(bad.first);
        EXPECT_EQ(connection.ReadResponse().status, bad.second) << bad.first.substr(0, 40);
    }
    EXPECT_EQ(wire::Connection(server.Port()).Get("/health").status, 200);
}

// A device that keeps its own count of what it is owed, so that the server's balance can be
// checked against it after each kill.
struct Winner {
    wire::Player player;
    int earned = 0;
    bool opening = false; ///< The call on its way opens a match rather than saving it.
    int prize = 0;        ///< What the selector drew for the open match.

    /// Opens and saves matches until the server dies, with one call on its way.
    void WinUntilCutOff(wire::Connection& connection, std::counting_semaphore<>& wins) try {
        for (;;) {
            // The prize is added only after the save has been answered, so earned never includes a
            // call that was cut off. Closed ends the loop and leaves opening and prize as they
            // were, for Finish to read.
            Open(connection);
            player.Script(connection, "events/SCORE", kFreeTableWin);
            earned += prize;
            wins.release();
        }
    } catch (const wire::Closed&) {
    }

    void Open(wire::Connection& connection) {
        // Set before the call and cleared after its answer: if the connection closes in between,
        // it stays true and tells Finish which call to repeat.
        opening = true;
        prize = player.Script(connection, "events/REWARD_SELECTOR",
                              kFreeTable)["scriptData"]["rewardSelector"]["spinResult"];
        opening = false;
    }

    /// The call that was cut off may or may not have been carried out; its repeat makes that exactly once.
    void Finish(wire::Connection& connection) {
        // Steps back to the number of the call that was cut off, so that its repeat is recognised
        // as the same call. If that call was an opening, the save after it is a new one; otherwise
        // the save itself is repeated, with the prize already known.
        --player.number;
        if (opening)
            Open(connection);
        player.Script(connection, "events/SCORE", kFreeTableWin);
        earned += prize;
    }
};

/// FENWALDO_KILLS sets how often, for a long run, and FENWALDO_SEED when.
TEST(ServerProgram, KilledUnderLoadItKeepsEveryAcknowledgedChangeAndPaysNothingTwice) {
    const int kills = soak::Setting("FENWALDO_KILLS", 5);
    TemporaryFolder folder;
    std::optional<ServerProcess> server(std::in_place, folder.Path(), 0, kResultsAtOnce);
    std::vector<Winner> winners;
    for (wire::Connection connection(server->Port()); winners.size() < 8;)
        winners.push_back({wire::Player(connection, "device " + std::to_string(winners.size()))});

    std::mt19937 random(soak::Seed());
    for (int kill = 0; kill < kills; ++kill) {
        // The order of these three matters: the threads are declared last and so are joined first,
        // before the connections and the semaphore they use are destroyed. A list keeps its
        // elements in place, so the references given to earlier threads stay valid as connections
        // are added.
        std::counting_semaphore<> wins(0);
        std::list<wire::Connection> connections;
        std::vector<std::jthread> threads;
        for (Winner& winner : winners)
            threads.emplace_back(&Winner::WinUntilCutOff, &winner, std::ref(connections.emplace_back(server->Port())),
                                 std::ref(wins));
        // Kills after a random 20 to 120 wins rather than after a set time, so there is always
        // load. A win that takes over a minute counts as a failure and stops the waiting.
        for (int count = std::uniform_int_distribution(20, 120)(random); count > 0 && !HasFailure(); --count)
            EXPECT_TRUE(wins.try_acquire_for(std::chrono::minutes(1)));
        server->Kill();
        // The kill closes the connections, which ends the loops. Clearing joins the threads, so
        // that nothing else touches the winners when Finish runs.
        threads.clear();

        server.emplace(folder.Path(), 0, kResultsAtOnce);
        wire::Connection connection(server->Port());
        for (Winner& winner : winners) {
            winner.Finish(connection);
            // A change that was lost would leave the balance below 5000 plus the prizes, and one
            // paid twice would leave it above.
            ASSERT_EQ(winner.player.Script(connection, "ootb/AccountDetailsRequest")["currency1"],
                      5000 + winner.earned);
        }
    }
}

} // namespace
