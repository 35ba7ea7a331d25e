#pragma once

#include "server/Server.h"
#include "support/RulesPlay.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <map>

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

struct Balance {
    int coins = 0;
    int gems = 0;

    bool operator==(const Balance&) const = default;
    Balance operator-(const Balance& other) const { return {coins - other.coins, gems - other.gems}; }
    Balance operator+(const Balance& other) const { return {coins + other.coins, gems + other.gems}; }
    friend std::ostream& operator<<(std::ostream& out, const Balance& balance) {
        return out << balance.coins << " coins, " << balance.gems << " gems";
    }
};

/// The server core on a clock and draws of the test's own. Every test ends by checking the balances against the ledger.
class ServerTest : public testing::Test {
protected:
    /// A logged-in device, talking in the texts of the wire.
    class Device {
    public:
        Device(ServerTest& test, const std::string& deviceId, std::string segment = "BRISCOLA", Json extra = {});

        /// Gives the whole answer. `route` is "<service>/<operation>".
        Json Call(const std::string& route, Json data = Json::object());
        /// Sends the last call again, under the same number.
        Json Repeat();
        /// Gives the script's response.
        Json Run(const std::string& script, Json body = Json::object());
        /// Gives the "scriptData" of an event script that must not refuse.
        Json Event(const std::string& key, Json body = Json::object());
        /// Gives the reason of an event script that must refuse and change no balance.
        std::string Refusal(const std::string& key, Json body);

        Json Account(int version = 415);
        Balance Wallet();
        /// Opens a match at the table as the selector does, lets it be played, and saves a win there, or what the
        /// changes make of it. An online result ("LEV" 4) needs a match hosted with its "OPP_ID".
        Json Score(const Json& changes = Json::object());
        static Json ScoreBody(const Json& changes = Json::object());

        void Connect();
        void Disconnect();
        bool IsConnected() const { return channel_ != 0; }
        /// Removes the events of that operation, and gives their data.
        std::vector<Json> Take(const std::string& operation);

        struct Inbox : server::EventSink {
            void Send(std::shared_ptr<const std::string> event) override { events.push_back(Json::parse(*event)); }
            void Close() override { closed = true; }

            std::deque<Json> events;
            bool closed = false;
        };

        std::string id;
        std::string token;
        std::string segment;
        std::string cxId;
        Json login;
        std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();

    private:
        ServerTest& test_;
        std::string lastCall_;
        int number_ = 0;
        server::Server::ChannelId channel_ = 0;
    };

    ServerTest() { Restart(); }
    void TearDown() override;

    void Restart(const Json& config = Json::object(), bool sandbox = true);
    Json Send(const std::string& token, const std::string& text);
    Json LogIn(const std::string& kind, const std::string& id, const std::string& token, bool forceCreate = false);
    /// Lets time pass, and the server notice.
    void Wait(std::chrono::seconds time);
    /// Seats the two in a random search, the owner first, or the guest as the owner's friend, and has the owner create
    /// their match with the deal of the server's seed, as the app does; gives its id.
    std::string HostMatch(Device& owner, Device& guest, bool friendly = false);
    /// Has both throw a game of the match by the rules (the first unless told otherwise), whole or those of its throws,
    /// and gives it. The seat named plays as the shared computer.
    RulesPlay PlayOut(const std::string& matchId, Device& owner, Device& guest, int game = 0, std::size_t from = 0,
                      std::size_t to = SIZE_MAX, online::Seat computer = online::Seat::Guest);

    /// As the built-in configuration has it.
    static constexpr auto kShortestMatch = 20s;

    /// The last lobby that the player has seen fill up, or null.
    static Json FullLobby(Device& player) {
        Json lobby;
        for (const Json& join : player.Take("MEMBER_JOIN"))
            if (join["lobby"]["numMembers"] == 2)
                lobby = join["lobby"];
        return lobby;
    }

    TemporaryFolder folder;
    std::chrono::system_clock::time_point now{1'773'489'600s}; // 14 March 2026, noon
    bool drawHighest = false;
    /// The server's next draw, where one is set: the seed of the next match seated is one more than it.
    std::optional<int> nextDraw;
    /// What the server told its operator.
    std::vector<std::string> logged;
    std::unique_ptr<server::Server> server;
    /// The seed that the server drew for each hosted match.
    std::map<std::string, int> seeds;
};
