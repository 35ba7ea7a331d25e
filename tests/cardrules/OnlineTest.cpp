/*
 * Checks that throws and changes of seat survive being written as JSON and read back, and that a
 * spoilt record reads as nothing. Each kind has a test that only asks what the record claims to be
 * and a reader that checks its fields. The damage tests hold the two apart: a bad record must
 * still be claimed by its kind and then be refused by the reader.
 */
#include "cardrules/RulesCards.h"
#include "cardrules/online/OnlineRules.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace online {
namespace {

using Json = nlohmann::ordered_json;

/// A field of a sound record spoilt, or left out when its value is null.
struct Damage {
    const char* what;
    const char* key;
    // Null stands for leaving the key out, so a field that is present but null cannot be described
    // here.
    Json value;
};

/// Each damaged copy of the record still claims to be one of its kind, and reads as none.
template <class Read>
void ExpectDamagedReadAsNone(const Json& sound, const std::vector<Damage>& damages, bool (*claims)(const Json&),
                             Read read) {
    // Without this check a reader that refuses everything would pass all the cases below.
    ASSERT_TRUE(read(sound));
    for (const Damage& damage : damages) {
        // A fresh copy for each case keeps the damages from adding up, so a refusal is due to the
        // one field named.
        Json damaged = sound;
        if (damage.value.is_null())
            damaged.erase(damage.key);
        else
            damaged[damage.key] = damage.value;
        EXPECT_TRUE(claims(damaged)) << damage.what;
        EXPECT_EQ(read(damaged), std::nullopt) << damage.what;
    }
}

TEST(OnlineRecords, AThrowComesBackAsItWasSentAndADamagedOneAsNone) {
    const Throw sent{.card = CardOf("c10"), .choice = 2, .thrower = 2, .captures = "d4d6;b10"};
    const Json record = Write(sent);
    // The card travels under its long name: c10 is written as coppe10, and the short form is
    // refused on reading.
    EXPECT_EQ(record, Json::parse(R"({"command": "MM5", "param1": 2, "param2": 2, "param3": "coppe10",
                                      "param4": "d4d6;b10"})"));
    EXPECT_EQ(ReadThrow(record), sent);

    ExpectDamagedReadAsNone(record,
                            {
                                {"no such card", "param3", "coppe11"},
                                {"a card by its short name", "param3", "c10"},
                                {"a card that is no text", "param3", 10},
                                {"no card", "param3", nullptr},
                                {"a choice below the first", "param1", -1},
                                {"a choice as text", "param1", "2"},
                                {"a third seat", "param2", 3},
                                {"captures that are no text", "param4", Json::array()},
                            },
                            IsThrow, ReadThrow);
}

TEST(OnlineRecords, EveryChangeOfSeatComesBackAsItWasSent) {
    // A hand left out and an empty hand are different things, and the last case must come back as
    // a hand with no cards.
    const SeatChange changes[] = {
        {.seat = Seat::Owner, .taken = true},
        {.seat = Seat::Guest, .taken = true, .untilGameEnds = true},
        {.seat = Seat::Guest, .taken = false},
        {.seat = Seat::Owner, .taken = false, .hand = CardsOf("d1s10b7")},
        {.seat = Seat::Guest, .taken = false, .hand = Cards{}},
    };
    for (const SeatChange& change : changes) {
        const Json record = Write(change);
        SCOPED_TRACE(record.dump());
        EXPECT_TRUE(IsSeatChange(record));
        // A record may be claimed by one kind only, or a change of seat could be taken for a
        // throw.
        EXPECT_FALSE(IsThrow(record));
        EXPECT_EQ(ReadSeatChange(record), change);
    }
    // A flag that is false and a hand that is not set are left out of the record, as the whole
    // expected texts show.
    EXPECT_EQ(Write(changes[1]), Json::parse(R"({"command": "SEAT_TAKEN", "seat": 2, "untilGameEnds": true})"));
    EXPECT_EQ(Write(changes[3]),
              Json::parse(R"({"command": "SEAT_BACK", "seat": 1, "hand": ["denari1", "spade10", "bastoni7"]})"));
}

TEST(OnlineRecords, ADamagedChangeOfSeatReadsAsNone) {
    // Here untilGameEnds is spelt out as false, which Write does not do, and the reader has to
    // accept that as well.
    const Json sound =
        Json::parse(R"({"command": "SEAT_BACK", "seat": 1, "hand": ["denari1"], "untilGameEnds": false})");
    ExpectDamagedReadAsNone(sound,
                            {
                                {"a third seat", "seat", 3},
                                {"a seat as text", "seat", "1"},
                                {"no seat", "seat", nullptr},
                                {"a hand that is no list", "hand", "denari1"},
                                {"a hand with no such card", "hand", Json::array({"denari1", "denari0"})},
                                {"a hand of numbers", "hand", Json::array({1})},
                                {"a kept seat said as text", "untilGameEnds", "true"},
                            },
                            IsSeatChange, ReadSeatChange);
    // The last two are not objects at all, so the test must look at the type before it asks for a
    // command.
    for (const Json& other : {Json::parse(R"({"command": "MM5"})"), Json::array(), Json("SEAT_TAKEN")})
        EXPECT_FALSE(IsSeatChange(other)) << other.dump();
}

} // namespace
} // namespace online
