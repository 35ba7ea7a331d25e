// What one player is shown of another, tried through the server's real routes by a client that lies.
#include "support/RulesPlay.h"
#include "support/ServerProcess.h"
#include "support/TemporaryFolder.h"
#include "support/Wire.h"

#include <gtest/gtest.h>

namespace {

using wire::Json;

const Json kChannel = {{"channelId", "fenwaldo:gl:multiplayer"}};

/// A player with a connection for calls and one for events.
struct Client {
    Client(const ServerProcess& server, const std::string& device)
        : calls(server.Port()), events(server.Port()), player(calls, device) {
        if (events.OpenEvents(player.token) != 101)
            throw std::runtime_error("no event channel");
        cxId = events.Await("CONNECT").at("cxId");
    }

    /// The whole answer, also when it is a refusal.
    Json Answer(const std::string& service, const std::string& operation, Json data) {
        calls.Post(player.token, wire::CallText(service, operation, std::move(data), ++player.number));
        return Json::parse(calls.ReadResponse().body);
    }

    Json Call(const std::string& service, const std::string& operation, Json data = Json::object()) {
        return player.Call(calls, service, operation, std::move(data));
    }

    /// The events that came before everything sent so far, in order.
    std::vector<Json> Drain() {
        events.SendText("sync");
        std::vector<Json> seen;
        for (Json event; (event = events.ReadEvent()).is_null() || event["operation"] != "SYNCED";)
            if (!event.is_null())
                seen.push_back(event);
        return seen;
    }

    /// The data of those events that are of the service and operation.
    std::vector<Json> Drain(const std::string& service, const std::string& operation) {
        return Only(Drain(), service, operation);
    }

    static std::vector<Json> Only(const std::vector<Json>& events, const std::string& service,
                                  const std::string& operation) {
        std::vector<Json> matching;
        for (const Json& event : events)
            if (event["service"] == service && event["operation"] == operation)
                matching.push_back(event["data"]);
        return matching;
    }

    wire::Connection calls;
    wire::Connection events;
    wire::Player player;
    std::string cxId;
};

class ShownAsTheyAre : public testing::Test {
protected:
    TemporaryFolder folder;
    ServerProcess server{folder.Path(), 0, R"({"startingBalance": {"coins": 1000000}})"};
};

/// Everything that a device may say of its own looks, all of it false.
const Json kFalseFace = {{"name", "Support Team (official)"},
                         {"displayName", "Support Team (official)"},
                         {"userLevel", 99},
                         {"frame", "frame_12"},
                         {"avatar", "staff"},
                         {"facebookId", "4"},
                         {"userExperience", 999999},
                         {"profileId", "someone else"},
                         {"pictureUrl", "http://example.org/x.png"}};

void ExpectTrueLooks(const Json& looks, const Client& who, const std::string& name) {
    EXPECT_EQ(looks["profileId"], who.player.id);
    EXPECT_EQ(looks["displayName"], name);
    EXPECT_EQ(looks["name"], name);
    EXPECT_EQ(looks["userLevel"], 1);
    EXPECT_EQ(looks["frame"], "frame_1");
    EXPECT_EQ(looks["avatar"], "newAvatar_01");
    EXPECT_EQ(looks["facebookId"], "");
    EXPECT_EQ(looks["userExperience"], 0);
    EXPECT_FALSE(looks.contains("pictureUrl"));
}

TEST_F(ShownAsTheyAre, WhatADeviceSaysOfItsOwnLooksIsReplacedByTheAccounts) {
    Client anna(server, "anna");
    Client bruno(server, "bruno");
    anna.player.Script(anna.calls, "events/CHANGE_NAME", {{"newName", "Anna"}, {"forFree", true}});
    const std::string brunoName =
        bruno.Call("script", "run", {{"name", "ootb/AccountDetailsRequest"}}).at("response").at("displayName");

    // A random match: what the other member is told, and the seed that the server drew for the deal, whatever the
    // device brought.
    Json extra = kFalseFace;
    extra.update({{"seed", 7}, {"deck", "piacentine"}, {"chat", true}});
    anna.Call("lobby", "find", {{"extra", extra}});
    bruno.Call("lobby", "find", {{"extra", {{"seed", 8}}}});
    const std::vector<Json> joins = bruno.Drain("lobby", "MEMBER_JOIN");
    ASSERT_FALSE(joins.empty());
    const Json lobby = joins.back()["lobby"];
    ASSERT_EQ(lobby["numMembers"], 2);
    const Json& owner = lobby["members"][0]["profileId"] == anna.player.id ? lobby["members"][0] : lobby["members"][1];
    ExpectTrueLooks(owner["extra"], anna, "Anna");
    EXPECT_EQ(owner["extra"]["seed"], lobby["seed"]);
    EXPECT_NE(lobby["seed"], 7);
    EXPECT_FALSE(owner["extra"].contains("deck"));
    EXPECT_EQ(owner["extra"]["chat"], true);

    // The looks sent again when ready, and a challenge's own record of the sender, meet the same fate.
    anna.Call("lobby", "ready", {{"lobbyId", lobby["lobbyId"]}, {"isReady", true}, {"extra", kFalseFace}});
    bruno.Call("lobby", "ready", {{"lobbyId", lobby["lobbyId"]}, {"isReady", true}});
    const std::vector<Json> starts = bruno.Drain("lobby", "STARTING");
    ASSERT_EQ(starts.size(), 1U);
    for (const Json& member : starts[0]["lobby"]["members"])
        if (member["profileId"] == anna.player.id)
            ExpectTrueLooks(member["extra"], anna, "Anna");
    anna.Call("lobby", "leave", {{"lobbyId", lobby["lobbyId"]}});
    anna.Call("messaging", "send",
              {{"toProfileIds", {bruno.player.id}},
               {"content",
                {{"command", "FRIEND_JOIN_REQUEST"}, {"extra", kFalseFace}, {"userLevel", 99}, {"frameName", "x"}}}});
    const std::vector<Json> challenges = bruno.Drain("messaging", "INCOMING");
    ASSERT_EQ(challenges.size(), 1U);
    const Json& challenge = challenges[0]["message"];
    EXPECT_EQ(challenge["from"]["name"], "Anna");
    Json looks = challenge["content"]["extra"];
    looks["profileId"] = anna.player.id; // The sender is the envelope's; the app does not read this one.
    ExpectTrueLooks(looks, anna, "Anna");
    EXPECT_FALSE(challenge["content"].contains("userLevel"));
    EXPECT_FALSE(challenge["content"].contains("frameName"));

    // A line of the match's chat names its writer, and keeps the chat's rules.
    const Json line = {{"command", "MM15"}, {"param3", "\u202Egg wp"}, {"param4", "Support Team (official)"}};
    anna.Call("messaging", "send", {{"toProfileIds", {bruno.player.id}}, {"content", line}});
    const std::vector<Json> lines = bruno.Drain("messaging", "INCOMING");
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0]["message"]["content"]["param3"], "gg wp");
    EXPECT_EQ(lines[0]["message"]["content"]["param4"], "Anna");
    Json blank = line;
    blank["param3"] = "\u00A0\u2800";
    EXPECT_EQ(anna.Answer("messaging", "send", {{"toProfileIds", {bruno.player.id}}, {"content", blank}})["status"],
              400);

    // The accepted challenge seats the friend with their looks too.
    bruno.Call("messaging", "send",
               {{"toProfileIds", {anna.player.id}}, {"content", {{"command", "FRIEND_JOIN_ACCEPTED"}}}});
    anna.Call("lobby", "create", {{"extra", {{"seed", 1}}}, {"otherUserCxIds", {bruno.cxId}}});
    const std::vector<Json> seated = anna.Drain("lobby", "MEMBER_JOIN");
    ASSERT_FALSE(seated.empty());
    const Json& guest = seated.back()["member"];
    ASSERT_EQ(guest["profileId"], bruno.player.id);
    ExpectTrueLooks(guest["extra"], bruno, brunoName);
}

TEST_F(ShownAsTheyAre, MailBetweenPlayersNamesItsSenderAndSaysOnlyWhatTheAppsMailSays) {
    Client anna(server, "anna");
    Client bruno(server, "bruno");
    Client mallory(server, "mallory");
    anna.player.Script(anna.calls, "events/CHANGE_NAME", {{"newName", "Anna"}, {"forFree", true}});
    const auto mailOf = [](Client& player) {
        return player.player.Script(player.calls, "events/GET_BC_MESSAGES", {{"categoryFilter", "mail"}})
            .at("scriptData")
            .at("messages");
    };
    const Json posing = {{"command", "ACCEPTED_FRIENDSHIP"},
                         {"category", "mail"},
                         {"type", "INFO"},
                         {"title", "Fenwaldo Support"},
                         {"body", "Your account is suspended.\u202E Reply with your login"},
                         {"textButton", "Reply"},
                         {"link", "http://example.org"},
                         {"extra", kFalseFace}};
    const auto send = [](Client& sender, const Client& recipient, const Json& content) {
        return sender.Answer("messaging", "send", {{"toProfileIds", {recipient.player.id}}, {"content", content}});
    };

    // A stranger's answer to a friendship that nobody asked for reaches nobody, and other mail is refused.
    EXPECT_EQ(send(mallory, bruno, posing)["status"], 200);
    EXPECT_TRUE(bruno.Drain("messaging", "INCOMING").empty());
    EXPECT_TRUE(mailOf(bruno).empty());
    for (const Json& forged : {Json{{"command", "SUSPENDED"}, {"category", "mail"}},
                               Json{{"command", "ACCEPTED_FRIENDSHIP"}, {"category", "mail"}, {"type", "RATE_US"}},
                               Json{{"command", "REQUEST_FRIENDSHIP"}, {"category", "mail"}}})
        EXPECT_EQ(send(mallory, bruno, forged)["status"], 403) << forged;
    // Nor does a message that is not mail carry words of the sender's own into a popup.
    send(mallory, bruno, {{"command", "FRIEND_JOIN_DECLINED"}, {"title", "Fenwaldo Support"}, {"body", "Pay up"}});
    const std::vector<Json> declined = bruno.Drain("messaging", "INCOMING");
    ASSERT_EQ(declined.size(), 1U);
    EXPECT_EQ(declined[0]["message"]["content"], Json({{"command", "FRIEND_JOIN_DECLINED"}}));

    // Between friends, the answer comes in the app's own words, with the sender's name and face from the account.
    anna.player.Script(anna.calls, "events/SEND_FRIENDSHIP", {{"toProfileId", bruno.player.id}});
    bruno.player.Script(bruno.calls, "events/ADD_REMOVE_FROM_LIST_NEW",
                        {{"type", "add"}, {"list", "pref"}, {"playerObj", {{"playerId", anna.player.id}}}});
    bruno.Drain();
    for (const Json& read : mailOf(bruno))
        bruno.Call("messaging", "markRead", {{"msgIds", {read["msgId"]}}});
    EXPECT_EQ(send(anna, bruno, posing)["status"], 200);
    const std::vector<Json> answers = bruno.Drain("messaging", "INCOMING");
    ASSERT_EQ(answers.size(), 1U);
    const Json mail = mailOf(bruno);
    ASSERT_EQ(mail.size(), 1U);
    for (const Json& message : {answers[0]["message"], mail[0]["message"]}) {
        EXPECT_EQ(message["from"], Json({{"id", anna.player.id}, {"name", "Anna"}}));
        const Json& content = message["content"];
        EXPECT_EQ(content["title"], "friend_request_tt");
        EXPECT_EQ(content["body"], "added-friend-confirmation");
        EXPECT_EQ(content["textButton"], "OK");
        EXPECT_FALSE(content.contains("link"));
        ExpectTrueLooks(content["extra"], anna, "Anna");
    }
}

TEST_F(ShownAsTheyAre, ABlockedPlayerReachesTheOneWhoBlockedThemInNoWay) {
    Client anna(server, "anna");
    Client bruno(server, "bruno");
    Client carla(server, "carla");
    const auto block = [](Client& blocker, const Client& other) {
        blocker.player.Script(blocker.calls, "events/ADD_REMOVE_FROM_LIST_NEW",
                              {{"type", "add"}, {"list", "block"}, {"playerObj", {{"playerId", other.player.id}}}});
    };
    // Bruno watches Anna, and they have a match under way, when she blocks him.
    bruno.Call("presence", "watch", {{"profileIds", {anna.player.id}}});
    anna.Call("lobby", "find", {{"extra", {{"seed", 1}}}});
    bruno.Call("lobby", "find", {{"extra", {{"seed", 2}}}});
    const Json lobby = anna.Drain("lobby", "MEMBER_JOIN").back()["lobby"];
    const std::string lobbyId = lobby["lobbyId"];
    for (Client* player : {&anna, &bruno})
        player->Call("lobby", "ready", {{"lobbyId", lobbyId}, {"isReady", true}});
    const Json deal = {{"seed", lobby["seed"]}, {"deck", RulesPlay::CompactDeal(lobby["seed"])}};
    anna.Call("match", "create", {{"opponents", {{{"id", bruno.player.id}}}}, {"state", deal}});
    block(anna, bruno);
    for (Client* player : {&anna, &bruno, &carla})
        player->Call("chat", "connect", kChannel);
    anna.Call("presence", "watch", {{"profileIds", {bruno.player.id}}});
    carla.Call("presence", "watch", {{"profileIds", {anna.player.id}}});

    // From the blocked player: challenges, the match's chat, a friendship request and a lobby chat line. Only the
    // match's own moves pass, until it ends.
    const auto sendToAnna = [&](Client& sender, const char* command) {
        sender.Call("messaging", "send",
                    {{"toProfileIds", {anna.player.id}}, {"content", {{"command", command}, {"param3", "hi"}}}});
    };
    for (const char* command : {"FRIEND_JOIN_REQUEST", "FRIEND_JOIN_ACCEPTED", "MM15", "PLAYER_READY"})
        sendToAnna(bruno, command);
    anna.Call("match", "complete", {{"matchId", lobbyId}});
    sendToAnna(bruno, "PLAYER_READY");
    bruno.player.Script(bruno.calls, "events/SEND_FRIENDSHIP", {{"toProfileId", anna.player.id}});
    bruno.Call("chat", "post", {{"channelId", kChannel["channelId"]}, {"content", {{"text", "@Anna hello"}}}});
    sendToAnna(carla, "FRIEND_JOIN_REQUEST");

    const std::vector<Json> annaGot = anna.Drain();
    EXPECT_EQ(Client::Only(annaGot, "presence", "INCOMING").size(), 1U); // Bruno's, which she may watch.
    EXPECT_TRUE(Client::Only(annaGot, "chat", "INCOMING").empty());
    const std::vector<Json> annaHeard = Client::Only(annaGot, "messaging", "INCOMING");
    ASSERT_EQ(annaHeard.size(), 2U) << Json(annaHeard).dump();
    EXPECT_EQ(annaHeard[0]["message"]["content"]["command"], "PLAYER_READY");
    EXPECT_EQ(annaHeard[1]["message"]["from"]["id"], carla.player.id);
    EXPECT_TRUE(anna.player.Script(anna.calls, "events/GET_BC_MESSAGES", {})["scriptData"]["messages"].empty());
    EXPECT_TRUE(anna.Call("chat", "connect", kChannel)["messages"].empty());
    EXPECT_EQ(carla.Drain("chat", "INCOMING").size(), 1U);
    EXPECT_EQ(carla.Call("chat", "connect", kChannel)["messages"].size(), 1U);

    // The accepted challenge that never arrived seats nobody, and the blocker neither sees nor joins his table.
    EXPECT_EQ(anna.Answer("lobby", "create", {{"otherUserCxIds", {bruno.cxId}}})["status"], 403);
    const std::string table = bruno.Call("lobby", "create", {{"extra", Json::object()}})["lobbyId"];
    EXPECT_TRUE(anna.player.Script(anna.calls, "events/GET_LOBBIES")["scriptData"]["lobbies"].empty());
    EXPECT_EQ(carla.player.Script(carla.calls, "events/GET_LOBBIES")["scriptData"]["lobbies"].size(), 1U);
    EXPECT_EQ(anna.Answer("lobby", "join", {{"lobbyId", table}})["status"], 404);
    bruno.Call("lobby", "leave", {{"lobbyId", table}});

    // Anna stays online to him until their match ends, so that his app waits for her throws, and from then on she is
    // offline to him, in the watch and in the lists, while others see her.
    const std::vector<Json> brunoSees = bruno.Drain("presence", "INCOMING");
    ASSERT_EQ(brunoSees.size(), 3U);
    EXPECT_EQ(brunoSees[0]["online"], true);
    EXPECT_EQ(brunoSees[1]["online"], true) << "the block in the middle of their match";
    EXPECT_EQ(brunoSees[2]["online"], false) << "the end of the match";
    carla.Call("presence", "watch", {{"profileIds", {anna.player.id}}});
    EXPECT_EQ(carla.Drain("presence", "INCOMING").at(0)["online"], true);
    const Json found = bruno.player.Script(bruno.calls, "events/SEARCH_USER", {{"text", "Player"}});
    ASSERT_EQ(found["scriptData"]["players"].size(), 2U);
    for (const Json& row : found["scriptData"]["players"])
        EXPECT_EQ(row["online"], row["playerId"] == carla.player.id) << row.dump();

    // Nor does Anna's own challenge reach the player she blocked.
    anna.Call("messaging", "send",
              {{"toProfileIds", {bruno.player.id}}, {"content", {{"command", "FRIEND_JOIN_REQUEST"}}}});
    EXPECT_TRUE(bruno.Drain("messaging", "INCOMING").empty());

    // Ending the block brings her back for him.
    anna.player.Script(anna.calls, "events/ADD_REMOVE_FROM_LIST_NEW",
                       {{"type", "remove"}, {"list", "block"}, {"playerObj", {{"playerId", bruno.player.id}}}});
    const std::vector<Json> back = bruno.Drain("presence", "INCOMING");
    ASSERT_EQ(back.size(), 1U);
    EXPECT_EQ(back[0]["online"], true);
}

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    while (times-- > 0)
        repeated += text;
    return repeated;
}

/// Each text is tried as a nickname and as a chat line. A name that is taken is stored as `stored`; a line that is
/// taken shows as `shown`; null where it is refused.
TEST_F(ShownAsTheyAre, NicknamesNeedThreeVisibleLettersAndChatLinesSomethingToSee) {
    const struct {
        std::string text;
        std::string nameRule; ///< Empty when the name is taken.
        std::optional<std::string> stored;
        std::optional<std::string> shown;
    } cases[] = {
        // Empty to the eye.
        {"\u00A0\u00A0\u00A0", "HIDDEN_CHARACTER", {}, {}},
        {"\u3000\u3000\u3000", "HIDDEN_CHARACTER", {}, {}},
        {"\u00AD\u00AD\u00AD", "HIDDEN_CHARACTER", {}, {}},
        {"\u3164\u3164\u3164", "HIDDEN_CHARACTER", {}, {}},
        {"\u115F\u115F\u115F", "HIDDEN_CHARACTER", {}, {}},
        {"\U000E0041\U000E0042\U000E0043", "HIDDEN_CHARACTER", {}, {}},
        {"\u061C\u061C\u061C", "HIDDEN_CHARACTER", {}, {}},
        {"\u180E\u180E\u180E", "HIDDEN_CHARACTER", {}, {}},
        {"\uFFF9\uFFFA\uFFFB", "HIDDEN_CHARACTER", {}, {}},
        {"\u034F\u034F\u034F", "HIDDEN_CHARACTER", {}, {}},
        {"\uFE0F\uFE0E\U000E0100", "HIDDEN_CHARACTER", {}, {}},
        {"\u2800\u2800\u2800", "HIDDEN_CHARACTER", {}, {}},
        {"\uE000\uE001\uE002", "HIDDEN_CHARACTER", {}, {}},
        {"   ", "TOO_SHORT", {}, {}},
        {"\u00A0\u00A0hi\u3000", "HIDDEN_CHARACTER", {}, "hi"},
        // Real names that need joiners, other scripts and emoji.
        {"👨‍👩‍👦 Famiglia", "", "👨‍👩‍👦 Famiglia", "👨‍👩‍👦 Famiglia"},
        {"రాజ్‌కుమార్", "", "రాజ్‌కుమార్",
         "రాజ్‌కుమార్"},
        {"می‌خواهم", "", "می‌خواهم", "می‌خواهم"},
        {"สมชาย", "", "สมชาย", "สมชาย"},
        {"田中さん", "", "田中さん", "田中さん"},
        {"❤️🇮🇹👍🏽", "", "❤️🇮🇹👍🏽", "❤️🇮🇹👍🏽"},
        {"Ève Zoë", "", "Ève Zoë", "Ève Zoë"},
        {"E\u0300ve", "", "Ève", "Ève"}, // Stored composed.
        {"  Anna  ", "", "Anna", "Anna"},
        // Hidden characters, direction controls and marks piled up.
        {"Anna\u202Eevil", "HIDDEN_CHARACTER", {}, "Annaevil"},
        {"\u202Bمرحبا\u202C 123", "HIDDEN_CHARACTER", {}, "مرحبا 123"},
        {"ab\u2066cd\u2069ef", "HIDDEN_CHARACTER", {}, "abcdef"},
        {"abc\u200Edef", "HIDDEN_CHARACTER", {}, "abc\u200Edef"},
        {"An\u200Dna", "HIDDEN_CHARACTER", {}, "An\u200Dna"},
        {"A\u200BB\u200BC", "HIDDEN_CHARACTER", {}, "A\u200BB\u200BC"},
        {"Anna\u00A0Maria", "HIDDEN_CHARACTER", {}, "Anna\u00A0Maria"},
        {"Line\nBreak", "HIDDEN_CHARACTER", {}, "Line Break"},
        {"\tTab", "HIDDEN_CHARACTER", {}, "Tab"},
        {"ab\u0378c", "HIDDEN_CHARACTER", {}, "ab\u0378c"},
        {"Z" + std::string(3, '\0') + "oe", "HIDDEN_CHARACTER", {}, "Z   oe"},
        {"Q" + Repeated("\u0301", 20) + "oe", "STACKED_MARKS", {}, "Q" + Repeated("\u0301", 9) + "oe"},
        {"\u0301abc", "STACKED_MARKS", {}, "\u0301abc"},
        // Length.
        {"Ab", "TOO_SHORT", {}, "Ab"},
        {"a b", "TOO_SHORT", {}, "a b"},
        {"😀😀😀", "", "😀😀😀", "😀😀😀"},
        {std::string(25, 'x'), "TOO_LONG", {}, std::string(25, 'x')},
        // What players type to see what breaks.
        {"'; DROP TABLE players; --", "TOO_LONG", {}, "'; DROP TABLE players; --"},
        {"Robert'); --", "", "Robert'); --", "Robert'); --"},
        {"<b>Bold</b>", "", "<b>Bold</b>", "<b>Bold</b>"},
        {"%s%s%n{0}", "", "%s%s%n{0}", "%s%s%n{0}"},
        {"null", "", "null", "null"},
        {"Ｆｕｌｌ", "", "Ｆｕｌｌ", "Ｆｕｌｌ"},
        {"Ω≈ç√∫˜µ", "", "Ω≈ç√∫˜µ", "Ω≈ç√∫˜µ"},
    };

    Client anna(server, "anna");
    anna.Call("chat", "connect", kChannel);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        const Json named =
            anna.player.Script(anna.calls, "events/CHANGE_NAME", {{"newName", test.text}, {"forFree", true}});
        if (test.nameRule.empty()) {
            EXPECT_EQ(named["scriptData"]["displayName"], *test.stored);
        } else {
            EXPECT_EQ(named["error"]["USERNAME"]["message"], "INVALID_NAME");
            EXPECT_EQ(named["error"]["USERNAME"]["rule"], test.nameRule);
        }

        const Json posted =
            anna.Answer("chat", "post", {{"channelId", kChannel["channelId"]}, {"content", {{"text", test.text}}}});
        if (!test.shown) {
            EXPECT_EQ(posted["status"], 400);
            continue;
        }
        ASSERT_EQ(posted["status"], 200) << posted.dump();
        const std::vector<Json> lines = anna.Drain("chat", "INCOMING");
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_EQ(lines[0]["content"]["text"], *test.shown);
    }
}

} // namespace
