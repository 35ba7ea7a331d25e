/*
 * Checks the text forms of captures and of a whole hand as two players exchange them.
 * AfterFirstThrow builds one known position, which the snapshot tests write as player 1, alter as
 * JSON and read as player 2. Reading gives a snapshot or nullopt, so a refusal shows as an empty
 * result and not as a half-filled hand.
 */
#include "cardrules/scopa/Snapshot.h"
#include "scopa/TestCards.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace scopa {
namespace {

using Json = nlohmann::ordered_json;

/// The owner's view of a play-off hand, after it has swept the table with the settebello.
Snapshot AfterFirstThrow() {
    Snapshot snapshot{.seed = 77, .turn = Side::Foe, .consecutiveGame = -99, .totals = {3, 2}, .numRoundPlayed = 2};
    HandState& hand = snapshot.hand;
    // Cards go out in turn, so the player gets d7 d8 d9, the foe b8 b9 b10 and the table c1 s1 c2
    // c3. Those four add up to 7, so d7 takes them all and five cards count as taken.
    hand.deck = CardsNamed(DeckStarting("d7b8d8b9d9b10"
                                        "c1s1c2c3"));
    hand.DealHands(Side::Player);
    hand.DealTable();
    hand.Play(Side::Player, CardOf("d7"), hand.table);
    return snapshot;
}

TEST(CardText, CaptureListsKeepTheirWireForm) {
    const std::vector<Cards> captures{CardsOf("d7"), CardsOf("c3s4")};
    const char* text = R"([[{"name":"denari7"}],[{"name":"coppe3"},{"name":"spade4"}]])";
    EXPECT_EQ(CombinationsToString(captures), text);
    EXPECT_EQ(StringToCombinations(text), captures);
    EXPECT_EQ(CombinationsToString({}), "[]");
    EXPECT_EQ(CombinationsToString({Cards{}}), "[[]]");

    // Each text breaks at another depth: nothing at all, a wrong outer type, a wrong capture, a
    // wrong card, a name that is no string, and a card above 10.
    for (const char* bad : {"", "{}", "[1]", "[[1]]", R"([[{"name":7}]])", R"([[{"name":"denari11"}]])"})
        EXPECT_EQ(StringToCombinations(bad), std::nullopt) << bad;
}

TEST(Snapshot, IsWrittenFromTheReceiversSide) {
    const Snapshot mine = AfterFirstThrow();
    Json json = Json::parse(mine.Write(1));
    EXPECT_EQ(json["cTk"].get<std::string>().find('1'), 56U);
    json.erase("cTk");
    json.erase("cD");
    // The sides are swapped for the reader: totals of 3 and 2 become sP 2 and sF 3, and the
    // owner's five taken cards are tF. The ordered JSON type makes this check the order of the
    // fields too.
    EXPECT_EQ(json.dump(),
              R"({"seed":77,"pH":2,"cG":-99,"nH":1,"tP":0,"nP":0,"cP":"b8b9b10","tF":5,"nF":1,"cF":"d8d9",)"
              R"("cT":"","pP":[0,1],"tC":1,"lW":1,"sP":2,"sF":3,"nR":2})");

    const Snapshot theirs = Snapshot::Read(mine.Write(1), 2).value();
    EXPECT_EQ(theirs.turn, Side::Player);
    EXPECT_EQ(theirs.hand.lastHandWinner, Side::Foe);
    EXPECT_TRUE(theirs.hand.takenCardsPlayers.HasFoeSettebello());
    // Two swaps must cancel out, so nothing may be lost on the way through the other side.
    EXPECT_EQ(Snapshot::Read(theirs.Write(2), 1), mine);
}

TEST(Snapshot, NeedsEveryFieldButTheAddedOnes) {
    const Json whole = Json::parse(AfterFirstThrow().Write(1));
    for (const auto& field : whole.items()) {
        const bool isOptional =
            field.key() == "lW" || field.key() == "sP" || field.key() == "sF" || field.key() == "nR";
        Json changed = whole;
        changed.erase(field.key());
        EXPECT_EQ(Snapshot::Read(changed.dump(), 2).has_value(), isOptional) << field.key();
        // An optional field may be absent, but if it is there its type must be right.
        changed[field.key()] = Json::object();
        EXPECT_EQ(Snapshot::Read(changed.dump(), 2), std::nullopt) << field.key();
    }
}

// The changes keep the JSON well formed but break the hand: d8 would be held twice, d7 would lie
// on the table after being taken, and b10 would move from a hand to the table without a throw. The
// two huge numbers are the largest of a signed 32-bit and an unsigned 64-bit integer.
TEST(Snapshot, RefusesATableThatCouldNotBePlayedOn) {
    const char* changes[] = {
        R"({"cP": "b8b9d8"})",   R"({"cP": "b8b9b11"})",
        R"({"cT": "d7"})",       R"({"cP": "b8b9", "cT": "b10"})",
        R"({"pH": 1})",          R"({"pH": 3})",
        R"({"tC": 7})",          R"({"nH": 2})",
        R"({"tF": 6})",          R"({"nF": 9, "pP": [0, 9]})",
        R"({"pP": [1, 0]})",     R"({"cTk": "1"})",
        R"({"sP": 2147483647})", R"({"seed": 18446744073709551615})",
    };
    for (const char* change : changes) {
        Json json = Json::parse(AfterFirstThrow().Write(1));
        json.update(Json::parse(change));
        EXPECT_EQ(Snapshot::Read(json.dump(), 2), std::nullopt) << change;
    }
    for (const char* text : {"", "[]", "7", "{"})
        EXPECT_EQ(Snapshot::Read(text, 2), std::nullopt) << text;
}

} // namespace
} // namespace scopa
