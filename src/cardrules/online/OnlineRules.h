#pragma once

#include "cardrules/cards/Card.h"
#include "cardrules/match/Side.h"
#include "cardrules/score/TypeGame.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>

/// What both devices of an online match and the server's referee must agree on: how a seed deals, which seed deals
/// the next game, who is served first and who leads, which rules Scopa is played by, and how a throw is written among
/// the turns of the match. Changing any of it breaks the match between two versions of the app.
namespace online {

/// The two members of a match, whichever device looks at it.
enum class Seat { Owner, Guest };

/// The side that a seat is, as the device of the owner (or else of the guest) sees the table.
constexpr Side SideOf(Seat seat, bool isOwner) {
    return (seat == Seat::Owner) == isOwner ? Side::Player : Side::Foe;
}

/// The owner is served first in both games.
inline constexpr Seat kServedFirst = Seat::Owner;
/// In Briscola the guest leads every game.
inline constexpr Seat kBriscolaLeader = Seat::Guest;
/// In Scopa the owner leads the first hand, after the table has been dealt, and the lead then alternates.
inline constexpr Seat kScopaFirstLeader = Seat::Owner;
/// Online Scopa is Classica, played to one point: the first hand decides the match unless it is tied.
inline constexpr scopa::TypeGame kScopaRules = scopa::TypeGame::Classica;
inline constexpr int kScopaTarget = static_cast<int>(scopa::TypePoints::SHORT);

/// The deck that `seed` deals, in drawing order: a seeded draw from a seeded shuffle, drawn again while it would put
/// three kings on Scopa's opening table or give the two hands a value in common too often.
Cards Deal(std::int32_t seed);
/// The seed that deals the game after the one that `seed` dealt, so that neither device need send it.
std::int32_t NextSeed(std::int32_t seed);

/// A card thrown, as it travels as a turn of the match.
struct Throw {
    Card card;
    int choice = 0;       ///< Which of the listed captures the card makes.
    int thrower = 0;      ///< 1 for the owner's device, 2 for the guest's.
    std::string captures; ///< The captures that the thrower's device listed for the card, in Scopa.

    bool operator==(const Throw&) const = default;
};

/// The record's fields, which the sender may add to: `{"command": "MM5", "param1".."param4"}`.
nlohmann::ordered_json Write(const Throw& thrown);
/// Whether the record claims to be a throw, well formed or not.
bool IsThrow(const nlohmann::ordered_json& record);
/// Nothing unless it is a throw whose fields all have their types and whose card is a card.
std::optional<Throw> ReadThrow(const nlohmann::ordered_json& record);

/// Who plays a seat changes: the other member's computer takes it, for a member whose channel has closed or who kept
/// the table waiting, or it goes back to its member. The server decides each change, counts it among the turns of the
/// match and passes it on, so that both devices see it in the same order as the throws.
struct SeatChange {
    Seat seat;
    bool taken = false; ///< Taken by the other's computer, or else handed back to its member.
    /// The hand of the table that the member has taken up, when they take their seat back themselves: the server hands
    /// it back only to a member whose table holds no card that the seat has already thrown.
    std::optional<Cards> hand = std::nullopt;
    /// Taken until the game in play ends, from a member who kept the table waiting once too often in it: nobody hands
    /// it back before then. Only the server says so.
    bool untilGameEnds = false;

    bool operator==(const SeatChange&) const = default;
};
nlohmann::ordered_json Write(const SeatChange& change);
/// Whether the record claims to be a change of seat, well formed or not.
bool IsSeatChange(const nlohmann::ordered_json& record);
/// Nothing unless it is a change of seat whose fields have their types.
std::optional<SeatChange> ReadSeatChange(const nlohmann::ordered_json& record);

} // namespace online
