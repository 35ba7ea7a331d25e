#include "backend/requests/BCGSInstance.h"
#include "cardrules/briscola/Snapshot.h"
#include "journeys/Duel.h"
#include "support/Wire.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

enum class Moment { Opening, Middle, MidTrick, LastThrow };

using Case = std::tuple<std::string, std::string, Moment>;

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    constexpr const char* kMoments[] = {"opening", "middle", "mid_trick", "last_throw"};
    const auto& [edition, victim, moment] = info.param;
    return edition + "_" + victim + "_" + kMoments[static_cast<int>(moment)];
}

std::size_t CardsToPlay(const Player& player) {
    return CardsIn(player, "deck").size() + CardsIn(player, "hand").size() + CardsIn(player, "foeHand").size();
}

class Rejoin : public testing::TestWithParam<Case> {
protected:
    bool HasReachedTheMoment() const {
        const std::size_t left = CardsToPlay(victim);
        switch (moment) {
        case Moment::Opening: return true;
        case Moment::Middle: return left <= 24 && left % 2 == 0 && (HasTurn(victim) || HasTurn(stayer));
        case Moment::MidTrick: return left <= 15 && left % 2 == 1 && (HasTurn(victim) || HasTurn(stayer));
        case Moment::LastThrow: return left <= 2 && HasTurn(victim);
        }
        return false;
    }

    void LetTheComputerThrow() {
        const std::size_t left = CardsToPlay(stayer);
        duel.PlayUntil("the computer's throw", [&] { return CardsToPlay(stayer) + 3 <= left; });
    }

    const Moment moment = std::get<Moment>(GetParam());
    /// One moment is played with a relay room, which a rejoin enters first.
    Duel duel{std::get<0>(GetParam()), moment == Moment::Opening};
    Player& victim = std::get<1>(GetParam()) == "owner" ? duel.owner : duel.guest;
    Player& stayer = duel.OpponentOf(victim);
};

INSTANTIATE_TEST_SUITE_P(, Rejoin,
                         testing::Combine(testing::Values("briscola", "scopa"), testing::Values("owner", "guest"),
                                          testing::Values(Moment::Opening, Moment::Middle, Moment::MidTrick,
                                                          Moment::LastThrow)),
                         NameOf);

TEST_P(Rejoin, AKilledPlayerFindsTheTableAndBothFinish) {
    if (moment == Moment::MidTrick)
        duel.MeetByChallenge();
    else
        duel.MeetAtRandom();
    duel.PlayUntil("the moment", [&] { return HasReachedTheMoment(); });

    duel.Kill(victim);
    if (moment == Moment::Middle)
        LetTheComputerThrow();
    duel.Rejoin(victim);

    // The second restart is the same player's in one case and the other's in the next.
    if (moment == Moment::Middle || moment == Moment::MidTrick) {
        Player& next = moment == Moment::Middle ? victim : stayer;
        duel.PlayUntil("the last cards", [&] { return CardsToPlay(next) <= 9; });
        duel.Kill(next);
        duel.Rejoin(next);
    }
    duel.Finish();
}

TEST(RejoinWithoutARestart, APlayerWhoseNetworkWasDownLongerThanTheOtherWaitsTakesTheMatchUpWithoutAReload) {
    Duel duel("briscola");
    duel.MeetAtRandom();
    duel.PlayUntil("the guest's turn", [&] { return CardsToPlay(duel.guest) <= 24 && HasTurn(duel.guest); });
    const std::size_t left = CardsToPlay(duel.owner);
    duel.guest.Do("network down");
    // Longer than the owner's app waits before its computer takes the guest's seat.
    duel.Run(45);
    EXPECT_LT(CardsToPlay(duel.owner), left) << "the computer threw for the guest";
    EXPECT_TRUE(duel.guest.Shows("Reconnecting")) << duel.guest.State().at("popups");
    EXPECT_TRUE(duel.guest.CanTap("PopupReconnecting/confirm")) << "the guest may still leave";

    duel.guest.Do("network up");
    // The guest's table is put away and the owner's taken up with no view between them: a wait stops at any frame
    // in which another view is up.
    for (int step = 0; step < 30; ++step) {
        duel.owner.Do("run 0.1");
        duel.guest.Do("wait 0.5");
        ASSERT_EQ(duel.guest.Node(), "GameSingle");
    }
    duel.AwaitSameTable();
    duel.Finish();
}

/// How the member was away while the other's computer played their seat.
enum class Absence { AppKilled, NetworkDown };

class WithoutTheOthersTable : public testing::TestWithParam<Absence> {};

INSTANTIATE_TEST_SUITE_P(, WithoutTheOthersTable, testing::Values(Absence::AppKilled, Absence::NetworkDown),
                         [](const testing::TestParamInfo<Absence>& info) {
                             return info.param == Absence::AppKilled ? "app_killed" : "network_down";
                         });

TEST_P(WithoutTheOthersTable,
       AMemberWhomTheStayingAppNeverSendsItsTableTakesTheSeatBackFromTheServerAndIsPaidByItsCount) {
    Duel duel("briscola");
    Player& victim = duel.guest;
    Player& stayer = duel.owner;
    duel.MeetAtRandom();
    duel.PlayUntil("the middle", [&] { return CardsToPlay(victim) <= 24 && CardsToPlay(victim) % 2 == 0; });
    const std::size_t left = CardsToPlay(stayer);
    if (GetParam() == Absence::AppKilled) {
        duel.Kill(victim);
        duel.PlayUntil("the computer's throws", [&] { return CardsToPlay(stayer) + 3 <= left; });
        duel.Restart(victim);
        duel.Await("the offer to rejoin", [&] { return victim.CanTap("PopupRequester/confirm"); });
    } else {
        victim.Do("network down");
        duel.PlayUntil("the computer's throws", [&] { return CardsToPlay(stayer) + 3 <= left; });
    }

    // The staying app never hears the member ask for its table, as if it ignored them: its channel is closed, and its
    // clock stands still, until the member has the table back, and the server keeps no message of the match for later.
    // It stops while it awaits its own throw, when its table is the server's.
    duel.Await("the staying player's turn", [&] { return HasTurn(stayer); });
    stayer.Do("network drop");
    if (GetParam() == Absence::AppKilled)
        victim.Do("tap PopupRequester/confirm");
    else
        victim.Do("network up");
    victim.Await("the server's table", [&] {
        return victim.Node() == "GameSingle" && SeeTheSameCards(victim, stayer) && !victim.Shows("Computer plays") &&
               !victim.HasPopup();
    });
    stayer.Do("network up");
    duel.AwaitSameTable();
    duel.Finish();
}

/// How a modified staying app spoils the table that it sends to the member who comes back.
enum class Forgery {
    HandHoldsAThrownCard, ///< Which the server finds, and which would leave the seat to nobody.
    DeckReordered,        ///< With the right hand, so that the member would draw by a deck of its own.
};

class ForgedTable : public testing::TestWithParam<Forgery> {
protected:
    /// The staying player's table as a snapshot written for the other, spoiled; nothing while a trick is drawn.
    std::optional<std::string> Forge(const Player& writer) const {
        if (writer.State().at("table").is_null())
            return std::nullopt;
        const auto cards = [&](const char* place) { return CardsNamed(CardsIn(writer, place)); };
        const Cards desk = cards("desk");
        briscola::Snapshot table{
            .seed = 1,
            .match = {.faceUp = *Card::FromName(writer.State().at("table").at("trump").get<std::string>()),
                      .deck = cards("deck"),
                      .hands = {cards("hand"), cards("foeHand")},
                      .led = desk.empty() ? std::nullopt : std::optional(desk.front()),
                      .piles = {cards("pile"), cards("foePile")},
                      .turn = HasTurn(writer) ? Side::Player : Side::Foe}};
        briscola::MatchState& match = table.match;
        if (GetParam() == Forgery::HandHoldsAThrownCard) {
            Cards& pile = match.piles.player.empty() ? match.piles.foe : match.piles.player;
            std::swap(match.hands.foe.front(), pile.front());
        } else {
            std::reverse(match.deck.begin(), match.deck.end() - 1);
        }
        // Whose turn it is the lists alone may not say: the text is one that the other's app reads either way.
        const int writerId = &writer == &duel.owner ? 1 : 2;
        for (const Side turn : {match.turn, Other(match.turn)}) {
            match.turn = turn;
            if (briscola::Snapshot::Read(table.Write(writerId), 3 - writerId))
                return table.Write(writerId);
        }
        return std::nullopt;
    }

    /// Says it to the other as the writer, through the server and with the writer's own login, as their app would.
    void SendAsThePlayer(const Player& writer, const std::string& snapshot) {
        wire::Connection http(duel.Server().Port());
        const std::string deviceId =
            Player::Json::parse(std::ifstream(writer.Folder() / "preferences.json")).at("braincloud.deviceid");
        const wire::Json extra = {{"scriptData", {{"segments", {{"GAME", "BRISCOLA"}}}}}};
        http.Post("", wire::CallText("authentication", "universal",
                                     {{"id", deviceId},
                                      {"token", BCGSInstance::StringToMD5(deviceId)},
                                      {"forceCreate", false},
                                      {"extra", extra}},
                                     1));
        const std::string token = wire::Json::parse(http.ReadResponse().body).at("data").at("accessToken");
        const wire::Json message = {{"command", "SET_TABLE_DATA"}, {"gameData", snapshot}, {"turnVersion", 1}};
        http.Post(token, wire::CallText("messaging", "send",
                                        {{"toProfileIds", {duel.OpponentOf(writer).Id()}}, {"content", message}}, 2));
        ASSERT_EQ(wire::Json::parse(http.ReadResponse().body).at("status"), 200);
    }

    Duel duel{"briscola"};
};

INSTANTIATE_TEST_SUITE_P(, ForgedTable, testing::Values(Forgery::HandHoldsAThrownCard, Forgery::DeckReordered),
                         [](const testing::TestParamInfo<Forgery>& info) {
                             return info.param == Forgery::DeckReordered ? "deck_reordered" : "hand_holds_thrown_card";
                         });

TEST_P(ForgedTable, AMemberWhoComesBackToAForgedTablePlaysOnFromTheServersAndIsPaidByItsCount) {
    Player& victim = duel.guest;
    Player& stayer = duel.owner;
    duel.MeetAtRandom();
    duel.PlayUntil("the middle", [&] { return CardsToPlay(victim) <= 24 && CardsToPlay(victim) % 2 == 0; });
    duel.Kill(victim);
    const std::size_t left = CardsToPlay(stayer);
    std::optional<std::string> forged;
    duel.PlayUntil("the computer's throws", [&] {
        forged = CardsToPlay(stayer) + 3 <= left ? Forge(stayer) : std::nullopt;
        return forged.has_value();
    });

    // The staying app keeps the seat, and sends the member who comes back a table of its own instead of its own.
    duel.Restart(victim);
    duel.Tap(victim, "PopupRequester/confirm");
    victim.Do("run 1");
    SendAsThePlayer(stayer, *forged);
    victim.Await("the table", [&] { return victim.Node() == "GameSingle" && !CardsIn(victim, "hand").empty(); });
    duel.AwaitSameTable();
    duel.Finish();
}

} // namespace
