/*
 * Carries a running match between two devices as JSON and rebuilds it on the other side. Write
 * swaps the sides while it fills the fields, so the receiver reads its own cards under the
 * player's keys, as Mirrored would show them. Read takes the fields through one SnapshotFields,
 * which gathers failures, and then checks that the parts agree with each other. The variant in
 * `rules` is not part of the text, so a hand that is read has the default one.
 */
#include "cardrules/scopa/Snapshot.h"

#include "cardrules/online/SnapshotFields.h"
#include "cardrules/scopa/CardText.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <utility>

namespace scopa {
namespace {

using Json = nlohmann::ordered_json;

// The order is part of the text format: both devices must use the same one, or flags would name
// other cards.
constexpr std::array kFlagSuits{Suit::Bastoni, Suit::Denari, Suit::Spade, Suit::Coppe};
/// Far above any real total or count of hands, and far below where adding to it could overflow.
constexpr int kLargestCounter = 10'000;

/// The card that flag `index` of one side's forty stands for.
Card FlaggedCard(int index) {
    // Index 16 gives 16 / 10 = 1, Denari, and 16 % 10 + 1 = 7, so it stands for the seven of
    // denari.
    return {kFlagSuits.at(index / kCardsPerSuit), index % kCardsPerSuit + 1};
}

std::string TakenFlags(const TakenCards& taken) {
    std::vector<bool> flags;
    for (int index = 0; index < kDeckSize; ++index)
        flags.push_back(taken.Has(FlaggedCard(index)));
    return BoolListToString(flags);
}

void ReadPiles(SnapshotFields& fields, HandState& hand) {
    const std::vector<bool> flags = StringToBoolList(fields.Text("cTk"));
    // Forty flags for the reader come first, then forty for its foe. The return below keeps the
    // loop from indexing past a shorter list.
    fields.Require(flags.size() == 2 * size_t{kDeckSize});
    if (!fields.AreSound())
        return;
    for (int index = 0; index < kDeckSize; ++index) {
        hand.SetTaken(Side::Player, FlaggedCard(index), flags[index]);
        hand.SetTaken(Side::Foe, FlaggedCard(index), flags[kDeckSize + index]);
    }
    fields.Require(fields.Number("tP", 0, kDeckSize) == hand.Taken(Side::Player).Count());
    fields.Require(fields.Number("tF", 0, kDeckSize) == hand.Taken(Side::Foe).Count());
}

HandState ReadHand(SnapshotFields& fields) {
    HandState hand;
    hand.hands = {fields.CardList("cP"), fields.CardList("cF")};
    hand.table = fields.CardList("cT");
    hand.deck = fields.CardList("cD");
    // Must come before the scope are read, since the size of a pile limits them: nine cards allow
    // at most four.
    ReadPiles(fields, hand);
    // Every scopa puts at least two cards on the pile.
    hand.numScope = {fields.Number("nP", 0, hand.Taken(Side::Player).Count() / 2),
                     fields.Number("nF", 0, hand.Taken(Side::Foe).Count() / 2)};
    fields.Require(fields.At("pP") == Json::array({hand.numScope.player, hand.numScope.foe}));
    // Stops at 35, as a hand with all 36 throws made has nothing left to play. NumHand on the next
    // line depends on this value.
    hand.throwedCards = fields.Number("tC", 0, kThrowsPerHand - 1);
    fields.Require(fields.Number("nH", 0, kThrowsPerDeal) == hand.NumHand());
    return hand;
}

// Puts the six places together, so a card that is missing, or that lies in two places, makes the
// text invalid.
bool HoldsEveryCardOnce(const HandState& hand) {
    Cards all;
    for (const Cards& place :
         {hand.deck, hand.table, hand.hands.player, hand.hands.foe, hand.Pile(Side::Player), hand.Pile(Side::Foe)})
        all.insert(all.end(), place.begin(), place.end());
    return IsFullDeck(NamesOf(all));
}

// The side to throw holds as many cards as the other, or one more after an odd number of throws.
// After 9 throws, two deals are done: 36 - 12 = 24 cards in the deck, 2 in the hand of `turn` and
// 1 in the other. After 6 throws the next hands must already be dealt.
bool MatchesThrowCount(const HandState& hand, Side turn) {
    const int dealsDone = hand.throwedCards / kThrowsPerDeal + 1;
    return std::ssize(hand.deck) == kThrowsPerHand - dealsDone * kThrowsPerDeal &&
           std::ssize(hand.hands[turn]) == kCardsInHand - hand.NumHand() / 2 &&
           std::ssize(hand.hands[Other(turn)]) == kCardsInHand - (hand.NumHand() + 1) / 2;
}

} // namespace

// The seed, `consecutiveGame`, the table, the deck and the round number stay as they are, because
// they mean the same on both devices.
Snapshot Snapshot::Mirrored() const {
    Snapshot mirrored = *this;
    mirrored.turn = Other(turn);
    std::swap(mirrored.totals.player, mirrored.totals.foe);
    HandState& hand = mirrored.hand;
    std::swap(hand.hands.player, hand.hands.foe);
    std::swap(hand.takenCardsPlayers.player, hand.takenCardsPlayers.foe);
    std::swap(hand.numScope.player, hand.numScope.foe);
    hand.lastHandWinner = Other(hand.lastHandWinner);
    return mirrored;
}

std::string Snapshot::Write(int writerId) const {
    // The two ids add up to a fixed sum, so taking away the writer's leaves the other's.
    // `writerId` must be one of the two.
    const auto idOf = [&](Side side) { return side == Side::Player ? writerId : kOwnerId + kGuestId - writerId; };
    const Json json{{"seed", seed},
                    {"pH", idOf(turn)},
                    {"cG", consecutiveGame},
                    {"nH", hand.NumHand()},
                    {"tP", hand.Taken(Side::Foe).Count()},
                    {"nP", hand.numScope.foe},
                    {"cP", ExtractCardsName(hand.hands.foe)},
                    {"tF", hand.Taken(Side::Player).Count()},
                    {"nF", hand.numScope.player},
                    {"cF", ExtractCardsName(hand.hands.player)},
                    {"cT", ExtractCardsName(hand.table)},
                    {"cD", ExtractCardsName(hand.deck)},
                    {"cTk", TakenFlags(hand.Taken(Side::Foe)) + TakenFlags(hand.Taken(Side::Player))},
                    {"pP", Json::array({hand.numScope.foe, hand.numScope.player})},
                    {"tC", hand.throwedCards},
                    {"lW", idOf(hand.lastHandWinner)},
                    {"sP", totals.foe},
                    {"sF", totals.player},
                    {"nR", numRoundPlayed}};
    return json.dump();
}

std::optional<Snapshot> Snapshot::Read(std::string_view text, int readerId) {
    const auto sideOf = [&](int id) { return id == readerId ? Side::Player : Side::Foe; };
    SnapshotFields fields(text);

    Snapshot snapshot;
    snapshot.seed = fields.Number("seed", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    snapshot.turn = sideOf(fields.Number("pH", kOwnerId, kGuestId));
    snapshot.consecutiveGame = fields.Number("cG", -kLargestCounter, kLargestCounter);
    snapshot.hand = ReadHand(fields);
    // A text without this field falls back to the owner, which is the player on the owner's device
    // and the foe on the guest's.
    snapshot.hand.lastHandWinner = sideOf(fields.OptionalNumber("lW", kOwnerId, kGuestId, kOwnerId));
    snapshot.totals = {fields.OptionalNumber("sP", 0, kLargestCounter, 0),
                       fields.OptionalNumber("sF", 0, kLargestCounter, 0)};
    snapshot.numRoundPlayed = fields.OptionalNumber("nR", 1, kLargestCounter, 1);

    if (!fields.AreSound() || !HoldsEveryCardOnce(snapshot.hand) || !MatchesThrowCount(snapshot.hand, snapshot.turn))
        return std::nullopt;
    return snapshot;
}

} // namespace scopa
