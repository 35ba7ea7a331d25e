/*
 * Feeds damaged texts to the readers of JSON, decks, cell maps, launch addresses and saved games,
 * and checks that a reader either refuses a text or gives a result that holds together. Each test
 * hands Fuzz its seeds and a callback; Fuzz spoils a text, passes it on and may keep an accepted
 * one as the base for later inputs. The checks that matter sit in the callbacks: what was read
 * must survive writing and reading again, or a restored game must be playable to its end.
 */
#include "app/links/DeepLinkManager.h"
#include "backend/requests/Secrets.h"
#include "backend/requests/json/BCGSData.h"
#include "backend/requests/json/BCGSJson.h"
#include "cardrules/briscola/Snapshot.h"
#include "cardrules/online/CompactCards.h"
#include "cardrules/scopa/CardText.h"
#include "cardrules/scopa/Snapshot.h"
#include "cardtable/cards/DeckCells.h"
#include "cardtable/cards/HandleDataDeckBase.h"
#include "engine/views/Popup.h"
#include "support/EngineTest.h"
#include "support/FreshPlayerState.h"
#include "support/Mutator.h"
#include "support/Soak.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using Deck = HandleDataDeckBase;
using Texts = std::vector<std::string>;

class ReaderFuzz : public EngineTest {
protected:
    // Bytes inputs are spoiled without regard to structure. Json inputs mostly stay well formed,
    // so that they get past the parser and reach the checks behind it.
    enum class Form { Bytes, Json };

    /// `read` says whether it accepted the text. Accepted texts are spoiled further, so the inputs drift from the
    /// seeds.
    void Fuzz(long briefCount, Form form, const Texts& seeds, const std::function<bool(const std::string&)>& read) {
        for (const std::string& seed : seeds) {
            mutator.Learn(seed);
            // A seed that is refused would leave the run with nothing useful to vary, so this ends
            // Fuzz before the loop.
            ASSERT_TRUE(read(seed)) << seed;
        }
        Texts accepted = seeds;
        // Stops at the first failure, so the input shown by the trace is the one that caused it.
        for (soak::Inputs inputs(briefCount); inputs.AreLeft() && !HasFailure(); inputs.Count()) {
            // Half of the inputs start from the original seeds, so the drift of the accepted texts
            // never takes over completely.
            const std::string& base = mutator.OneOf(mutator.OneIn(2) ? seeds : accepted);
            // In Json form one input in four is spoiled as bytes after all, to reach the parser's
            // own errors.
            const bool keepsForm = form == Form::Json && !mutator.OneIn(4);
            const std::string input = keepsForm ? mutator.SpoilJson(base) : mutator.SpoilBytes(base);
            SCOPED_TRACE(input);
            // A text accepted after byte damage is not kept in Json form, so SpoilJson works only
            // on seeds or on its own results. A kept text replaces a random one, so the list does
            // not grow, and the length limit stops the texts from swelling.
            if (read(input) && (keepsForm || form == Form::Bytes) && input.size() < kLongestKept)
                accepted[mutator.Below(accepted.size())] = input;
            // Refusing a text is fine, but recording a fault on the way is not.
            EXPECT_EQ(engine::Console::TakeFaults(), Texts());
        }
    }

    Cards Shuffled() {
        Cards deck = OrderedDeck();
        // The generator takes its seed from the mutator, so the same run seed gives the same deck.
        std::shuffle(deck.begin(), deck.end(), std::mt19937(mutator.Below(1'000'000)));
        return deck;
    }

    static constexpr std::size_t kLongestKept = 2000;

    FreshPlayerState player;
    Mutator mutator{soak::Seed()};
};

// Calls the getters on each key whatever its type, then goes down into nested objects. A getter
// may refuse a value only by throwing BCGSDataError, and only if the value is a list; another
// exception escapes and fails the test.
void ReadInEveryWay(const BCGSData& data) {
    for (const auto& entry : data.BaseData()) {
        const std::string& key = entry.first;
        const auto read = [&](auto... getters) {
            const auto readList = [&](auto getter) {
                try {
                    (data.*getter)(key);
                } catch (const BCGSDataError&) {
                    EXPECT_TRUE(entry.second.tryCast<BCGSValue::List>()) << "only a list may be refused";
                }
            };
            (readList(getters), ...);
        };
        using Data = BCGSData;
        // Stands outside the try block, so GetString may not throw even for a list.
        data.GetString(key);
        read(&Data::GetBoolean, &Data::GetDate, &Data::GetInt, &Data::GetLong, &Data::GetDouble, &Data::GetFloat,
             &Data::GetForceObject, &Data::GetBCGSDataList, &Data::GetStringList, &Data::GetBooleanList,
             &Data::GetIntList, &Data::GetLongList, &Data::GetFloatList, &Data::GetDoubleList);
        if (const auto inner = data.GetObject(key))
            ReadInEveryWay(*inner);
    }
}

TEST_F(ReaderFuzz, Json) {
    const Texts seeds{R"({"a":1,"b":-2.5e3,"c":"12","d":true,"e":null,"when":"2026-03-14T12:00Z"})",
                      R"({"text":"\"\\\/\b\f\n\r\t\u00e8\ud83c\udca1 è","token":"secret","in":{"passcode":"x"}})",
                      R"({"n":[1,2.5,3e10],"t":["a","b"],"f":[true,false],"o":[{"a":{}},{}],"deep":[[[[[1]]]]]})"};
    Fuzz(3000, Form::Bytes, seeds, [](const std::string& text) {
        // The result is ignored: the point is that damaged text does not make it throw. The same
        // holds for the BCGSData built on the next line, which comes before the text is known to
        // be valid.
        WithoutSecrets(text);
        ReadInEveryWay(BCGSData(text));
        const auto value = BCGSJson::From(text);
        if (!value)
            return false;
        // What is written must satisfy an independent parser as well as our own reader, or the two
        // could share the same mistake.
        const std::string written = BCGSJson::To(*value);
        EXPECT_TRUE(nlohmann::json::accept(written) && BCGSJson::From(written)) << written;
        return true;
    });
}

TEST_F(ReaderFuzz, DeckStrings) {
    const CardNames deck = NamesOf(Shuffled());
    // The seeds come in four different notations. Each reader below gets each of them, and it is
    // enough that one accepts.
    const Texts seeds{Deck::DeckToString(deck), Deck::DeckToStringCompact(deck), ExtractCardsName(Shuffled()),
                      scopa::CombinationsToString({CardsNamed({"denari7"}), CardsNamed({"coppe3", "spade4"})})};
    Fuzz(3000, Form::Bytes, seeds, [](const std::string& text) {
        bool accepted = false;
        for (const CardNames& names : {Deck::StringToDeck(text), Deck::StringCompactToDeck(text)}) {
            // A name that is known as a card must be made of exactly its seed and its number:
            // coppe3 splits into coppe and 3, while a form such as coppe03 must not pass as a
            // card.
            for (const std::string& name : names)
                EXPECT_TRUE(!Card::FromName(name) || CardSeed(name) + std::to_string(CardNumber(name)) == name);
            // The deck readers may return incomplete lists or unknown names, so the stricter
            // checks wait for a full deck.
            if (!IsFullDeck(names))
                continue;
            // Being full must mean that each card is there exactly once, in whatever order.
            EXPECT_TRUE(std::ranges::is_permutation(CardsNamed(names), OrderedDeck()));
            EXPECT_EQ(Deck::StringCompactToDeck(Deck::DeckToStringCompact(names)), names);
            accepted = true;
        }
        const auto cards = SetupCardsByName(text);
        // Compares the cards and not the texts, because a spoiled text may be spelled differently
        // from what is written back and still mean the same cards.
        EXPECT_TRUE(!cards || SetupCardsByName(ExtractCardsName(*cards)) == cards);
        const auto captures = scopa::StringToCombinations(text);
        EXPECT_TRUE(!captures || scopa::StringToCombinations(scopa::CombinationsToString(*captures)) == captures);
        return accepted || cards || captures;
    });
}

TEST_F(ReaderFuzz, CellMaps) {
    const engine::Picture atlas = BuiltInDeck::Atlas();
    // The second seed mixes both kinds of line ending.
    const Texts seeds{BuiltInDeck::CellMap(), "denari1 = 5 3 150 250\r\nback = 1898 774 150 250\n"};
    Fuzz(500, Form::Bytes, seeds, [&](const std::string& text) {
        const DeckCells cells(text);
        for (const std::string& name : cells.Names()) {
            // A name that the map lists must also have a rectangle.
            EXPECT_TRUE(cells.UvRect(name));
            const engine::Picture face = cells.Cut(atlas, name);
            // Spoiled numbers can describe a cell larger than the atlas or outside it; the cut
            // must still be no larger than the atlas.
            EXPECT_TRUE(face.Width() <= atlas.Width() && face.Height() <= atlas.Height()) << name;
        }
        return !cells.IsEmpty();
    });
}

TEST_F(ReaderFuzz, LaunchAddresses) {
    auto& links = Spawn<DeepLinkManager>("Links");
    // A web address, an address with its own scheme and a bare code are three forms that must each
    // open an offer.
    const Texts seeds{"https://example.org/briscola?r=RR1A2B3C4D|Anna%20Bruni", "fenwaldo://open?RR1A|%3Cb%3E%C3%A8",
                      "RR1A2B3C4D"};
    Fuzz(100, Form::Bytes, seeds, [&](const std::string& address) {
        DeepLinkManager::onDeepLinkActivated(address);
        links.RedeemDeepLink();
        // Lets a frame pass before the open popups are counted.
        tester.Frame();
        const auto offers = engine::Popup::Open();
        // The offers are destroyed and a further frame runs, because one left open would make the
        // next address look accepted.
        for (const auto& offer : offers)
            offer->Object().Destroy();
        tester.Frame();
        return !offers.empty();
    });
}

TEST_F(ReaderFuzz, BriscolaSnapshots) {
    using namespace briscola;
    // Plays random cards to the end and returns the state written before each throw. It works on
    // its own copy, and match refers into that copy, so Write records the progress.
    const auto playOut = [this](Snapshot snapshot) {
        Texts moments;
        for (MatchState& match = snapshot.match; !match.IsOver(); match.Throw(mutator.OneOf(match.hands[match.turn]))) {
            moments.push_back(snapshot.Write(1));
            // A snapshot that was accepted but leaves the player in turn without a card would
            // never end. The exception fails the test and carries the state.
            if (match.hands[match.turn].empty())
                throw std::runtime_error("Nobody can throw in " + moments.back());
        }
        // The cards of a briscola deck are worth 120 points together, so another total means a
        // card was lost or doubled.
        EXPECT_EQ(snapshot.match.Points(Side::Player) + snapshot.match.Points(Side::Foe), 120);
        return moments;
    };
    const Texts seeds = playOut({.seed = 7, .match = MatchState::Deal(Shuffled(), Side::Player, Side::Foe)});
    Fuzz(1000, Form::Json, seeds, [&](const std::string& text) {
        const auto snapshot = Snapshot::Read(text, 2);
        // A match that is already over yields no moments and does not count as accepted, as it
        // offers nothing more to vary.
        return snapshot && !playOut(*snapshot).empty();
    });
}

TEST_F(ReaderFuzz, ScopaSnapshots) {
    using namespace scopa;
    const auto playOut = [this](Snapshot snapshot) {
        Texts moments;
        HandState& hand = snapshot.hand;
        for (; !hand.IsOver(); snapshot.turn = Other(snapshot.turn)) {
            // New hands are dealt only when both are used up, before the state is written, so each
            // saved moment has a card to throw.
            if (hand.HandsAreEmpty())
                hand.DealHands(snapshot.turn);
            moments.push_back(snapshot.Write(1));
            if (hand.hands[snapshot.turn].empty())
                throw std::runtime_error("Nobody can throw in " + moments.back());
            const Card card = mutator.OneOf(hand.hands[snapshot.turn]);
            const auto captures = hand.CapturesOf(card).combinations;
            // A capture is passed whenever the card allows one; nothing is passed only when there
            // is no combination to choose from.
            hand.Play(snapshot.turn, card, captures.empty() ? std::nullopt : std::optional(mutator.OneOf(captures)));
        }
        // Cards still on the table have to be handed out before the count, or the two piles would
        // not add up to the whole deck.
        hand.TakeLastCards();
        EXPECT_EQ(hand.Taken(Side::Player).Count() + hand.Taken(Side::Foe).Count(), kDeckSize);
        return moments;
    };
    Snapshot start{.seed = 7, .hand = {.deck = Shuffled()}};
    // The hands are dealt here, so the first round of playOut finds them filled and does not deal
    // again.
    start.hand.DealHands(Side::Player);
    start.hand.DealTable();
    Fuzz(1000, Form::Json, playOut(start), [&](const std::string& text) {
        const auto snapshot = Snapshot::Read(text, 2);
        return snapshot && !playOut(*snapshot).empty();
    });
}

} // namespace
