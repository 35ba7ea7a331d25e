#pragma once

#include "cardrules/briscola/MatchState.h"
#include "cardrules/online/OnlineRules.h"
#include "cardrules/scopa/HandState.h"
#include "server/core/Edition.h"
#include "server/core/Json.h"
#include "server/core/Time.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace server {

using online::Seat;

/// A game of a hosted match as the referee counted it: a Briscola match, or a Scopa match of one hand and its
/// play-offs.
struct RefereedGame {
    PerSide<int> points; ///< The owner's side is the player's.
    std::optional<Seat> winner;
    PerSide<int> scopas;
    Time endedAt = 0;       ///< When the input that ended it was taken.
    bool forfeited = false; ///< Lost by a member who left it or broke the rules.
};

/// All that the referee's view of a match is made of, so that it can be stored and replayed.
struct RefereeInputs {
    /// A card thrown for a seat and counted, or else the end of the match, lost by the seat that broke it or left.
    struct Move {
        Seat seat;
        /// The other member's computer threw it, for a member who was away.
        bool byComputer = false;
        /// Nothing for a forfeit, or for a change of who plays the seat.
        std::optional<online::Throw> thrown;
        Time at = 0;
        /// The same moment in milliseconds, from which the table's pace is measured; 0 where older servers kept none.
        std::int64_t atMs = 0;
        /// The other member's computer took the seat.
        bool taken = false;
        /// Because the member kept the table waiting with their channel open, not because it had closed. Older
        /// servers stored no such flag.
        bool idle = false;
        /// The seat went back to its member.
        bool handedBack = false;
        /// And the table that they had taken up held a card that the seat had already thrown.
        bool tableDiffers = false;
        /// The member's channel closed, as an older server kept it; it changes nothing.
        bool away = false;
    };

    Edition edition = Edition::Briscola;
    std::string ownerId;
    std::string guestId;
    std::int32_t seed = 0; ///< Deals the first game; each later deal follows from it.
    Time begun = 0;
    std::vector<Move> moves;
};

/// A move as it is stored, and back; nothing for a record that is not one.
Json WriteMove(const RefereeInputs::Move& move);
std::optional<RefereeInputs::Move> ReadMove(const Json& record);

/// Follows every game of each hosted match with the rules that the app plays by, from the deal of the seed that the
/// server drew at seating to the last throw. It counts a throw only once it has checked it: a card that the thrower
/// does not hold, a throw out of turn or a malformed one ends the game, lost by the member who sent it, and nothing
/// after a forfeit is followed.
class Referee {
public:
    /// What became of a throw.
    enum class Verdict {
        Counted,
        Repeated, ///< The seat's latest counted card once more, which it may not throw now: nothing new.
        Forfeited,
        Ignored,    ///< The match was forfeited, the seat is the other's computer's, or its throw came too late.
        Unfollowed, ///< A match that it does not know, as after a restart that lost its inputs.
        /// A throw of the other member's computer that is not the shared computer's choice: nobody's fault.
        NotTheComputers,
        /// A throw of the other member's computer sooner than the table's pace after the throw counted before it.
        TooSoon,
    };

    /// `paceMs` is the least time from a counted throw to a throw of a member's computer that counts after it.
    explicit Referee(std::int64_t paceMs = 0) : paceMs_(paceMs) {}

    void Begin(const std::string& matchId, Edition edition, const std::string& ownerId, const std::string& guestId,
               std::int32_t seed, Time now);
    /// Follows the match again from stored inputs, as it was when they were taken: the one way to restore it.
    void Rebuild(const std::string& matchId, RefereeInputs inputs);
    /// What to store to rebuild the match; null for a match that it does not follow.
    const RefereeInputs* Inputs(const std::string& matchId) const;

    /// A throw sent by the member of `sender` for `seat`: their own, or the other's while the sender's computer holds
    /// that seat. A throw for a seat that the sender does not hold is not counted, and costs nobody anything; nor is a
    /// throw of the sender's computer that is not the shared computer's choice for the table, or that comes sooner
    /// than the table's pace after the throw counted before it. `nowMs` is `now` to the millisecond, when known.
    Verdict Throw(const std::string& matchId, Seat sender, Seat seat, const Json& turn, Time now,
                  std::optional<std::int64_t> nowMs = std::nullopt);
    /// When a throw of a member's computer may count next, in milliseconds.
    std::optional<std::int64_t> ComputersPaceUntil(const std::string& matchId) const;
    /// The matches whose game in play awaits the throw of a seat that a member's computer holds.
    std::vector<std::string> AwaitingTheComputer() const;
    /// Throws the shared computer's choice for the awaited seat that a member's computer holds, once the table's pace
    /// allows it, as that member's app would have: for when their app throws nothing. Gives the throw that it counted.
    std::optional<online::Throw> ThrowForTheComputer(const std::string& matchId, Time now, std::int64_t nowMs);

    // Who plays a seat. It is its member's, until the other member's computer takes it, which the server allows only
    // while the member's channel is closed, or once they have kept the table waiting for long; from then on only the
    // computer's throws count for it, and the member's own are refused. It goes back to the member when the other's
    // app gives it back or when the member, with their channel open again, takes it back themselves; from then on only
    // the member's throws count. A seat taken a second time in one game from a member who kept the table waiting stays
    // the computer's until that game ends. Each change is an input, so that it outlasts a restart, and both apps are
    // told of it in the order of the turns.

    /// The other member's computer takes the seat, of the first game or of a further one in which both members have
    /// thrown, from a member who kept the table waiting (`idle`) or whose channel closed. Gives whether it holds the
    /// seat now.
    bool Take(const std::string& matchId, Seat seat, Time now, bool idle = false);
    /// What became of a seat handed back.
    enum class HandOver {
        Unchanged,
        HandedBack,
        /// The member's table holds a card that the seat has already thrown, as when the other's app threw for them
        /// after it sent them its table: nobody's throws count for the seat until they take it back with a table that
        /// holds none.
        TableDiffers,
        /// The computer keeps the seat until the game in play ends.
        KeptUntilGameEnds,
    };
    /// The seat goes back to its member, given back by the other's app, or taken back by the member with the hand of
    /// the table that they took up.
    HandOver HandBack(const std::string& matchId, Seat seat, const std::optional<Cards>& table, Time now);
    /// The member of that seat leaves: the game in play ends, lost by them, if it is the first or both have thrown in
    /// it.
    void Forfeit(const std::string& matchId, Seat seat, Time now);

    /// The game of that number (from 0) once it has ended.
    std::optional<RefereedGame> Game(const std::string& matchId, std::size_t index) const;
    /// The number (from 0) of the game in play: the first, or a further one in which both members have thrown. Nothing
    /// while none is, as between two games or once the match was forfeited.
    std::optional<std::size_t> GameInPlay(const std::string& matchId) const;
    /// Whose throw the game in play awaits.
    std::optional<Seat> Awaited(const std::string& matchId) const;
    /// Since when the game in play (the first, or a later one in which both have thrown) has awaited its throw: its
    /// latest input, a counted throw or a change of seat, or the match's beginning. Nothing while no game is in play.
    std::optional<Time> AwaitedSince(const std::string& matchId) const;
    /// The table of the game in play as the member of that seat takes it up, in the text of the apps' own snapshots:
    /// from their side, with the seed of its deal, and in Scopa the hands played and the totals before this one.
    /// Nothing for a match that it does not follow.
    std::optional<std::string> Table(const std::string& matchId, Seat seat) const;
    /// When the seat went back to its member, if no card of the game in play was thrown since, nor the seat taken.
    std::optional<Time> HandedBackSinceThrow(const std::string& matchId, Seat seat) const;
    /// Whether the other member's computer holds that seat.
    bool IsComputersSeat(const std::string& matchId, Seat seat) const;
    /// Whether it holds it until the game in play ends, taken a second time in that game from a member who kept the
    /// table waiting.
    bool IsKeptUntilGameEnds(const std::string& matchId, Seat seat) const;
    /// The matches with a game in play, which await a throw.
    std::vector<std::string> MatchesInPlay() const;
    /// Whether it counts the throws of the match still: it knows the match, and nobody has forfeited it.
    bool IsFollowing(const std::string& matchId) const;
    /// Forgets the matches that began before then.
    void Forget(Time before);

    // What a transaction that failed had the referee take, it takes back: each change from `Settle` on keeps the
    // match as it was before the first, and every method that changes a match remembers it first.

    /// The changes so far are durable.
    void Settle();
    /// Every match changed since `Settle` is followed again as it was then, and one begun since is forgotten.
    void TakeBack();

private:
    /// A Scopa match: the hand in play, whose turn it is, and the totals of the hands before it.
    struct ScopaGame {
        scopa::HandState hand;
        Side turn = Side::Player;
        int handsPlayed = 0;
        PerSide<int> totals;
        PerSide<int> scopas;
    };
    struct Followed {
        RefereeInputs inputs;
        std::int32_t dealSeed = 0;
        std::variant<briscola::MatchState, ScopaGame> game;
        std::vector<RefereedGame> ended;
        PerSide<bool> computerHolds;
        PerSide<bool> tableDiffers;
        /// The seats taken in the game in play from a member who kept the table waiting.
        PerSide<int> idleTakes;
        /// When each seat went back to its member, if no card of the game in play was thrown since.
        PerSide<std::optional<Time>> backSinceThrow;
        PerSide<std::optional<Card>> latestCard;
        int throwsInGame = 0;
        bool forfeited = false;
        Time applying = 0; ///< When the input being applied was taken.
        std::int64_t applyingMs = 0;
        std::int64_t latestThrowMs = 0; ///< When the latest counted throw was taken.
    };

    static bool InPlay(const Followed& match);
    static void Deal(Followed& match, bool newGame);
    static bool IsKept(const Followed& match, Side side);
    static Verdict Apply(Followed& match, const RefereeInputs::Move& move);
    static void EndByForfeit(Followed& match, Seat loser);
    static bool Play(Followed& match, Side side, const online::Throw& thrown);
    static void EndGame(Followed& match, RefereedGame game);
    /// The throw that the shared computer makes for the seat to play.
    static online::Throw ComputersChoice(const Followed& match);
    /// Whether a throw of a member's computer may be counted now; `Counted` when it is for the applying to decide.
    Verdict CheckComputersThrow(const Followed& match, const online::Throw& thrown, std::int64_t nowMs) const;

    void Remember(const std::string& matchId);

    std::int64_t paceMs_;
    std::map<std::string, Followed> matches_;
    /// Each match changed since `Settle`, as it was before; nothing for one begun since.
    std::map<std::string, std::optional<RefereeInputs>> before_;
};

} // namespace server
