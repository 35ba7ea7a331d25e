// What a hostile player can do to others with raw calls against a real server: flood their device, or make accounts
// for nothing.
#include "server/ServerTest.h"
#include "support/ServerProcess.h"
#include "support/TemporaryFolder.h"
#include "support/Wire.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <mutex>
#include <thread>

namespace {

using wire::Json;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The whole answer to a call, also when it is a refusal.
Json Answer(wire::Connection& connection, wire::Player& player, const std::string& service,
            const std::string& operation, const Json& data) {
    connection.Post(player.token, wire::CallText(service, operation, data, ++player.number));
    return Json::parse(connection.ReadResponse().body);
}

Json MessageTo(const std::string& recipientId, const std::string& note) {
    return {{"toProfileIds", {recipientId}}, {"content", {{"command", "FRIEND_JOIN_REQUEST"}, {"note", note}}}};
}

/// A device that reads its channel no faster than a slow network lets it, and remembers the notes that reached it.
class SlowReader {
public:
    static constexpr double kBytesPerSecond = 100'000;

    SlowReader(int port, const std::string& token) : events_(port) {
        // A small window, so that what the device has not read waits at the server rather than in this machine.
        const int window = 16 * 1024;
        setsockopt(events_.Descriptor(), SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        if (events_.OpenEvents(token) != 101)
            throw std::runtime_error("no event channel");
        events_.Await("CONNECT");
        thread_ = std::thread([this] { Read(); });
    }

    ~SlowReader() {
        stop_ = true;
        shutdown(events_.Descriptor(), SHUT_RDWR);
        thread_.join();
    }

    bool closed() const { return closed_; }
    std::size_t bytesRead() const { return bytes_; }
    bool HasSeen(const std::string& note) const {
        const std::lock_guard lock(mutex_);
        return std::ranges::find(notes_, note) != notes_.end();
    }

private:
    void Read() try {
        const Clock::time_point start = Clock::now();
        while (!stop_) {
            const Json event = events_.ReadEvent();
            if (event.is_null())
                continue;
            bytes_ += event.dump().size();
            if (event["operation"] == "INCOMING") {
                const std::lock_guard lock(mutex_);
                notes_.push_back(event["data"]["message"]["content"].value("note", ""));
            }
            std::this_thread::sleep_until(start + std::chrono::duration<double>(bytes_ / kBytesPerSecond));
        }
    } catch (const wire::Closed&) {
        closed_ = !stop_;
    }

    wire::Connection events_;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> closed_ = false;
    std::atomic<std::size_t> bytes_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> notes_;
};

/// A budget small enough to count through: six messages in a window from all senders, four from any one of them, of
/// which the first always gets through.
const Json kSmallBudget = {{"budgets",
                            {{"windowSeconds", 10},
                             {"received", {{"messages", 6}, {"bytes", 1 << 20}}},
                             {"receivedFromOne", {{"messages", 4}, {"bytes", 64 * 1024}}}}}};

using Received = ServerTest;

TEST_F(Received, EachSenderAndAllOfThemTogetherAreRefusedBeyondTheBudgetButAFirstMessageGetsThrough) {
    Restart(kSmallBudget);
    Device reader(*this, "reader");
    reader.Connect();
    Device stranger(*this, "stranger");
    Device strangersOtherLogin(*this, "stranger");
    Device other(*this, "other");
    Device friendOfReader(*this, "friend");
    const auto send = [&](Device& from, const std::string& note) {
        return from.Call("messaging/send", MessageTo(reader.id, note)).value("reason_code", 200);
    };

    // One sender's logins count together.
    const std::pair<Device*, int> steps[] = {
        {&stranger, 200},
        {&strangersOtherLogin, 200},
        {&stranger, 200},
        {&strangersOtherLogin, 200},
        {&stranger, 42902},
        {&strangersOtherLogin, 42902},
        // The others fill the reader's budget, beyond what each one always gets through.
        {&other, 200},
        {&other, 200},
        {&other, 42902},
        // A friend's first message arrives all the same, but no more.
        {&friendOfReader, 200},
        {&friendOfReader, 42902}};
    for (const auto& [from, reason] : steps)
        EXPECT_EQ(send(*from, "step"), reason);
    EXPECT_EQ(reader.Take("INCOMING").size(), 7U);

    // What a player sends their own devices is theirs; a new window takes new messages.
    EXPECT_EQ(reader.Call("messaging/send", MessageTo(reader.id, "mine"))["status"], 200);
    Wait(10s);
    EXPECT_EQ(send(stranger, "later"), 200);
    EXPECT_EQ(reader.Take("INCOMING").size(), 2U);
}

TEST_F(Received, TheLobbyChatTakesSoManyLinesFromEachWriterAndFromAllOfThem) {
    Restart(kSmallBudget);
    const Json channel = {{"channelId", "fenwaldo:gl:multiplayer"}};
    Device reader(*this, "reader");
    reader.Connect();
    reader.Call("chat/connect", channel);
    Device loud(*this, "loud");
    Device quiet(*this, "quiet");
    const auto post = [&](Device& writer) {
        Json line = channel;
        line["content"] = {{"text", "hello"}};
        return writer.Call("chat/post", line).value("reason_code", 200);
    };
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(post(loud), 200);
    EXPECT_EQ(post(loud), 42902);
    EXPECT_EQ(post(quiet), 200);
    EXPECT_EQ(reader.Take("INCOMING").size(), 5U);
}

TEST(Budgets, AStrangerFloodingWithEveryLoginCannotCloseASlowReadersChannelNorKeepAFriendOut) {
    TemporaryFolder folder;
    const ServerProcess server(folder.Path());
    wire::Connection calls(server.Port());
    wire::Player reader(calls, "reader");
    wire::Player friendOfReader(calls, "friend");
    std::vector<wire::Player> logins;
    for (int login = 0; login < 8; ++login)
        logins.emplace_back(calls, "stranger");
    ASSERT_EQ(logins.front().id, logins.back().id);
    SlowReader device(server.Port(), reader.token);

    constexpr auto kFlood = 30s;
    const std::string bulk(15 * 1024, 'x');
    std::atomic<int> delivered = 0;
    std::atomic<int> refused = 0;
    std::atomic<bool> unclear = false;
    std::vector<std::thread> senders;
    const Clock::time_point end = Clock::now() + kFlood;
    for (wire::Player& login : logins) {
        senders.emplace_back([&, port = server.Port()] {
            wire::Connection connection(port);
            while (Clock::now() < end) {
                const Json answer = Answer(connection, login, "messaging", "send", MessageTo(reader.id, bulk));
                if (answer["status"] == 200)
                    ++delivered;
                // Refused as more than the reader may be sent, or as more than a login may send.
                else if (answer["status"] == 429 && (answer["reason_code"] == 42902 || answer["reason_code"] == 42901))
                    ++refused;
                else
                    unclear = true;
            }
        });
    }
    std::this_thread::sleep_for(kFlood / 2);
    const Json hello = Answer(calls, friendOfReader, "messaging", "send", MessageTo(reader.id, "hello"));
    for (std::thread& sender : senders)
        sender.join();

    EXPECT_EQ(hello["status"], 200) << hello.dump();
    EXPECT_FALSE(unclear);
    EXPECT_GT(refused, 1000) << "the flood went at full speed";
    // Within the budget from one sender, 64 KiB in each 10 s: four of these messages, in each of four windows at most.
    EXPECT_GT(delivered, 0);
    EXPECT_LE(delivered, 20) << "five windows at most";
    for (const auto waited = Clock::now(); !device.HasSeen("hello") && Clock::now() - waited < 10s;)
        std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(device.HasSeen("hello"));
    EXPECT_FALSE(device.closed());
    std::cout << "delivered " << delivered << ", refused " << refused << ", the reader read " << device.bytesRead()
              << " bytes\n";
}

TEST(Budgets, AnAddressMakesSoManyAccountsInADayWhileExistingPlayersGoOnSigningIn) {
    TemporaryFolder folder;
    const ServerProcess server(folder.Path());
    wire::Connection calls(server.Port());
    constexpr int kBuiltInBudget = 20;
    for (int account = 0; account < kBuiltInBudget; ++account)
        wire::Player(calls, "device " + std::to_string(account));

    const auto logIn = [&](const std::string& device, bool create) {
        calls.Post("", wire::CallText("authentication", "universal",
                                      {{"id", device}, {"token", "token of " + device}, {"forceCreate", create}}, 1));
        return Json::parse(calls.ReadResponse().body);
    };
    const Json refused = logIn("one too many", true);
    EXPECT_EQ(refused["status"], 429);
    EXPECT_EQ(refused["reason_code"], 42903);
    EXPECT_FALSE(refused.value("status_message", "").empty());
    EXPECT_EQ(logIn("device 0", true)["status"], 200);
    EXPECT_EQ(logIn("device 19", false)["status"], 200);
}

TEST(Budgets, BehindAProxyTheAddressThatItNamesIsCountedAndNoOtherCaller) {
    TemporaryFolder folder;
    const ServerProcess server(folder.Path(), 0,
                               R"({"budgets": {"newAccountsPerAddress": 1, "addressHeader": "X-Forwarded-For"}})");
    wire::Connection calls(server.Port());
    const auto create = [&](const std::string& device, const std::string& header) {
        const std::string body =
            wire::CallText("authentication", "universal", {{"id", device}, {"token", "t"}, {"forceCreate", true}}, 1);
        calls.Send("POST /call HTTP/1.1\r\nHost: test\r\n" + header + "Content-Length: " + std::to_string(body.size()) +
                   "\r\n\r\n" + body);
        return Json::parse(calls.ReadResponse().body).value("reason_code", 0);
    };
    EXPECT_EQ(create("a", "X-Forwarded-For: 203.0.113.7\r\n"), 0);
    EXPECT_EQ(create("b", "X-Forwarded-For: 198.51.100.1, 203.0.113.7\r\n"), 42903)
        << "the address that the proxy added counts, not what the client wrote before it";
    EXPECT_EQ(create("c", "X-Forwarded-For: 203.0.113.7, 198.51.100.1\r\n"), 0);
    EXPECT_EQ(create("d", "X-Forwarded-For: 2001:db8:1:2::1\r\n"), 0);
    EXPECT_EQ(create("e", "X-Forwarded-For: 2001:db8:1:2:ffff::9\r\n"), 42903) << "one IPv6 network";
    EXPECT_EQ(create("f", "X-Forwarded-For: 192.0.2.50\r\nX-Forwarded-For: 198.51.100.9\t\r\n"), 0);
    EXPECT_EQ(create("f2", "X-Forwarded-For: 198.51.100.2\r\nX-Forwarded-For: 198.51.100.9\r\n"), 42903)
        << "a proxy that adds a line of its own names the address in the last";
    EXPECT_EQ(create("f3", ""), 0);
    EXPECT_EQ(create("g", "X-Forwarded-For: nonsense\r\n"), 42903) << "counted as the proxy itself";
}

TEST(Budgets, AProxyOnLoopbackIsBelievedAlsoWhereTheServerListensOnBothFamilies) {
    TemporaryFolder folder;
    const ServerProcess server(folder.Path(), 0,
                               R"({"budgets": {"newAccountsPerAddress": 1, "addressHeader": "X-Forwarded-For"}})",
                               {"--listen", "[::]:0"});
    // Through IPv4, so the server sees the proxy at ::ffff:127.0.0.1.
    wire::Connection calls(server.Port());
    const auto create = [&](const std::string& device, const std::string& address) {
        const std::string body =
            wire::CallText("authentication", "universal", {{"id", device}, {"token", "t"}, {"forceCreate", true}}, 1);
        calls.Send("POST /call HTTP/1.1\r\nHost: test\r\nX-Forwarded-For: " + address +
                   "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
        return Json::parse(calls.ReadResponse().body).value("reason_code", 0);
    };
    EXPECT_EQ(create("a", "203.0.113.7"), 0);
    EXPECT_EQ(create("b", "198.51.100.1"), 0) << "each player's own address counts, not the proxy's";
    EXPECT_EQ(create("c", "::ffff:198.51.100.1"), 42903) << "an IPv4 address in the IPv6 form is that address";
}

} // namespace
