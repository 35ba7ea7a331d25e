/*
 * Tests the cloud client against a server, first through the embedded transport and then over HTTP
 * to a separate process. Calls queue up in the client and their replies come through callbacks;
 * Await turns that into a plain return value by running frames until the clients are idle.
 * EmbeddedCloud can spoil a numbered call or cut the network, and checks that a reply comes once
 * and that coins are paid at most once. SocketCloud works in real time, so its tests wait for
 * conditions instead of simulated seconds.
 */
#include "engine/core/Time.h"
#include "main/EmbeddedTransport.h"
#include "platform/cloud/CloudClient.h"
#include "platform/cloud/TestCredentials.h"
#include "support/EngineTest.h"
#include "support/RulesPlay.h"
#include "support/ServerProcess.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <list>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

constexpr const char* kWin = R"({"WON": 1, "TABLE_TYPE": "free"})";

class CloudTest : public EngineTest {
protected:
    /// Runs frames until the clients have nothing pending; the clock stands still while a server owes an answer.
    void Settle() {
        // Serving events in real time before a frame keeps simulated timeouts from running out on
        // a server that is merely slow. The hook is not removed when Settle returns.
        tester.beforeFrame = [this] {
            for (CloudClient& client : clients)
                while (client.Link().IsWaitingForServer())
                    runtime.ServeEvents(10ms);
        };
        ASSERT_TRUE(tester.RunUntil([this] {
            return std::all_of(clients.begin(), clients.end(),
                               [](const CloudClient& client) { return client.IsIdle(); });
        }));
    }

    /// Starts a call and gives its reply, which must come exactly once and not at once.
    CloudReply Await(const std::function<void(CloudCallback)>& start) {
        // The callback shares ownership of the list, so a reply that came after this function had
        // returned would not write to a dead variable.
        const auto replies = std::make_shared<std::vector<CloudReply>>();
        start([replies](const CloudReply& reply) { replies->push_back(reply); });
        EXPECT_TRUE(replies->empty());
        Settle();
        EXPECT_EQ(replies->size(), 1U);
        return replies->at(0);
    }

    // The same device name logs in the same player, so a second call with "anna" finds the account
    // made by the first.
    CloudReply LogIn(CloudClient& client, const std::string& device = "anna") {
        return Await([&](auto done) { client.Authenticate({.id = device, .token = "t", .forceCreate = true}, done); });
    }

    CloudReply Run(CloudClient& client, const std::string& script, const std::string& body = "") {
        return Await([&](auto done) { client.RunScript(script, body, done); });
    }

    CloudReply OpenChannel(CloudClient& client) {
        return Await([&](auto done) { client.RealTime().Enable(done); });
    }

    /// Opens a match at the free table, and gives what a win there pays.
    int Open(CloudClient& client) {
        // Has to come before a win that is meant to pay: the amount read here is what the tests
        // expect the next events/SCORE to add.
        const Json answer = Json::parse(Run(client, "events/REWARD_SELECTOR", R"({"table": "free"})").text);
        return answer["data"]["response"]["scriptData"]["rewardSelector"]["spinResult"];
    }

    int Coins(CloudClient& client) {
        return Json::parse(Run(client, "ootb/AccountDetailsRequest").text)["data"]["response"]["currency1"];
    }

    std::optional<std::string> Download(CloudClient& client, const std::string& address) {
        // The starting text tells a callback that never ran from a failed download, which gives no
        // value.
        std::optional<std::string> bytes = "unanswered";
        client.Download(address, [&](std::optional<std::string> result) { bytes = std::move(result); });
        Settle();
        return bytes;
    }

    // A list, because the fixtures and tests keep references to its clients while adding more; a
    // vector could move them and leave those references dangling.
    std::list<CloudClient> clients;
};

class EmbeddedCloud : public CloudTest {
protected:
    CloudClient& client = clients.emplace_back(MakeEmbeddedTransport(data.Path(), kResultsAtOnce));
};

TEST_F(EmbeddedCloud, CallsGoOutInOrderUnderTheLoginBeforeThemEvenAtTimeScaleZero) {
    // With the game's time stopped, the client's calls must still go out and be answered.
    engine::Time::SetScale(0);
    std::vector<std::string> order;
    const auto note = [&](const char* name) {
        return [&order, name](const CloudReply& reply) { order.push_back(reply.Ok() ? name : "failed"); };
    };
    client.Authenticate({.id = "anna", .token = "t", .forceCreate = true}, [&](const CloudReply& reply) {
        EXPECT_EQ(reply.text.find("accessToken"), std::string::npos);
        // A call made inside a callback joins the end of the queue, behind the score that was
        // already waiting. That is why "score" comes first in the order below.
        client.FetchRemoteConfig(note("from a callback"));
        // The exception must stay inside this callback: the queue goes on, and the console holds
        // exactly one fault at the end.
        throw std::runtime_error("a faulty callback");
    });
    // Queued before the login has been answered, and still carried out under it.
    client.RunScript("events/SCORE", kWin, note("score"));
    Settle();
    // An empty callback is allowed, and the calls behind it still run.
    client.RunScript("events/SCORE", kWin, {});
    client.RunScript("events/SCORE", kWin, note("before the logout"));
    // The logout takes its place in the queue too: the two calls before it keep the old login, and
    // the one after it fails.
    client.Logout();
    client.RunScript("events/SCORE", kWin, note("after the logout"));
    Settle();
    EXPECT_EQ(order, (std::vector<std::string>{"score", "from a callback", "before the logout", "failed"}));
    EXPECT_EQ(engine::Console::TakeFaults().size(), 1U);
}

TEST_F(EmbeddedCloud, ASpoiledCallEndsOnceAndPaysAtMostOnce) {
    // The status is what the caller sees, and paid is what the server did. They can differ: when
    // every answer is lost, the caller gets 900 although the coins were paid. When a single answer
    // is lost, the repeat gets 200 and must not pay again.
    const struct {
        CallFault fault;
        int status;
        bool paid;
    } cases[] = {{CallFault::Fail, 500, false},
                 {CallFault::Unanswered, 900, false},
                 {CallFault::AnswerLost, 200, true},
                 {CallFault::EveryAnswerLost, 900, true}};
    LogIn(client);
    for (const auto& spoiled : cases) {
        // The balance is read before the match opens, so the difference at the end is the prize or
        // nothing.
        const int before = Coins(client);
        const int prize = Open(client);
        // Coins and Open have used up call numbers of their own, so the fault is set on the number
        // right after the latest one.
        client.Link().Spoil(client.Link().LastCallNumber() + 1, spoiled.fault);
        EXPECT_EQ(Run(client, "events/SCORE", kWin).status, spoiled.status);
        EXPECT_EQ(Coins(client) - before, spoiled.paid ? prize : 0);
    }
}

TEST_F(EmbeddedCloud, ANewPlayerWhoseFirstAnswerIsLostIsStillNew) {
    // Call 1 is the login itself. The server creates the player, the answer is lost, and the
    // repeated call must still report a new player; the next login then reports a known one.
    client.Link().Spoil(1, CallFault::AnswerLost);
    EXPECT_EQ(Json::parse(LogIn(client).text)["data"]["newPlayer"], true);
    EXPECT_EQ(Json::parse(LogIn(client).text)["data"]["newPlayer"], false);
}

TEST_F(EmbeddedCloud, WithoutANetworkEverythingFailsSoonAndWorksAgainAfterwards) {
    LogIn(client);
    for (const Network network : {Network::Down, Network::Silent}) {
        // The channel is opened again in each round, since the round before closed it.
        ASSERT_TRUE(OpenChannel(client).Ok());
        client.Link().SetNetwork(network);
        const double start = engine::Time::Unscaled();
        int failures = 0;
        for (int call = 0; call < 5; ++call)
            client.RunScript("events/SCORE", kWin,
                             [&](const CloudReply& reply) { failures += reply.reasonCode == 90001; });
        // If the link claimed to wait for a server here, Settle would go on serving events and the
        // clock would never reach the timeouts.
        EXPECT_FALSE(client.Link().IsWaitingForServer());
        EXPECT_FALSE(Download(client, "/files/cells.txt"));
        EXPECT_EQ(failures, 5);
        // The limit covers the five calls and the download together, measured in simulated time
        // that ignores the time scale.
        EXPECT_LT(engine::Time::Unscaled() - start, 20);
        EXPECT_FALSE(client.RealTime().IsEnabled());
        EXPECT_FALSE(OpenChannel(client).Ok());

        client.Link().SetNetwork(Network::Up);
        // The login is still good once the network is back, and the balance is the 5000 that a new
        // player starts with.
        EXPECT_EQ(Coins(client), 5000);
    }
}

TEST_F(EmbeddedCloud, ACallMadeUntilAnsweredOutlastsAnOutageAndIsCarriedOutOnce) {
    // An outage of 20 seconds is outlasted and the win is paid once; after 100 seconds the call
    // has been given up with 900, and nothing is paid.
    const struct {
        double secondsDown;
        int status;
        bool paid;
    } cases[] = {{20, 200, true}, {100, 900, false}};
    LogIn(client);
    for (const auto& outage : cases) {
        const int before = Coins(client);
        const int prize = Open(client);
        client.Link().SetNetwork(Network::Down);
        std::vector<int> statuses;
        const Json call = {{"name", "events/SCORE"}, {"body", Json::parse(kWin)}};
        client.CallUntilAnswered("script", "run", call,
                                 [&](const CloudReply& reply) { statuses.push_back(reply.status); });
        // The network stays down for the whole of this run, so attempts made meanwhile cannot
        // reach the server.
        tester.Run(outage.secondsDown);
        client.Link().SetNetwork(Network::Up);
        Settle();
        // Comparing the whole list also catches a second reply to the same call.
        EXPECT_EQ(statuses, std::vector{outage.status}) << outage.secondsDown;
        EXPECT_EQ(Coins(client) - before, outage.paid ? prize : 0) << outage.secondsDown;
    }
}

TEST_F(EmbeddedCloud, ARefusedLoginKeepsTheCurrentOneAndAForgottenOneIsReportedAsLost) {
    LogIn(client);
    const std::string token = TestSignInToken(IdentityType::Apple, "a1");
    // Nobody has this identity yet and creation is not asked for, so the login is refused. That
    // the attachment below succeeds shows that anna's login was kept.
    EXPECT_EQ(Await([&](auto done) {
                  client.Authenticate({IdentityType::Apple, "a1", token}, done);
              }).reasonCode,
              reason::kUnknownIdentity);
    EXPECT_TRUE(Await([&](auto done) { client.Identity().Attach(IdentityType::Apple, "a1", token, done); }).Ok());

    // Moves the clock on by 31 days, 2678400 seconds, after which the server no longer knows the
    // login. The refused channel then makes the client drop it as well.
    runtime.Step(31 * 24 * 3600);
    EXPECT_NE(OpenChannel(client).text.find("40303"), std::string::npos);
    EXPECT_FALSE(client.IsAuthenticated());
}

TEST_F(EmbeddedCloud, AnOvertakenOpeningIsAnsweredAndOnlyOneChannelCarriesEvents) {
    LogIn(client);
    std::vector<int> statuses;
    // The second opening starts before the first is answered. The first must still get its reply,
    // here 900, or its caller would wait for ever.
    for (int opening = 0; opening < 2; ++opening)
        client.RealTime().Enable([&](const CloudReply& reply) { statuses.push_back(reply.status); });
    Settle();
    EXPECT_EQ(statuses, (std::vector{900, 200}));

    int messages = 0;
    client.RealTime().SetHandler(EventKind::Messaging, [&](const std::string&) { ++messages; });
    // The client writes to itself. Were both openings to carry events, the message would be
    // counted twice; it must not arrive during the call either.
    client.Messaging().SendMessage({client.ProfileId()}, R"({"command": "REJOIN"})", {});
    EXPECT_EQ(messages, 0);
    Settle();
    EXPECT_EQ(messages, 1);
}

TEST_F(CloudTest, ADamagedDatabaseIsReportedAndLeavesTheAppOffline) {
    // The junk has to be in place before the transport is made, since it uses this folder. The
    // login then ends like one without a network, and the console names the file.
    std::ofstream(data.Path() / "server.db") << "junk";
    const engine::Console::Capture console;
    CloudClient& client = clients.emplace_back(MakeEmbeddedTransport(data.Path()));
    EXPECT_EQ(LogIn(client).reasonCode, reason::kNoNetwork);
    EXPECT_TRUE(console.Contains("server.db"));
}

class SocketCloud : public CloudTest {
protected:
    /// Serves sockets until the condition holds: events come when they come.
    void Until(const std::function<bool()>& condition) {
        // The limit is 60 seconds of real time, because another process answers. Step(0) runs a
        // frame without moving the simulated clock, so waiting here does not use up the client's
        // timeouts.
        const auto limit = std::chrono::steady_clock::now() + 60s;
        while (!condition() && std::chrono::steady_clock::now() < limit) {
            runtime.ServeEvents(10ms);
            runtime.Step(0);
        }
        ASSERT_TRUE(condition());
    }

    TemporaryFolder serverData;
    // Optional, so that a test can stop the server and start another on the same folder.
    std::optional<ServerProcess> server{std::in_place, serverData.Path(), 0, kResultsAtOnce};
    // Declared after the server, whose address it needs. This address ends in a slash and bruno's
    // does not; both forms have to work.
    CloudClient& anna = clients.emplace_back(MakeHttpTransport(server->Url() + "/"));
};

TEST_F(SocketCloud, TwoClientsMeetAndPassATurn) {
    CloudClient& bruno = clients.emplace_back(MakeHttpTransport(server->Url()));
    std::vector<Json> turns;
    // The guest leads a Briscola match: their first card, as the rules deal it, is a throw that the server counts.
    Json lead;
    for (CloudClient* client : {&anna, &bruno}) {
        LogIn(*client, client == &anna ? "anna" : "bruno");
        EXPECT_NE(OpenChannel(*client).text.find("cxId"), std::string::npos);
        // The loop's variable is captured by value, as the handler outlives the round; the other
        // captures live until the end of the test.
        client->RealTime().SetHandler(EventKind::Lobby, [&, client](const std::string& text) {
            Json event = Json::parse(text);
            if (event["operation"] == "MEMBER_JOIN" && event["data"]["lobby"]["numMembers"] == 2)
                client->Lobby().UpdateReady(event["data"]["lobbyId"], true, "", {});
            // Both clients hear that the lobby starts, but one of them alone may create the match,
            // or there would be two.
            if (event["operation"] == "STARTING" && client == &anna) {
                const int seed = event["data"]["lobby"]["seed"];
                lead = RulesPlay::Briscola(seed).turns.front().record;
                const Json deal = {{"seed", seed}, {"deck", RulesPlay::CompactDeal(seed)}};
                anna.Match().CreateMatchWithInitialTurn(R"([{"id": ")" + bruno.ProfileId() + "\"}]", deal.dump(), "",
                                                        {});
            }
        });
        client->RealTime().SetHandler(EventKind::AsyncMatch, [&, client](const std::string& text) {
            Json event = Json::parse(text);
            // A submitted turn is noted by whichever client hears of it. Another event of the
            // match is bruno's sign to throw the first card.
            if (event["operation"] == "SUBMIT_TURN")
                turns.push_back(event["data"]["status"]);
            else if (client == &bruno)
                bruno.Match().SubmitTurn({.matchId = event["data"]["matchId"], .stateJson = lead.dump()}, {});
        });
        // The first client finds no lobby and creates one; the second joins it, which sets off the
        // chain of handlers.
        EXPECT_TRUE(Await([&](auto done) { client->Lobby().FindOrCreateLobby({}, {}, done); }).Ok());
    }
    // One turn is submitted and two are awaited: the player who threw hears of it as well as the
    // opponent.
    Until([&] { return turns.size() == 2; });
    EXPECT_EQ(turns, std::vector(2, lead));
}

TEST_F(SocketCloud, TheLoginOutlastsARestartOfTheServerWhileTheChannelDrops) {
    LogIn(anna);
    OpenChannel(anna);
    const int prize = Open(anna);
    Run(anna, "events/SCORE", kWin);
    // The port is read while the server still exists, so that the next one can be reached at the
    // address anna already has.
    const int port = server->Port();
    server.reset();
    // The client makes no call here, so it has to notice the lost channel by itself.
    Until([&] { return !anna.RealTime().IsEnabled(); });
    EXPECT_EQ(Run(anna, "events/SCORE", kWin).reasonCode, reason::kNoNetwork);

    server.emplace(serverData.Path(), port, kResultsAtOnce);
    // Opened without a new login: the server started on the same folder still knows the old one.
    EXPECT_TRUE(OpenChannel(anna).Ok());
    // The win before the stop was kept, and the one that failed without a server added nothing.
    EXPECT_EQ(Coins(anna), 5000 + prize);
}

TEST_F(SocketCloud, BothTransportsFetchTheSameFilesAndNoOtherAddress) {
    CloudClient& embedded = clients.emplace_back(MakeEmbeddedTransport(data.Path()));
    const std::optional<std::string> deck = Download(anna, "/files/leggibili.png?ts=1");
    ASSERT_TRUE(deck);
    // Compared inside EXPECT_TRUE, which keeps the bytes of the image out of the output of a
    // failure.
    EXPECT_TRUE(deck == Download(embedded, "/files/leggibili.png?ts=1"));
    // Both clients are refused both addresses: a full address, even one on the server itself, and
    // the database under the path of the files.
    for (CloudClient& client : clients)
        for (const std::string& address : {server->Url() + "/health", std::string("/files/server.db")})
            EXPECT_FALSE(Download(client, address)) << address;
}

} // namespace
} // namespace platform
