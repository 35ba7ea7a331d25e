#include "cardrules/scopa/CardText.h"
#include "cardrules/scopa/HandState.h"
#include "cardtable/cards/HandleDataDeckBase.h"
#include "journeys/Duel.h"
#include "support/Mutator.h"
#include "support/RulesPlay.h"
#include "support/Soak.h"
#include "support/Wire.h"

#include <gtest/gtest.h>

#include <poll.h>

namespace {

using wire::Json;

constexpr int kStepsOfAMeeting = 120;

/// What an opponent may say. `Hear` adds whatever the app itself sends.
constexpr const char* kMessages[] = {
    R"({"command":"PLAYER_READY","seed":7})",
    R"({"command":"NEW_SEED","seed":8,"deck":"$deck"})",
    R"({"command":"MM15","param1":0,"param2":0,"param3":"Buona partita!","param4":"Bruno"})",
    R"({"command":"FOE_PING","playerhand":1,"numHand":0})",
    R"({"command":"ACCEPT_NEW_GAME"})",
    R"({"command":"REJOIN","lobbyId":"$match"})",
    R"({"command":"GET_TABLE_DATA","lobbyId":"$match"})",
    R"({"command":"GAME_STILL_IN_PROGRESS","lobbyId":"$match"})",
    R"({"command":"FRIEND_JOIN_REQUEST","extra":$profile})",
    R"({"command":"FRIEND_JOIN_ACCEPTED","foeCtxId":"x","extra":$profile})",
    R"({"command":"REQUEST_FRIENDSHIP","category":"mail","type":"INFO","title":"friend_request_tt","extra":$profile})",
    R"({"command":"ACCEPTED_FRIENDSHIP","category":"mail","type":"INFO","body":"added-friend-confirmation",)"
    R"("title":"friend_request_tt","textButton":"OK","extra":$profile})"};
constexpr const char* kFarewells[] = {R"({"command":"GAME_IN_PROGRESS","lobbyId":"$match"})",
                                      R"({"command":"LEAVE_GAME","abandoned":2})", R"({"command":"DECLINE_NEW_GAME"})"};
constexpr const char* kProfile =
    R"({"name":"Bruno","displayName":"Bruno","facebookId":"12","userLevel":3,"level":3,"avatar":"avatar_1",)"
    R"("frame":"frame_1","chat":true,"seed":7,"deck":"$deck","userExperience":300,"userExperienceCurrentLevel":200,)"
    R"("userExperienceNextLevel":500})";

/// A new one for each meeting, since the server limits the messages of a login.
struct Opponent {
    Opponent(int port, const std::string& device, const std::string& edition)
        : http(port), events(port), login(http, device, edition == "scopa" ? "SCOPA" : "BRISCOLA") {
        events.OpenEvents(login.token);
    }

    wire::Connection http;
    wire::Connection events;
    wire::Player login;
};

/// The real app meets, through the real server, an opponent who follows the protocol just well enough to stay at the
/// table, and spoils everything else.
class PeerFuzz : public testing::TestWithParam<std::string> {
protected:
    std::string Filled(std::string text) const {
        const std::pair<std::string, std::string> blanks[] = {
            {"$profile", kProfile},
            {"$deck", HandleDataDeckBase::DeckToStringCompact(NamesOf(OrderedDeck()))},
            {"$match", matchId}};
        for (const auto& blank : blanks)
            if (const std::size_t at = text.find(blank.first); at != std::string::npos)
                text.replace(at, blank.first.size(), blank.second);
        return text;
    }

    Json Spoiled(const std::string& text) {
        inputs.Count();
        const Json json = Json::parse(mutator.SpoilJson(Filled(text)));
        return json.is_object() ? json : Json::parse(Filled(text));
    }

    /// For what ends the match when it is wrong.
    Json SometimesSpoiled(const std::string& text, std::size_t oneIn) {
        return mutator.OneIn(oneIn) ? Spoiled(text) : Json::parse(Filled(text));
    }

    void Call(const char* service, const char* operation, const Json& data) {
        recent += data.dump() + "\n";
        foe->http.Post(foe->login.token, wire::CallText(service, operation, data, ++foe->login.number));
        EXPECT_LT(Json::parse(foe->http.ReadResponse().body).at("status"), 500) << data;
    }

    void Message(const Json& content) {
        Call("messaging", "send", {{"toProfileIds", {player.Id()}}, {"content", content}});
    }

    void Turn(const Json& state) { Call("match", "submitTurn", {{"matchId", matchId}, {"state", state}}); }

    void Hear(const Json& content) {
        const std::string command = content.value("command", "");
        if (command == "SET_TABLE_DATA")
            snapshot = content.dump();
        else if (command == "PLAYER_READY")
            Message(content);
        else if (command == "GAME_IN_PROGRESS")
            Message({{"command", "GAME_STILL_IN_PROGRESS"}, {"lobbyId", matchId}});
        for (int attempt = 0; command == "GET_TABLE_DATA" && !snapshot.empty() && attempt < 10; ++attempt)
            Message(attempt < 9 ? Spoiled(snapshot) : Json::parse(snapshot));
    }

    void AnswerEvents() {
        wire::Connection& events = foe->events;
        for (pollfd waiting{events.Descriptor(), POLLIN, 0}; events.HasUnread() || poll(&waiting, 1, 0) > 0;) {
            Json event = events.ReadEvent();
            Json& data = event["data"];
            if (event["operation"] == "STARTING") {
                matchId = data["lobbyId"];
                const int seed = data["lobby"].value("seed", 0);
                const Json deal = {{"seed", seed}, {"deck", RulesPlay::CompactDeal(seed)}};
                Call("match", "create", {{"state", SometimesSpoiled(deal.dump(), 4)}});
            } else if (event["service"] == "messaging") {
                Hear(data["message"]["content"]);
            }
        }
    }

    void Throw() {
        const CardNames hand = CardsIn(player, "foeHand");
        if (hand.empty() || HasTurn(player) || std::exchange(handAtLastThrow, hand) == hand)
            return;
        const Card card = Card::FromName(mutator.OneOf(hand)).value();
        const scopa::HandState table{.table = CardsNamed(CardsIn(player, "desk"))};
        const Json record = {{"command", "MM5"},
                             {"param1", 0},
                             {"param2", foeOwnsLobby ? 1 : 2},
                             {"param3", card.Name()},
                             {"param4", scopa::CombinationsToString(table.CapturesOf(card).combinations)},
                             {"turnVersion", 1}};
        ++throws;
        Turn(SometimesSpoiled(record.dump(), 6));
    }

    /// A turn may carry any message, and the server does not look into it.
    void Babble() {
        const Json message = Spoiled(mutator.OneIn(200) ? mutator.OneOf(kFarewells) : mutator.OneOf(kMessages));
        if (mutator.OneIn(20))
            Message(message);
        else
            Turn(message);
    }

    void Step() {
        AnswerEvents();
        player.Do("run 0.5");
        ASSERT_FALSE(HasFailure()) << "after the opponent sent\n" << recent;
        recent.clear();
        CardNames cards;
        for (const char* place : {"deck", "desk", "hand", "foeHand", "pile", "foePile"})
            std::ranges::copy(CardsIn(player, place), std::back_inserter(cards));
        EXPECT_TRUE(cards.empty() || IsFullDeck(cards)) << player.State();
    }

    /// A notice or a challenge may be in the way at any time.
    void TapInLobby(const std::string& control) {
        player.Await(control, [&] {
            if (player.HasPopup())
                player.Do("back");
            else if (player.CanTap("HomePage/online"))
                player.Do("tap HomePage/online");
            return player.CanTap(control);
        });
        player.Do("tap " + control);
    }

    void Chat() {
        TapInLobby("Multiplayer/openChat");
        for (int line = 0; line < 8; ++line) {
            const Json content = Spoiled(R"({"text":"Chi gioca?","rich":{"userData":$profile}})");
            Call("chat", "post", {{"channelId", "fenwaldo:gl:multiplayer"}, {"content", content}});
            Message(Spoiled(mutator.OneOf(kMessages)));
            Step();
        }
        player.Do("go home");
    }

    void Meet() {
        const Json search = {{"isReady", true}, {"extra", Spoiled(kProfile)}};
        foeOwnsLobby = mutator.OneIn(2);
        if (foeOwnsLobby)
            Call("lobby", "find", search);
        TapInLobby("Multiplayer/search");
        if (!foeOwnsLobby)
            Call("lobby", "find", search);
        for (int step = 0; step < 20 && CardsIn(player, "hand").empty(); ++step)
            Step();
    }

    /// The opponent pretends to have dropped out, to be given a snapshot, and spoils it when the app asks in turn.
    void DropOutInTurn() {
        for (const char* command : {"GAME_IN_PROGRESS", "GET_TABLE_DATA"})
            Turn({{"command", command}, {"lobbyId", matchId}});
        snapshot.clear();
        for (int step = 0; step < 20 && snapshot.empty(); ++step)
            Step();
        player.Kill();
        player.Relaunch();
        for (int step = 0; step < 60 && player.Node() != "GameSingle"; ++step) {
            Step();
            for (const std::string control :
                 {"ConsentNotice/agree", "PopupRequester/confirm", "PopupSingleButton/confirm", "DailyPrize/collect"})
                if (player.CanTap(control))
                    player.Do("tap " + control);
        }
        rejoins += player.Node() == "GameSingle" ? 1 : 0;
    }

    /// Even a brief run lasts until a table has been reached.
    bool GoesOn() const { return !HasFailure() && (inputs.AreLeft() || (throws == 0 && meetings < 10)); }

    void Play() {
        const std::size_t dropOutAt = mutator.Below(kStepsOfAMeeting);
        for (std::size_t step = 0; step < kStepsOfAMeeting && GoesOn(); ++step) {
            if (player.Node() != "GameSingle")
                return;
            if (step == dropOutAt)
                DropOutInTurn();
            Throw();
            for (int message = 0; message < 4; ++message)
                Babble();
            Step();
            if (player.CanTap("PopupRequester/confirm"))
                player.Do("tap PopupRequester/confirm");
            else if (!player.PlayTurn() && player.HasPopup())
                player.Do("back");
        }
    }

    Mutator mutator{soak::Seed()};
    TemporaryFolder serverFolder;
    ServerProcess server{serverFolder.Path()};
    Player player{{"--edition", GetParam(), "--server", server.Url()}};
    std::optional<Opponent> foe;
    soak::Inputs inputs{150};
    std::string matchId;
    std::string snapshot;
    std::string recent;
    CardNames handAtLastThrow;
    bool foeOwnsLobby = false;
    int meetings = 0;
    int throws = 0;
    int rejoins = 0;
};

TEST_P(PeerFuzz, Messages) {
    for (const char* message : kMessages)
        mutator.Learn(message);
    mutator.Learn(kProfile);
    for (player.Do("go home"); GoesOn(); player.Do("go home")) {
        foe.emplace(server.Port(), "device " + std::to_string(++meetings), GetParam());
        Chat();
        Meet();
        Play();
    }
    EXPECT_GT(throws, 0) << "no table was reached";
    std::printf("%d meetings, %d throws, %d rejoins\n", meetings, throws, rejoins);
}

INSTANTIATE_TEST_SUITE_P(, PeerFuzz, testing::Values("briscola", "scopa"), [](const auto& it) { return it.param; });

} // namespace
