/*
 * Runs a real manager, cloud client and card table against a server that lives in the test.
 * Outgoing calls end in the nested transport, which notes each one and answers at once according
 * to the fixture's switches. Incoming traffic takes the other way: the helpers build event JSON
 * and hand it directly to the manager's callbacks. Starting a match means filling the lobby,
 * creating the match and letting time pass, while Restart replaces the manager and keeps the
 * controller.
 */
#include "multiplayer/ManagerTest.h"

#include "briscola/BriscolaTable.h"
#include "engine/views/Flow.h"
#include "engine/views/View.h"
#include "ui/popups/StandardPopups.h"

#include "engine/core/Time.h"

#include <fmt/format.h>

class ManagerTest::Server : public platform::CloudTransport {
public:
    explicit Server(ManagerTest& test) : test_(test) {}

    // The call is noted before any answer is chosen, so calls made while the network is down or
    // the server refuses show up in TakeCalls too. The answer handler runs inside this call.
    void Post(const std::string&, const std::string& text, AnswerHandler onAnswer) override {
        const BCGSData call(text);
        const BCGSData data = call.GetObject("data").value_or(BCGSData());
        if (call.GetString("service") == "messaging") {
            // A messaging call must carry a content object, since value() throws without one.
            test_.lastMessage = data.GetObject("content").value();
            test_.calls_.push_back(data.GetString("toProfileIds") + " <- " + test_.lastMessage.GetString("command"));
        } else {
            test_.calls_.push_back(call.GetString("service") + " " + call.GetString("operation"));
        }
        if (test_.networkDown)
            return onAnswer(std::nullopt);
        // This stands after the network check and before the refusal, so a refused turn is listed
        // but one sent while offline is not.
        if (call.GetString("operation") == "submitTurn")
            test_.turnsAnswered.push_back({engine::Time::Unscaled(), data.GetObject("state").value_or(BCGSData())});
        // The first match wins, and a refusal overrides the rest. The commands are searched for in
        // the raw request text, so one of these words anywhere in a request, even in a chat line,
        // selects its answer. seatBackAnswer is pasted in unquoted and must itself be valid JSON.
        if (test_.serverRefuses)
            onAnswer(R"({"status":400})");
        else if (text.find("SEAT_BACK") != std::string::npos && !test_.seatBackAnswer.empty())
            onAnswer(R"({"status":200,"data":)" + test_.seatBackAnswer + "}");
        else if (text.find("SEAT_TAKEN") != std::string::npos)
            onAnswer(fmt::format(R"({{"status":200,"data":{{"computerSeat":{}}}}})", test_.givesTheSeat));
        else if (text.find("MM5") != std::string::npos)
            onAnswer(R"({"status":200,"data":{"counted":true}})");
        else
            onAnswer(R"({"status":200,"data":{"entryId":"ticket"}})");
    }

    // No event stream is offered; events reach the manager through the fixture's helpers.
    std::unique_ptr<Stream> OpenEvents(const std::string&, EventHandlers) override { return nullptr; }
    void Download(const std::string&, AnswerHandler onAnswer) override { onAnswer(std::nullopt); }

private:
    ManagerTest& test_;
};

// The server receives the fixture before it is fully built, and calls_ is constructed only after
// cloud_. Its constructor may therefore store the reference but not use it.
ManagerTest::ManagerTest() : cloud_(std::make_unique<platform::CloudClient>(std::make_unique<Server>(*this))) {
    GlobalsManager::Settings().ProfileId = "me";
    ConfigTables::Initialize();
    StandardPopups::Define();
    for (const char* name : {"HomePage", "GameSingle", "Settings"})
        Spawn<engine::View>(name, engine::Route{"Test", name}, "engine/Kit/View.qml");
    engine::Flow::Define({{"HomePage"}, {"GameSingle"}, {"Settings"}},
                         {{"", {"UI", "HomePage"}, "HomePage"},
                          {"", {"GameSingle", "StartMultiplayer"}, "GameSingle"},
                          {"", {"GameSingle", "Settings"}, "Settings", true}});

    controller = Spawn<TableSingleController>("Match", briscola::BriscolaTable());
    // Stands in for the match page: the StartMultiplayer route starts the game on the controller,
    // and matchesOpened lets a test see whether a match was opened twice.
    engine::Flow::Sent().Connect(*controller, [this](const engine::Route& route) {
        if (route.name != "StartMultiplayer")
            return;
        ++matchesOpened;
        controller->StartGame({});
    });
    Restart();
}

ManagerTest::~ManagerTest() {
    // Stops the game while the fixture's members still exist, as they are destroyed only after
    // this body.
    controller->StopGame();
}

void ManagerTest::Restart() {
    // The constructor's own call finds no manager yet. The controller is stopped and reused, so
    // the connection made to it in the constructor stays valid.
    if (manager)
        manager->Object().Destroy();
    controller->StopGame();
    controller->Dispose();
    HandleNetwork::SetRole(true, 1);
    engine::Flow::Enter("HomePage");
    tester.Frame();
    manager = Spawn<MultiplayerManager>("Multiplayer", briscola::BriscolaTable().acceptSnapshot);
    tester.Frame();
}

std::string ManagerTest::Event(const char* service, const char* operation, BCGSDictionary data) {
    return BCGSData(BCGSDictionary{{"service", service}, {"operation", operation}, {"data", std::move(data)}}).JSON();
}

void ManagerTest::Receive(const std::string& sender, BCGSDictionary content) {
    // The counter is shared by all tests in the process, so no two messages get the same id and
    // none can pass for a repeat.
    static int sent = 0;
    const BCGSDictionary message{{"content", std::move(content)},
                                 {"from", BCGSDictionary{{"id", sender}, {"name", sender}}}};
    manager->OnMessageCallback(
        Event("messaging", "INCOMING", {{"msgId", "message " + std::to_string(++sent)}, {"message", message}}));
}

void ManagerTest::ReceiveTurn(const std::string& sender, BCGSDictionary turn, const std::string& matchId,
                              std::optional<std::int64_t> number) {
    BCGSDictionary data{{"matchId", matchId}, {"from", BCGSDictionary{{"id", sender}}}, {"status", std::move(turn)}};
    // Without a number the field is absent, which differs from sending turn 0.
    if (number)
        data.Set("turn", *number);
    manager->OnAsyncCallback(Event("match", "SUBMIT_TURN", std::move(data)));
}

void ManagerTest::GoOffline(const std::string& profileId) {
    manager->OnEventCallback(
        Event("presence", "INCOMING", {{"from", BCGSDictionary{{"id", profileId}}}, {"online", false}}));
}

void ManagerTest::GoOnline(const std::string& profileId) {
    manager->OnEventCallback(
        Event("presence", "INCOMING", {{"from", BCGSDictionary{{"id", profileId}}}, {"online", true}}));
}

// The join event brings the complete list of both members, and only then does the lobby start. The
// owner is on team tm_1 and the guest on tm_2.
void ManagerTest::FillLobby(const std::string& owner, const std::string& guest) {
    // The server puts the seed that it drew into both members' records.
    const auto member = [](const std::string& id, const char* team) {
        return BCGSDictionary{
            {"profileId", id}, {"name", id}, {"team", team}, {"extra", MemberProfile{.seed = 500}.Write()}};
    };
    const BCGSDictionary lobby{{"numMembers", 2},
                               {"members", BCGSValue::List{member(owner, "tm_1"), member(guest, "tm_2")}}};
    manager->OnLobbyCallback(Event("lobby", "MEMBER_JOIN", {{"lobbyId", "match"}, {"lobby", lobby}}));
    manager->OnLobbyCallback(Event("lobby", "STARTING", {{"lobbyId", "match"}}));
}

void ManagerTest::CreateMatch(const std::string& matchId) {
    // The seed is the one that FillLobby writes into the members' records, so the two must be
    // changed together.
    const BCGSDictionary state{{"seed", 500}, {"deck", MultiplayerManager::BuildMultiplayerDeck(500)}};
    manager->OnAsyncCallback(Event("match", "CREATE_MATCH", {{"matchId", matchId}, {"status", state}}));
}

void ManagerTest::StartMatch(const std::string& owner, const std::string& guest) {
    FillLobby(owner, guest);
    CreateMatch();
    // The opening plays out during these ten seconds, and its calls are dropped so that a test
    // begins with an empty list.
    tester.Run(10);
    TakeCalls();
}

ManagerTest::Lines ManagerTest::TakeCalls() {
    // Waits for the client to become idle first, so that calls still queued are part of the
    // result.
    tester.RunUntil([this] { return cloud_->IsIdle(); });
    return std::exchange(calls_, {});
}
