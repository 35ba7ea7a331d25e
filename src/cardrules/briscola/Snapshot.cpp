/*
 * Turns a match into JSON text and back, and refuses text that does not describe a playable
 * position. Writing swaps the two sides, so reading needs no mirroring: the writer's foe lands in
 * the fields that the reader takes as its player. Reading gathers the fields first, then checks
 * the scores against the piles, the cards against a full deck, and the hand sizes against the
 * progress of the match.
 */
#include "cardrules/briscola/Snapshot.h"

#include "cardrules/online/SnapshotFields.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace briscola {
namespace {

constexpr int kPointsInDeck = 2 * kHalfOfThePoints;

Cards DeskOf(const MatchState& match) {
    return match.led ? Cards{*match.led} : Cards{};
}

// The face-up card is not added on its own, because it already lies in the deck, a hand or a pile
// and would count twice.
bool HoldsEveryCardOnce(const MatchState& match) {
    Cards all = DeskOf(match);
    for (const Cards& place : {match.deck, match.hands.player, match.hands.foe, match.piles.player, match.piles.foe})
        all.insert(all.end(), place.begin(), place.end());
    return IsFullDeck(NamesOf(all));
}

bool IsBetweenThrows(const MatchState& match) {
    // A led card counts as thrown, and rounding up gives the side to answer its extra card: with 5
    // cards unthrown, (5 + 1) / 2 = 3 for the side to play and 2 for the leader. A finished match
    // gives 0 and fails the test for held > 0.
    const int cardsEach = (kDeckSize - match.ThrownCards() + 1) / 2;
    const int held = std::min(kHandSize, cardsEach);
    return match.piles.player.size() % 2 == 0 && match.piles.foe.size() % 2 == 0 && held > 0 &&
           std::ssize(match.hands[match.turn]) == held &&
           std::ssize(match.hands[Other(match.turn)]) == held - (match.led ? 1 : 0) &&
           (match.deck.empty() || match.deck.back() == match.faceUp);
}

} // namespace

Snapshot Snapshot::Mirrored() const {
    Snapshot mirrored = *this;
    MatchState& match = mirrored.match;
    std::swap(match.hands.player, match.hands.foe);
    std::swap(match.piles.player, match.piles.foe);
    match.turn = Other(match.turn);
    return mirrored;
}

std::string Snapshot::Write(int writerId) const {
    // The sum of both ids minus the writer's own is the id of the other device.
    const nlohmann::ordered_json json{{"seed", seed},
                                      {"pH", match.turn == Side::Player ? writerId : kOwnerId + kGuestId - writerId},
                                      {"cB", ExtractCardsName({match.faceUp})},
                                      {"cD", ExtractCardsName(match.deck)},
                                      {"cT", ExtractCardsName(DeskOf(match))},
                                      {"cP", ExtractCardsName(match.hands.foe)},
                                      {"cF", ExtractCardsName(match.hands.player)},
                                      {"wP", ExtractCardsName(match.piles.foe)},
                                      {"wF", ExtractCardsName(match.piles.player)},
                                      {"sP", match.Points(Side::Foe)},
                                      {"sF", match.Points(Side::Player)}};
    return json.dump();
}

std::optional<Snapshot> Snapshot::Read(std::string_view text, int readerId) {
    SnapshotFields fields(text);
    const Cards faceUp = fields.CardList("cB");
    const Cards desk = fields.CardList("cT");
    // This must come before front() is called on the face-up list below, which is undefined for an
    // empty list.
    if (faceUp.size() != 1 || desk.size() > 1)
        return std::nullopt;

    const Snapshot snapshot{
        .seed = fields.Number("seed", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
        .match = {.faceUp = faceUp.front(),
                  .deck = fields.CardList("cD"),
                  .hands = {fields.CardList("cP"), fields.CardList("cF")},
                  .led = desk.empty() ? std::nullopt : std::optional(desk.front()),
                  .piles = {fields.CardList("wP"), fields.CardList("wF")},
                  .turn = fields.Number("pH", kOwnerId, kGuestId) == readerId ? Side::Player : Side::Foe}};
    const MatchState& match = snapshot.match;
    fields.Require(fields.Number("sP", 0, kPointsInDeck) == match.Points(Side::Player));
    fields.Require(fields.Number("sF", 0, kPointsInDeck) == match.Points(Side::Foe));
    if (!fields.AreSound() || !HoldsEveryCardOnce(match) || !IsBetweenThrows(match))
        return std::nullopt;
    return snapshot;
}

} // namespace briscola
