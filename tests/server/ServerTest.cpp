/*
 * Runs the server core inside the test process and lets tests act as devices that talk to it in
 * JSON texts. Device's helpers build on one another: Event and Refusal use Run, Run uses Call, and
 * Call goes through ServerTest::Send to the server. Events pushed by the server gather in the
 * device's inbox until Take removes them. Time and chance come from the fixture's own fields,
 * which the server reads through callbacks, so they carry over a Restart, as does the data folder.
 */
#include "server/ServerTest.h"

#include "server/store/Database.h"

void ServerTest::Restart(const Json& config, bool sandbox) {
    // The old server has to be gone before the new one is built on the same folder. The
    // configuration is not remembered: a restart without one goes back to the defaults.
    server.reset();
    // The virtual clock stands still between calls: only a test of the table's pace sets one.
    Json patched = config;
    if (!patched.contains("online") || !patched["online"].contains("computerPaceMilliseconds"))
        patched["online"]["computerPaceMilliseconds"] = 0;
    server = std::make_unique<server::Server>(
        server::Options{.dataFolder = folder.Path(),
                        .shareFolder = std::filesystem::canonical("/proc/self/exe").parent_path() / "../share/fenwaldo",
                        .configJson = patched.dump(),
                        .sandbox = sandbox,
                        .clock = [this] { return now; },
                        .random =
                            [this](int bound) {
                                // The exchange clears nextDraw, so a set draw serves once. The
                                // remainder keeps it below the bound: 7 with a bound of 5 gives 2.
                                if (const std::optional<int> draw = std::exchange(nextDraw, std::nullopt))
                                    return *draw % bound;
                                return drawHighest ? bound - 1 : 0;
                            },
                        .log = [this](const std::string& line) { logged.push_back(line); }});
}

void ServerTest::TearDown() {
    if (!server)
        return;
    // The server is closed first, so that the check reads what it left on disk. In the query,
    // total() gives 0 for a player without ledger rows where sum() would give null, and a
    // comparison with null would let a wrong balance pass unseen.
    server.reset();
    server::Database database(folder.Path());
    EXPECT_FALSE(database.First("SELECT id FROM players p WHERE (p.coins, p.gems) != "
                                "(SELECT total(l.coins), total(l.gems) FROM ledger l WHERE l.player = p.id)"))
        << "a balance differs from its ledger";
}

Json ServerTest::Send(const std::string& token, const std::string& text) {
    // The callback writes into this local, so it has to run before Send returns. Without a reply
    // the caller gets a null Json.
    Json answer;
    server->Call(token, text, [&](const std::string& reply) { answer = Json::parse(reply); });
    server->Flush();
    return answer;
}

Json ServerTest::LogIn(const std::string& kind, const std::string& id, const std::string& token, bool forceCreate) {
    const Json data = {{"id", id}, {"token", token}, {"forceCreate", forceCreate}};
    return Send("", Json{{"service", "authentication"}, {"operation", kind}, {"data", data}}.dump());
}

void ServerTest::Wait(std::chrono::seconds time) {
    // The clock moves first, so that the sweep already sees the new time.
    now += time;
    server->Sweep();
    server->Flush();
}

std::string ServerTest::HostMatch(Device& owner, Device& guest, bool friendly) {
    for (Device* player : {&owner, &guest})
        if (!player->IsConnected())
            player->Connect();
    if (friendly) {
        // The guest's acceptance has to arrive before the owner creates the lobby that names the
        // guest's connection.
        guest.Call("messaging/send",
                   {{"toProfileIds", {owner.id}}, {"content", {{"command", "FRIEND_JOIN_ACCEPTED"}, {"extra", {}}}}});
        owner.Call("lobby/create", {{"otherUserCxIds", {guest.cxId}}, {"extra", {{"chat", true}}}});
    } else {
        for (Device* player : {&owner, &guest})
            player->Call("lobby/find", {{"extra", {{"chat", true}}}});
    }
    // The last join showing two members wins. If the lobby never filled, this stays null and the
    // at() calls below throw, which ends the test.
    Json lobby;
    for (const Json& join : owner.Take("MEMBER_JOIN"))
        if (join["lobby"]["numMembers"] == 2)
            lobby = join["lobby"];
    for (Device* player : {&owner, &guest})
        player->Call("lobby/ready", {{"lobbyId", lobby.at("lobbyId")}, {"isReady", true}});
    const int seed = lobby.at("seed");
    const Json state = {{"seed", seed}, {"deck", RulesPlay::CompactDeal(seed)}};
    const std::string matchId =
        owner.Call("match/create", {{"opponents", {{{"id", guest.id}}}}, {"state", state}}).at("data").at("matchId");
    seeds[matchId] = seed;
    return matchId;
}

RulesPlay ServerTest::PlayOut(const std::string& matchId, Device& owner, Device& guest, int game, std::size_t from,
                              std::size_t to, online::Seat computer) {
    std::int32_t seed = seeds.at(matchId);
    const bool scopa = owner.segment == "SCOPA";
    // Each game's seed comes out of the one before, so reaching game 2 means working through games
    // 0 and 1 first.
    for (int earlier = 0; earlier < game; ++earlier)
        seed = RulesPlay::Of(scopa, seed, computer).nextSeed;
    RulesPlay play = RulesPlay::Of(scopa, seed, computer);
    // The range is half open: from 2 to 5 throws turns 2, 3 and 4. The play returned is whole even
    // so.
    for (std::size_t thrown = from; thrown < std::min(to, play.turns.size()); ++thrown) {
        const RulesPlay::Turn& turn = play.turns[thrown];
        Device& thrower = turn.seat == online::Seat::Owner ? owner : guest;
        const Json answer = thrower.Call("match/submitTurn", {{"matchId", matchId}, {"state", turn.record}});
        EXPECT_EQ(answer["data"]["counted"], true) << turn.record;
    }
    return play;
}

ServerTest::Device::Device(ServerTest& test, const std::string& deviceId, std::string gameSegment, Json extra)
    : segment(std::move(gameSegment)), test_(test) {
    extra["scriptData"]["segments"]["GAME"] = segment;
    // The token is still empty here, so the call goes out without a session. As the credentials
    // follow from the device's name, another Device with the same name logs in to the same
    // account.
    login = Call("authentication/universal",
                 {{"id", deviceId}, {"token", "token of " + deviceId}, {"forceCreate", true}, {"extra", extra}})
                .at("data");
    id = login.at("userId");
    token = login.at("accessToken");
}

Json ServerTest::Device::Call(const std::string& route, Json data) {
    const std::size_t slash = route.find('/');
    lastCall_ = Json{
        {"service", route.substr(0, slash)},
        {"operation", route.substr(slash + 1)},
        {"data", std::move(data)},
        {"number",
         ++number_}}.dump();
    return Repeat();
}

Json ServerTest::Device::Repeat() {
    return test_.Send(token, lastCall_);
}

Json ServerTest::Device::Run(const std::string& script, Json body) {
    return Call("script/run", {{"name", script}, {"body", std::move(body)}}).at("data").at("response");
}

Json ServerTest::Device::Event(const std::string& key, Json body) {
    const Json response = Run("events/" + key, std::move(body));
    EXPECT_FALSE(response.contains("error")) << key << ": " << response;
    return response.value("scriptData", response);
}

std::string ServerTest::Device::Refusal(const std::string& key, Json body) {
    // Reading the wallet is a call of its own, so a Repeat after Refusal sends the last wallet
    // request again and not the refused event.
    const Balance before = Wallet();
    const Json response = Run("events/" + key, body);
    EXPECT_EQ(Wallet(), before) << key << " " << body;
    return response.value("/error/message"_json_pointer, "");
}

Json ServerTest::Device::Account(int version) {
    return Run("ootb/AccountDetailsRequest",
               {{"scriptData", {{"GAME", segment}, {"version", std::to_string(version)}}}});
}

Balance ServerTest::Device::Wallet() {
    // No version is sent, unlike in Account, so reading a balance does not report an app version.
    const Json account = Run("ootb/AccountDetailsRequest");
    return {account.at("currency1"), account.at("currency2")};
}

Json ServerTest::Device::ScoreBody(const Json& changes) {
    Json body = {{"LEV", 0},   {"PLY_SCORE", 61},        {"OPP_SCORE", 59},     {"WON", 1},
                 {"SCORE", 2}, {"SCORE_EXPERIENCE", 10}, {"TABLE_TYPE", "free"}};
    body.update(changes);
    return body;
}

Json ServerTest::Device::Score(const Json& changes) {
    const Json body = ScoreBody(changes);
    if (body["LEV"] != 4)
        Event("REWARD_SELECTOR", {{"table", body["TABLE_TYPE"]}});
    // The match has to be open before the time passes, or the result would come sooner after its
    // start than the shortest match allows.
    test_.now += kShortestMatch;
    return Event("SCORE", body);
}

void ServerTest::Device::Connect() {
    inbox = std::make_shared<Inbox>();
    channel_ = test_.server->OpenChannel(token, inbox).value();
    test_.server->Flush();
    cxId = Take("CONNECT").at(0).at("cxId");
}

void ServerTest::Device::Disconnect() {
    test_.server->CloseChannel(channel_, *inbox);
    test_.server->Flush();
}

std::vector<Json> ServerTest::Device::Take(const std::string& operation) {
    std::vector<Json> taken;
    // Events of other operations stay in the inbox in their order, so they can still be taken
    // later.
    std::erase_if(inbox->events, [&](const Json& event) {
        if (event.at("operation") != operation)
            return false;
        taken.push_back(event.at("data"));
        return true;
    });
    return taken;
}
