/*
 * Plays a written session of two players against a server inside the test's own process, once as
 * it stands and then repeatedly with damaged calls mixed in. Send fills a call's "$name"
 * placeholders, hands it over and expects a status below 500, while Read gathers new values for
 * them from answers and channel events alike. Restart must come first, as it makes the server,
 * then LogInNewPlayers, which gives the tokens and ids.
 */
#include "fuzz/ServerCalls.h"
#include "server/Server.h"
#include "server/store/Database.h"
#include "support/Mutator.h"
#include "support/RulesPlay.h"
#include "support/Soak.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

struct Call {
    std::string caller;
    std::string route;
    std::string data;
};

std::vector<Call> ReadCalls() {
    std::vector<Call> calls;
    std::istringstream lines(kServerCalls);
    for (Call call; lines >> call.caller >> call.route && std::getline(lines, call.data);)
        calls.push_back(call);
    return calls;
}

// A capital after the slash marks a script: "events/SCORE" becomes service "script", operation
// "run", with the route as a name in the data, while "lobby/create" becomes service "lobby",
// operation "create".
std::string WireText(const Call& call, int number) {
    const std::size_t slash = call.route.find('/');
    const bool isScript = std::isupper(call.route[slash + 1]) != 0;
    return R"({"service":")" + (isScript ? "script" : call.route.substr(0, slash)) + R"(","operation":")" +
           (isScript ? "run" : call.route.substr(slash + 1)) + R"(","number":)" + std::to_string(number) +
           R"(,"data":)" + (isScript ? R"({"name":")" + call.route + R"(","body":)" + call.data + "}" : call.data) +
           "}";
}

/// Goes through the whole session again and again with new players, spoiling calls, swapping callers, dropping channels
/// and letting time jump on the way, so that bad input meets every state.
class ServerFuzz : public testing::Test {
protected:
    struct Channel : server::EventSink {
        explicit Channel(ServerFuzz& owner) : test(owner) {}
        void Send(std::shared_ptr<const std::string> event) override { test.Read(*event); }
        void Close() override {}

        ServerFuzz& test;
    };

    struct Device {
        std::string token;
        std::shared_ptr<Channel> channel;
        std::optional<server::Server::ChannelId> channelId;
    };

    // The folder, devices and known values outlive the server, so the next one opens the same data
    // and is called with tokens handed out before.
    void Restart() {
        server.reset();
        server.emplace(server::Options{
            .dataFolder = folder.Path(),
            .configJson = R"({"relayRooms": true, "editions": {"BRISCOLA": {"shortestMatchSeconds": 0}}})",
            .sandbox = true,
            .clock = [this] { return now; },
            .random = [](int) { return 0; }});
    }

    /// Whatever leaves the server must be JSON.
    Json Read(const std::string& text) {
        const Json json = Json::parse(text);
        for (const char* name : {"lobbyId", "entryId", "passcode", "msgId", "cxId"})
            if (json.contains("data") && json["data"].contains(name))
                known[std::string("$") + name] = json["data"][name];
        return json;
    }

    Json Send(const std::string& caller, std::string text) {
        for (const auto& entry : known)
            for (std::size_t at = 0; (at = text.find(entry.first, at)) != std::string::npos; at += entry.second.size())
                text.replace(at, entry.first.size(), entry.second);
        Json answer;
        server->Call(devices[caller].token, text, [&](const std::string& reply) { answer = Read(reply); });
        // The answer is read only after the flush. Without a reply it would still be null, and at
        // would throw.
        server->Flush();
        EXPECT_LT(answer.at("status"), 500) << text;
        return answer;
    }

    void Reconnect(Device& device) {
        // Half the time the old channel is left unclosed, so that the server meets a second one
        // under the same token.
        if (device.channelId && mutator.OneIn(2))
            server->CloseChannel(*device.channelId, *device.channel);
        device.channel = std::make_shared<Channel>(*this);
        device.channelId = server->OpenChannel(device.token, device.channel);
        server->Flush();
    }

    void LogInNewPlayers() {
        for (const std::string name : {"A", "B"}) {
            // The number is never reset, so the ids are new in each round: the first gives "A0"
            // and "B1".
            const Json data = {{"id", name + std::to_string(number)}, {"token", "t"}, {"forceCreate", true}};
            const Json login = Send(name, WireText({name, "authentication/universal", data.dump()}, ++number));
            known["$" + name] = login.at("data").at("userId");
            Reconnect(devices[name] = {.token = login.at("data").at("accessToken")});
        }
        // The deal of the seed that the server draws here.
        known["$deal"] = RulesPlay::CompactDeal(1);
        known["$code"] = "RR";
        // An id beginning "ab12-" gives "RRAB12".
        for (const char letter : known["$A"].substr(0, known["$A"].find('-')))
            known["$code"] += static_cast<char>(std::toupper(letter));
    }

    // Some 77% of the calls (7/8 of 7/8) have just their data spoiled inside a whole envelope. The
    // other two ways spoil the full wire text and repeat the last number used.
    void SendSpoiled(Call call) {
        if (mutator.OneIn(4))
            call.caller = mutator.OneIn(2) ? "A" : "B";
        if (mutator.OneIn(8))
            Send(call.caller, mutator.SpoilBytes(WireText(call, number)));
        else if (mutator.OneIn(8))
            Send(call.caller, mutator.SpoilJson(WireText(call, number)));
        else
            Send(call.caller, WireText({call.caller, call.route, mutator.SpoilJson(call.data)}, ++number));
    }

    void Disturb(const Call& call) {
        if (mutator.OneIn(100))
            Reconnect(devices[call.caller]);
        if (mutator.OneIn(2000))
            Restart();
        // Time moves one second a call, but about once in 200 calls it jumps by up to some two
        // days (200,000 seconds).
        now += std::chrono::seconds(mutator.OneIn(200) ? mutator.Below(200'000) : 1);
        server->Sweep();
    }

    const std::vector<Call> calls = ReadCalls();
    Mutator mutator{soak::Seed()};
    TemporaryFolder folder;
    std::chrono::system_clock::time_point now{std::chrono::seconds(1'773'489'600)};
    std::map<std::string, std::string> known;
    std::map<std::string, Device> devices;
    int number = 0;
    // Declared last and so destroyed first, while the folder, clock and maps it reaches are still
    // there.
    std::optional<server::Server> server;
};

TEST_F(ServerFuzz, TheUnspoiledSessionIsAcceptedThroughout) {
    Restart();
    LogInNewPlayers();
    for (const Call& call : calls) {
        const Json answer = Send(call.caller, WireText(call, ++number));
        // A script can fail inside an answer of status 200, so its error is looked for too.
        EXPECT_TRUE(answer["status"] == 200 && !answer.contains("/data/response/error"_json_pointer))
            << call.route << call.data << ": " << answer;
    }
}

TEST_F(ServerFuzz, Calls) {
    mutator.Learn(kServerCalls);
    Restart();
    for (soak::Inputs inputs(600); inputs.AreLeft() && !HasFailure();) {
        LogInNewPlayers();
        for (const Call& call : calls) {
            // Each draw ends the loop with a chance of one in three, so on average two spoiled
            // calls go before each intact one. Only the spoiled ones are counted as inputs.
            for (; !mutator.OneIn(3); inputs.Count())
                SendSpoiled(mutator.OneIn(8) ? calls[mutator.Below(calls.size() - 1)] : call);
            Send(call.caller, WireText(call, ++number));
            Disturb(call);
        }
    }

    server.reset();
    // In SQLite total gives 0 for a player without ledger rows. With sum it would be null, and the
    // comparison would miss that player.
    EXPECT_FALSE(server::Database(folder.Path())
                     .First("SELECT id FROM players p WHERE (p.coins, p.gems) != "
                            "(SELECT total(l.coins), total(l.gems) FROM ledger l WHERE l.player = p.id)"))
        << "a balance differs from its ledger";
}

} // namespace
