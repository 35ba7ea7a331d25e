#include "server/online/Referee.h"

#include "cardrules/scopa/CardText.h"
#include "cardrules/scopa/Scoring.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace server {
namespace {

// How the app names a throw among its turn records, and where it puts the card, the capture chosen and the captures
// that the card had.
constexpr std::string_view kThrowCommand = "MM5";
constexpr const char* kThrownCard = "param3";
constexpr const char* kChosenCapture = "param1";
constexpr const char* kCaptures = "param4";
/// An online Scopa match is won by the first point, so its first hand decides it unless it is tied.
constexpr int kOnlineScopaTarget = static_cast<int>(scopa::TypePoints::SHORT);

std::string TextIn(const Json& record, const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : "";
}

/// "d7|c10|..." as the owner sends it, in drawing order; nothing unless it holds each card once.
std::optional<Cards> ReadDeck(const std::string& text) {
    Cards deck;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('|', start), text.size());
        const std::optional<Card> card = Card::FromCompactName(std::string_view(text).substr(start, end - start));
        if (!card)
            return std::nullopt;
        deck.push_back(*card);
        start = end + 1;
    }
    Cards sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    return sorted == OrderedDeck() ? std::optional(deck) : std::nullopt;
}

/// Whether the throw was allowed, in which case it has been played.
bool Play(briscola::MatchState& match, Side side, Card card, const Json&) {
    if (!match.CanThrow(side, card))
        return false;
    match.Throw(card);
    return true;
}

/// The capture is the chosen one of those listed, and the rules judge it alone: the rest of the list is not checked.
/// An empty list takes nothing.
bool Play(scopa::HandState& hand, Side side, Card card, const Json& turn) {
    const auto listed = scopa::StringToCombinations(TextIn(turn, kCaptures));
    const auto choice = turn.find(kChosenCapture);
    if (!listed)
        return false;
    std::optional<Cards> capture;
    if (!listed->empty()) {
        if (choice == turn.end() || !choice->is_number_integer() || *choice < 0 || *choice >= std::ssize(*listed))
            return false;
        capture = (*listed)[choice->get<std::size_t>()];
    }
    if (!hand.IsLegal(side, card, capture))
        return false;
    hand.Play(side, card, capture);
    if (hand.HandsAreEmpty() && !hand.IsOver())
        hand.DealHands(Side::Player);
    return true;
}

bool IsOver(const briscola::MatchState& match) {
    return match.IsOver();
}

RefereedScore ScoreOf(const briscola::MatchState& match) {
    return {match.Points(Side::Player), match.Points(Side::Foe)};
}

/// The match totals after the first hand, or nothing while it is not over or when it ended in a tie.
std::optional<RefereedScore> ScoreOf(scopa::HandState hand) {
    if (!hand.IsOver())
        return std::nullopt;
    hand.TakeLastCards();
    const ScoreData score = scopa::CheckScore(hand, {});
    const auto result = scopa::MatchResult({score.puntiTotPlayer, score.puntiTotFoe}, kOnlineScopaTarget);
    if (!result || *result == GameResult::Tie)
        return std::nullopt;
    return RefereedScore{score.puntiTotPlayer, score.puntiTotFoe};
}

} // namespace

bool HoldsWholeDeck(const Json& openingState) {
    return ReadDeck(TextIn(openingState, "deck")).has_value();
}

bool IsThrow(const Json& turn) {
    return TextIn(turn, "command") == kThrowCommand;
}

void Referee::Begin(const std::string& matchId, Edition edition, const std::string& ownerId, const std::string& guestId,
                    const Json& openingState, Time now) {
    Game& game = games_[matchId];
    game = {.ownerId = ownerId,
            .guestId = guestId,
            .begun = now,
            .throwsInAGame = edition == Edition::Briscola ? kDeckSize : scopa::kThrowsPerHand};
    const std::optional<Cards> deck = ReadDeck(TextIn(openingState, "deck"));
    if (!deck)
        return;
    // The owner is served first on both devices. In Briscola the guest leads; in Scopa the owner leads the first hand,
    // after the table has been dealt.
    if (edition == Edition::Briscola) {
        game.state = briscola::MatchState::Deal(*deck, Side::Player, Side::Foe);
        return;
    }
    ScopaHand scopa{.hand = {.rules = scopa::TypeGame::Classica, .deck = *deck}, .turn = Side::Player};
    scopa.hand.DealHands(Side::Player);
    scopa.hand.DealTable();
    game.state = std::move(scopa);
}

void Referee::Relay(const std::string& matchId, bool byOwner, const Json& turn, Time now) {
    const auto found = games_.find(matchId);
    if (found == games_.end() || !IsThrow(turn))
        return;
    ++found->second.throws;
    found->second.latestThrow = now;
    if (!found->second.state)
        return;
    const Side side = byOwner ? Side::Player : Side::Foe;
    const std::optional<Card> card = Card::FromName(TextIn(turn, kThrownCard));
    const bool followed = std::visit(
        [&](auto& state) {
            using State = std::decay_t<decltype(state)>;
            if constexpr (std::is_same_v<State, ScopaHand>) {
                if (state.hand.IsOver())
                    return true;
                if (!card || side != state.turn || !Play(state.hand, side, *card, turn))
                    return false;
                state.turn = Other(side);
                return true;
            } else {
                return IsOver(state) || (card && Play(state, side, *card, turn));
            }
        },
        *found->second.state);
    if (followed)
        return;
    if (!found->second.interrupted)
        found->second.brokenBy = side;
    found->second.state.reset();
}

std::optional<RefereedScore> Referee::Score(const std::string& matchId) const {
    const auto found = games_.find(matchId);
    if (found == games_.end() || !found->second.state)
        return std::nullopt;
    return std::visit(
        [](const auto& state) -> std::optional<RefereedScore> {
            using State = std::decay_t<decltype(state)>;
            if constexpr (std::is_same_v<State, ScopaHand>)
                return ScoreOf(state.hand);
            else
                return IsOver(state) ? std::optional(ScoreOf(state)) : std::nullopt;
        },
        *found->second.state);
}

std::optional<Time> Referee::LatestThrowInPlay(const std::string& matchId) const {
    const auto found = games_.find(matchId);
    if (found == games_.end() || !found->second.state)
        return std::nullopt;
    const bool isOver = std::visit(
        [](const auto& state) {
            using State = std::decay_t<decltype(state)>;
            if constexpr (std::is_same_v<State, ScopaHand>)
                return state.hand.IsOver();
            else
                return IsOver(state);
        },
        *found->second.state);
    return isOver ? std::nullopt : std::optional(found->second.latestThrow);
}

std::optional<Side> Referee::Awaited(const std::string& matchId) const {
    // After a player was away, the computer may have thrown for them unrelayed: whose turn it is is not known.
    if (!LatestThrowInPlay(matchId) || games_.at(matchId).interrupted)
        return std::nullopt;
    return std::visit([](const auto& state) { return state.turn; }, *games_.at(matchId).state);
}

void Referee::StopFollowing(const std::string& matchId) {
    if (const auto found = games_.find(matchId); found != games_.end())
        found->second.state.reset();
}

void Referee::Interrupt(const std::string& playerId) {
    for (auto& [matchId, game] : games_)
        if (game.state && (game.ownerId == playerId || game.guestId == playerId))
            game.interrupted = true;
}

std::optional<bool> Referee::BrokenByOwner(const std::string& matchId) const {
    const auto found = games_.find(matchId);
    if (found == games_.end() || !found->second.brokenBy)
        return std::nullopt;
    return *found->second.brokenBy == Side::Player;
}

int Referee::GamesRelayed(const std::string& matchId) const {
    const auto found = games_.find(matchId);
    return found == games_.end() ? 0 : found->second.throws / found->second.throwsInAGame;
}

void Referee::Forget(Time before) {
    std::erase_if(games_, [before](const auto& entry) { return entry.second.begun < before; });
}

} // namespace server
