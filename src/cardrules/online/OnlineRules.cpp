/*
 * Derives decks and follow-up seeds from a seed, and translates throws and seat changes to and
 * from JSON records. Deal shuffles the names, then draws from them until the scopa checks accept
 * the deck. Each reader first asks its Is function whether the command matches, then checks the
 * fields and returns nothing at the first one it cannot accept. Writers and readers share the
 * field names above them, so a renamed field changes both directions at once.
 */
#include "cardrules/online/OnlineRules.h"

#include "cardrules/cards/SeededRandom.h"
#include "cardrules/scopa/DeckChecks.h"

#include <nlohmann/json.hpp>

namespace online {
namespace {

constexpr const char* kThrowCommand = "MM5";
constexpr const char* kSeatBackCommand = "SEAT_BACK";
constexpr const char* kSeatTakenCommand = "SEAT_TAKEN";
constexpr const char* kSeat = "seat";
constexpr const char* kHand = "hand";
constexpr const char* kUntilGameEnds = "untilGameEnds";
constexpr const char* kChoice = "param1";
constexpr const char* kThrower = "param2";
constexpr const char* kCard = "param3";
constexpr const char* kCaptures = "param4";

/// From this attempt on, only three kings on the opening table can still turn a draw down.
constexpr int kLastChoosyAttempt = 15;
/// The most deals in which the two hands may share a value.
constexpr int kMostSharedDeals = 2;
constexpr int kLowestNextSeed = 101;
constexpr int kBeyondHighestNextSeed = 16365;

bool IsDull(const CardNames& deck) {
    return scopa::CheckSameCards(scopa::SplitCardsForHands(deck)) > kMostSharedDeals;
}

} // namespace

Cards Deal(std::int32_t seed) {
    const CardNames names = ShuffledDeck(seed);
    // Created once, outside the loop, so that a rejected attempt leaves it further along and the
    // next attempt draws a different order. Creating it inside would repeat the same deck.
    SeededRandom random(seed);
    for (int attempt = 1;; ++attempt) {
        const CardNames deck = SeededDraw(names, random);
        // The limit on attempts lifts only the check for shared values; a table with too many
        // kings is still refused at attempt 15 and later.
        if (!scopa::HasTooManyKingsOnTable(deck) && (!IsDull(deck) || attempt >= kLastChoosyAttempt))
            return CardsNamed(deck);
    }
}

std::int32_t NextSeed(std::int32_t seed) {
    // The upper bound is excluded, so the result lies between 101 and 16364.
    return SeededRandom(seed).Next(kLowestNextSeed, kBeyondHighestNextSeed);
}

nlohmann::ordered_json Write(const Throw& thrown) {
    return {{"command", kThrowCommand},
            {kChoice, thrown.choice},
            {kThrower, thrown.thrower},
            {kCard, thrown.card.Name()},
            {kCaptures, thrown.captures}};
}

bool IsThrow(const nlohmann::ordered_json& record) {
    const auto command = record.find("command");
    // On a record that is no object, find returns end() and the first test ends the check, so the
    // iterator is not read.
    return record.is_object() && command != record.end() && *command == kThrowCommand;
}

std::optional<Throw> ReadThrow(const nlohmann::ordered_json& record) {
    if (!IsThrow(record))
        return std::nullopt;
    const auto choice = record.find(kChoice);
    const auto thrower = record.find(kThrower);
    const auto card = record.find(kCard);
    const auto captures = record.find(kCaptures);
    // The captures may be left out and are then read as an empty string, but when present they
    // must be a string.
    const bool isWhole = choice != record.end() && choice->is_number_integer() && thrower != record.end() &&
                         thrower->is_number_integer() && card != record.end() && card->is_string() &&
                         (captures == record.end() || captures->is_string());
    if (!isWhole)
        return std::nullopt;
    const std::optional<Card> named = Card::FromName(card->get<std::string>());
    // Both numbers are read in 64 bits and checked before they are narrowed, so that 4294967297 is
    // refused as a seat and does not turn into 1.
    const std::int64_t chosen = choice->get<std::int64_t>();
    const std::int64_t seat = thrower->get<std::int64_t>();
    // The choice is held only to 0 through 40 here; whether the card has that many captures is not
    // compared with the captures text.
    if (!named || chosen < 0 || chosen > kDeckSize || (seat != 1 && seat != 2))
        return std::nullopt;
    return Throw{.card = *named,
                 .choice = static_cast<int>(chosen),
                 .thrower = static_cast<int>(seat),
                 .captures = captures == record.end() ? "" : captures->get<std::string>()};
}

nlohmann::ordered_json Write(const SeatChange& change) {
    nlohmann::ordered_json record = {{"command", change.taken ? kSeatTakenCommand : kSeatBackCommand},
                                     {kSeat, change.seat == Seat::Owner ? 1 : 2}};
    // A missing hand and an empty one are different: the first leaves the field out, the second
    // writes an empty array.
    if (change.hand) {
        record[kHand] = nlohmann::ordered_json::array();
        for (const Card card : *change.hand)
            record[kHand].push_back(card.Name());
    }
    // Written only when true, because ReadSeatChange takes a missing field as false.
    if (change.untilGameEnds)
        record[kUntilGameEnds] = true;
    return record;
}

bool IsSeatChange(const nlohmann::ordered_json& record) {
    const auto command = record.find("command");
    return record.is_object() && command != record.end() &&
           (*command == kSeatTakenCommand || *command == kSeatBackCommand);
}

std::optional<SeatChange> ReadSeatChange(const nlohmann::ordered_json& record) {
    if (!IsSeatChange(record))
        return std::nullopt;
    const auto seat = record.find(kSeat);
    if (seat == record.end() || !seat->is_number_integer() || (*seat != 1 && *seat != 2))
        return std::nullopt;
    // IsSeatChange has admitted just two commands, so one that is not the taken command hands the
    // seat back.
    SeatChange change{.seat = *seat == 1 ? Seat::Owner : Seat::Guest,
                      .taken = record.at("command") == kSeatTakenCommand};
    if (const auto until = record.find(kUntilGameEnds); until != record.end()) {
        if (!until->is_boolean())
            return std::nullopt;
        change.untilGameEnds = until->get<bool>();
    }
    if (const auto hand = record.find(kHand); hand != record.end()) {
        if (!hand->is_array())
            return std::nullopt;
        // Creating the list before the loop lets an empty array come back as an empty hand and not
        // as no hand.
        change.hand.emplace();
        for (const auto& name : *hand) {
            // One entry that is not a string or names no card rejects the whole record, so a
            // partial hand is not returned.
            const std::optional<Card> card = name.is_string() ? Card::FromName(name.get<std::string>()) : std::nullopt;
            if (!card)
                return std::nullopt;
            change.hand->push_back(*card);
        }
    }
    return change;
}

} // namespace online
