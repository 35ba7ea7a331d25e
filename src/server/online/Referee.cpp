#include "server/online/Referee.h"

#include "cardrules/briscola/Snapshot.h"
#include "cardrules/briscola/computer/Computer.h"
#include "cardrules/scopa/CardText.h"
#include "cardrules/scopa/Scoring.h"
#include "cardrules/scopa/Snapshot.h"
#include "cardrules/scopa/computer/Computer.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace server {
namespace {

/// The server sees the table from the owner's seat.
constexpr Side SideOf(Seat seat) {
    return online::SideOf(seat, true);
}

constexpr Seat SeatOf(Side side) {
    return side == Side::Player ? Seat::Owner : Seat::Guest;
}

constexpr Seat Other(Seat seat) {
    return seat == Seat::Owner ? Seat::Guest : Seat::Owner;
}

/// The takes from a member who kept the table waiting after which the computer keeps their seat for the game.
constexpr int kIdleTakesUntilGameEnds = 2;

constexpr int NetworkId(Seat seat) {
    return seat == Seat::Owner ? 1 : 2;
}

/// The capture is the chosen one of those that the thrower's device listed, and the rules must allow it for the card;
/// an empty list takes nothing, which the rules allow only for a card that has no capture.
std::optional<std::optional<Cards>> CaptureOf(const online::Throw& thrown) {
    const auto listed = scopa::StringToCombinations(thrown.captures);
    if (!listed)
        return std::nullopt;
    if (listed->empty())
        return std::optional<Cards>();
    if (thrown.choice >= std::ssize(*listed))
        return std::nullopt;
    return std::optional((*listed)[static_cast<std::size_t>(thrown.choice)]);
}

Side Turn(const briscola::MatchState& match) {
    return match.turn;
}

Side Turn(const auto& scopa) {
    return scopa.turn;
}

bool Holds(const briscola::MatchState& match, Side side, Card card) {
    return std::ranges::find(match.hands[side], card) != match.hands[side].end();
}

bool Holds(const auto& scopa, Side side, Card card) {
    return std::ranges::find(scopa.hand.hands[side], card) != scopa.hand.hands[side].end();
}

constexpr std::int64_t kMillisecondsPerSecond = 1000;

std::int64_t MillisecondsOf(const RefereeInputs::Move& move) {
    return move.atMs != 0 ? move.atMs : move.at * kMillisecondsPerSecond;
}

/// A card that takes nothing, as one list or none.
bool SameCapture(const std::optional<Cards>& left, const std::optional<Cards>& right) {
    return scopa::SameCards(left.value_or(Cards{}), right.value_or(Cards{}));
}

} // namespace

Json WriteMove(const RefereeInputs::Move& move) {
    Json record = {{"seat", NetworkId(move.seat)}, {"at", move.at}};
    if (move.byComputer)
        record["computer"] = true;
    if (move.thrown)
        record["throw"] = online::Write(*move.thrown);
    if (move.taken)
        record["taken"] = true;
    if (move.idle)
        record["idle"] = true;
    if (move.handedBack)
        record["handedBack"] = true;
    if (move.tableDiffers)
        record["tableDiffers"] = true;
    if (move.away)
        record["away"] = true;
    if (move.atMs != 0)
        record["atMs"] = move.atMs;
    return record;
}

std::optional<RefereeInputs::Move> ReadMove(const Json& record) {
    if (!record.is_object())
        return std::nullopt;
    const Json seat = record.value("seat", Json());
    const Json at = record.value("at", Json());
    if (!seat.is_number_integer() || (seat != 1 && seat != 2) || !at.is_number_integer())
        return std::nullopt;
    RefereeInputs::Move move{.seat = seat == 1 ? Seat::Owner : Seat::Guest, .at = at.get<Time>()};
    const auto flag = [&](const char* name) {
        const Json value = record.value(name, Json(false));
        return value.is_boolean() && value.get<bool>();
    };
    move.byComputer = flag("computer");
    move.taken = flag("taken");
    move.idle = flag("idle");
    move.handedBack = flag("handedBack");
    move.tableDiffers = flag("tableDiffers");
    move.away = flag("away");
    if (const Json atMs = record.value("atMs", Json()); atMs.is_number_integer())
        move.atMs = atMs.get<std::int64_t>();
    if (const auto thrown = record.find("throw"); thrown != record.end()) {
        move.thrown = online::ReadThrow(*thrown);
        if (!move.thrown)
            return std::nullopt;
    }
    return move;
}

void Referee::Begin(const std::string& matchId, Edition edition, const std::string& ownerId, const std::string& guestId,
                    std::int32_t seed, Time now) {
    Rebuild(matchId, {.edition = edition, .ownerId = ownerId, .guestId = guestId, .seed = seed, .begun = now});
}

void Referee::Rebuild(const std::string& matchId, RefereeInputs inputs) {
    Remember(matchId);
    Followed& match = matches_[matchId];
    std::vector<RefereeInputs::Move> moves = std::exchange(inputs.moves, {});
    match = {.inputs = std::move(inputs)};
    match.dealSeed = match.inputs.seed;
    Deal(match, true);
    for (RefereeInputs::Move& move : moves)
        if (Apply(match, move) == Verdict::Counted || !move.thrown)
            match.inputs.moves.push_back(std::move(move));
}

const RefereeInputs* Referee::Inputs(const std::string& matchId) const {
    const auto found = matches_.find(matchId);
    return found == matches_.end() ? nullptr : &found->second.inputs;
}

void Referee::Deal(Followed& match, bool newGame) {
    if (newGame)
        match.throwsInGame = 0;
    match.latestCard = {};
    const Cards deck = online::Deal(match.dealSeed);
    if (match.inputs.edition == Edition::Briscola) {
        match.game = briscola::MatchState::Deal(deck, SideOf(online::kServedFirst), SideOf(online::kBriscolaLeader));
        return;
    }
    ScopaGame next = newGame ? ScopaGame{} : std::get<ScopaGame>(match.game);
    if (!newGame)
        ++next.handsPlayed;
    // The lead alternates from hand to hand of one match.
    const Side firstLeader = SideOf(online::kScopaFirstLeader);
    next.turn = next.handsPlayed % 2 == 0 ? firstLeader : Other(firstLeader);
    next.hand = {.rules = online::kScopaRules, .deck = deck};
    next.hand.DealHands(SideOf(online::kServedFirst));
    next.hand.DealTable();
    match.game = std::move(next);
}

Referee::Verdict Referee::Throw(const std::string& matchId, Seat sender, Seat seat, const Json& turn, Time now,
                                std::optional<std::int64_t> nowMs) {
    Remember(matchId);
    const auto found = matches_.find(matchId);
    if (found == matches_.end())
        return Verdict::Unfollowed;
    if (found->second.forfeited)
        return Verdict::Ignored;
    Followed& match = found->second;
    const std::int64_t atMs = nowMs.value_or(now * kMillisecondsPerSecond);
    RefereeInputs::Move move{
        .seat = seat, .byComputer = sender != seat, .thrown = online::ReadThrow(turn), .at = now, .atMs = atMs};
    // Only whoever holds the seat throws for it: a throw from the other is not counted, and is nobody's fault.
    if (move.byComputer != match.computerHolds[SideOf(seat)] || match.tableDiffers[SideOf(seat)])
        return Verdict::Ignored;
    if (move.thrown && move.thrown->thrower != NetworkId(seat))
        move.thrown.reset();
    if (!move.thrown) {
        move = {.seat = sender, .at = now, .atMs = atMs};
    } else if (move.byComputer) {
        // The computer's throws are the shared computer's, at the table's pace, whatever the other's app would choose.
        if (const Verdict check = CheckComputersThrow(match, *move.thrown, atMs); check != Verdict::Counted)
            return check;
    }
    const Verdict verdict = Apply(match, move);
    if (verdict == Verdict::Counted)
        match.inputs.moves.push_back(std::move(move));
    else if (verdict == Verdict::Forfeited)
        match.inputs.moves.push_back({.seat = sender, .at = now});
    return verdict;
}

/// The first game is in play from the match's creation, which both members asked for; a further game only once each
/// member has thrown a card of it, so that one begun alone, as after the other went home, is nobody's to lose and no
/// seat of it is the computer's.
bool Referee::InPlay(const Followed& match) {
    return match.ended.empty() || match.throwsInGame >= 2;
}

void Referee::Forfeit(const std::string& matchId, Seat seat, Time now) {
    Remember(matchId);
    const auto found = matches_.find(matchId);
    if (found == matches_.end() || found->second.forfeited)
        return;
    Followed& match = found->second;
    if (!InPlay(match))
        return;
    const RefereeInputs::Move move{.seat = seat, .at = now};
    match.inputs.moves.push_back(move);
    Apply(match, move);
}

bool Referee::Take(const std::string& matchId, Seat seat, Time now, bool idle) {
    Remember(matchId);
    const auto found = matches_.find(matchId);
    if (found == matches_.end() || found->second.forfeited || !InPlay(found->second))
        return false;
    Followed& match = found->second;
    if (match.computerHolds[SideOf(seat)])
        return true;
    const RefereeInputs::Move move{.seat = seat, .at = now, .taken = true, .idle = idle};
    match.inputs.moves.push_back(move);
    Apply(match, move);
    return true;
}

Referee::HandOver Referee::HandBack(const std::string& matchId, Seat seat, const std::optional<Cards>& table,
                                    Time now) {
    Remember(matchId);
    const auto found = matches_.find(matchId);
    if (found == matches_.end() || found->second.forfeited)
        return HandOver::Unchanged;
    Followed& match = found->second;
    const Side side = SideOf(seat);
    if (IsKept(match, side))
        return HandOver::KeptUntilGameEnds;
    const Cards& holds = std::visit(
        [side](const auto& game) -> const Cards& {
            if constexpr (std::is_same_v<std::decay_t<decltype(game)>, ScopaGame>)
                return game.hand.hands[side];
            else
                return game.hands[side];
        },
        match.game);
    // A card dealt since the table was taken is not there yet; one thrown since is a card too many.
    const bool differs =
        table && std::ranges::any_of(*table, [&](Card card) { return std::ranges::find(holds, card) == holds.end(); });
    // Only the member's own table, once it holds the seat's hand, settles a seat whose table differed.
    const bool settles = match.tableDiffers[side] && table && !differs;
    if (!match.computerHolds[side] && !settles)
        return differs ? HandOver::TableDiffers : HandOver::Unchanged;
    const RefereeInputs::Move move{.seat = seat, .at = now, .handedBack = true, .tableDiffers = differs};
    match.inputs.moves.push_back(move);
    Apply(match, move);
    return differs ? HandOver::TableDiffers : HandOver::HandedBack;
}

Referee::Verdict Referee::CheckComputersThrow(const Followed& match, const online::Throw& thrown,
                                              std::int64_t nowMs) const {
    const Side side = SideOf(thrown.thrower == NetworkId(Seat::Owner) ? Seat::Owner : Seat::Guest);
    const bool inTurn = std::visit([&](const auto& game) { return Turn(game) == side; }, match.game);
    const bool mayThrow =
        inTurn && std::visit([&](const auto& game) { return Holds(game, side, thrown.card); }, match.game);
    // A repeat, or a throw that the member's own overtook, is for the applying to tell.
    if ((match.latestCard[side] == thrown.card && !mayThrow) || !inTurn)
        return Verdict::Counted;
    const online::Throw chosen = ComputersChoice(match);
    const bool same =
        chosen.card == thrown.card && (match.inputs.edition == Edition::Briscola ||
                                       (CaptureOf(thrown) && SameCapture(*CaptureOf(thrown), *CaptureOf(chosen))));
    if (!same)
        return Verdict::NotTheComputers;
    return nowMs < match.latestThrowMs + paceMs_ ? Verdict::TooSoon : Verdict::Counted;
}

online::Throw Referee::ComputersChoice(const Followed& match) {
    if (const auto* briscola = std::get_if<briscola::MatchState>(&match.game))
        return {.card = briscola::ComputerChoice(*briscola), .thrower = NetworkId(SeatOf(briscola->turn))};
    const ScopaGame& game = std::get<ScopaGame>(match.game);
    const scopa::ComputerThrow chosen = scopa::ComputerChoice(game.hand, game.turn);
    // As the app sends it: the one capture that it chose, or none.
    const bool takesCards = chosen.capture && !chosen.capture->empty();
    return {.card = chosen.card,
            .thrower = NetworkId(SeatOf(game.turn)),
            .captures =
                scopa::CombinationsToString(takesCards ? std::vector<Cards>{*chosen.capture} : std::vector<Cards>{})};
}

std::optional<std::int64_t> Referee::ComputersPaceUntil(const std::string& matchId) const {
    const auto found = matches_.find(matchId);
    if (found == matches_.end())
        return std::nullopt;
    return found->second.latestThrowMs + paceMs_;
}

std::vector<std::string> Referee::AwaitingTheComputer() const {
    std::vector<std::string> awaiting;
    for (const auto& [matchId, match] : matches_) {
        const Side turn = std::visit([](const auto& game) { return Turn(game); }, match.game);
        if (!match.forfeited && InPlay(match) && match.computerHolds[turn] && !match.tableDiffers[turn])
            awaiting.push_back(matchId);
    }
    return awaiting;
}

std::optional<online::Throw> Referee::ThrowForTheComputer(const std::string& matchId, Time now, std::int64_t nowMs) {
    const auto found = matches_.find(matchId);
    if (found == matches_.end() || found->second.forfeited || !InPlay(found->second))
        return std::nullopt;
    Followed& match = found->second;
    const Side turn = std::visit([](const auto& game) { return Turn(game); }, match.game);
    if (!match.computerHolds[turn] || match.tableDiffers[turn] || nowMs < match.latestThrowMs + paceMs_)
        return std::nullopt;
    Remember(matchId);
    RefereeInputs::Move move{
        .seat = SeatOf(turn), .byComputer = true, .thrown = ComputersChoice(match), .at = now, .atMs = nowMs};
    if (Apply(match, move) != Verdict::Counted)
        return std::nullopt;
    match.inputs.moves.push_back(move);
    return move.thrown;
}

Referee::Verdict Referee::Apply(Followed& match, const RefereeInputs::Move& move) {
    match.applying = move.at;
    match.applyingMs = MillisecondsOf(move);
    // A channel that closed, as an older server stored it, changes nothing: the seat changes hands only when the
    // server gives it.
    if (move.away)
        return Verdict::Counted;
    if (move.taken || move.handedBack) {
        // A seat kept until the game ends goes back to nobody, whatever an input says.
        if (move.handedBack && IsKept(match, SideOf(move.seat)))
            return Verdict::Ignored;
        const Side side = SideOf(move.seat);
        match.computerHolds[side] = move.taken;
        match.idleTakes[side] += move.taken && move.idle ? 1 : 0;
        match.tableDiffers[side] = move.tableDiffers;
        match.backSinceThrow[side] = move.handedBack ? std::optional(move.at) : std::nullopt;
        return Verdict::Counted;
    }
    if (!move.thrown) {
        EndByForfeit(match, move.seat);
        return Verdict::Forfeited;
    }
    const Side side = SideOf(move.seat);
    const Card card = move.thrown->card;
    const bool inTurn = std::visit([&](const auto& game) { return Turn(game) == side; }, match.game);
    // The seat's latest card once more is nothing new, unless the seat may throw it now: the card that ended one deal
    // can be dealt to the same seat in the next, which may lead with it.
    const bool mayThrow = inTurn && std::visit([&](const auto& game) { return Holds(game, side, card); }, match.game);
    if (match.latestCard[side] == card && !mayThrow)
        return Verdict::Repeated;
    // The member's own throw may have reached the server first; the computer's then comes too late for its turn.
    if (!inTurn && move.byComputer)
        return Verdict::Ignored;
    // Before the card is played: the last card of a game deals the next, in which each member plays their own seat.
    match.computerHolds[side] = move.byComputer;
    if (!inTurn || !Play(match, side, *move.thrown)) {
        // Whoever sent it broke the rules, whichever seat it was for.
        EndByForfeit(match, move.byComputer ? Other(move.seat) : move.seat);
        return Verdict::Forfeited;
    }
    match.latestCard[side] = card;
    match.backSinceThrow = {};
    match.latestThrowMs = match.applyingMs;
    return Verdict::Counted;
}

/// The game ends at its count so far, lost by the seat, and the match is followed no further.
void Referee::EndByForfeit(Followed& match, Seat loser) {
    RefereedGame ended{.winner = Other(loser), .endedAt = match.applying, .forfeited = true};
    if (const auto* scopa = std::get_if<ScopaGame>(&match.game)) {
        ended.points = scopa->totals;
        ended.scopas = scopa->scopas;
    } else {
        const auto& briscola = std::get<briscola::MatchState>(match.game);
        ended.points = {briscola.Points(Side::Player), briscola.Points(Side::Foe)};
    }
    match.ended.push_back(ended);
    match.forfeited = true;
}

bool Referee::Play(Followed& match, Side side, const online::Throw& thrown) {
    ++match.throwsInGame;
    if (auto* briscola = std::get_if<briscola::MatchState>(&match.game)) {
        if (!briscola->CanThrow(side, thrown.card))
            return false;
        briscola->Throw(thrown.card);
        if (briscola->IsOver()) {
            const PerSide<int> points{briscola->Points(Side::Player), briscola->Points(Side::Foe)};
            const std::optional<Seat> winner = points.player == points.foe  ? std::nullopt
                                               : points.player > points.foe ? std::optional(Seat::Owner)
                                                                            : std::optional(Seat::Guest);
            EndGame(match, {.points = points, .winner = winner});
        }
        return true;
    }

    ScopaGame& game = std::get<ScopaGame>(match.game);
    const auto capture = CaptureOf(thrown);
    if (!capture || !game.hand.IsLegal(side, thrown.card, *capture))
        return false;
    game.hand.Play(side, thrown.card, *capture);
    game.turn = Other(side);
    if (game.hand.HandsAreEmpty() && !game.hand.IsOver())
        game.hand.DealHands(SideOf(online::kServedFirst));
    if (!game.hand.IsOver())
        return true;

    game.hand.TakeLastCards();
    const ScoreData score = scopa::CheckScore(game.hand, game.totals);
    game.totals = {score.puntiTotPlayer, score.puntiTotFoe};
    game.scopas.player += score.scopePlayer;
    game.scopas.foe += score.scopeFoe;
    const auto result = scopa::MatchResult(game.totals, online::kScopaTarget);
    if (!result || *result == GameResult::Tie) {
        // Below the target or level, a play-off hand follows.
        match.dealSeed = online::NextSeed(match.dealSeed);
        Deal(match, false);
        return true;
    }
    EndGame(match, {.points = game.totals,
                    .winner = *result == GameResult::Win ? Seat::Owner : Seat::Guest,
                    .scopas = game.scopas});
    return true;
}

void Referee::EndGame(Followed& match, RefereedGame game) {
    game.endedAt = match.applying;
    match.ended.push_back(game);
    match.computerHolds = {};
    match.tableDiffers = {};
    match.idleTakes = {};
    match.backSinceThrow = {};
    match.dealSeed = online::NextSeed(match.dealSeed);
    Deal(match, true);
}

std::optional<RefereedGame> Referee::Game(const std::string& matchId, std::size_t index) const {
    const auto found = matches_.find(matchId);
    if (found == matches_.end() || index >= found->second.ended.size())
        return std::nullopt;
    return found->second.ended[index];
}

std::optional<std::size_t> Referee::GameInPlay(const std::string& matchId) const {
    const auto found = matches_.find(matchId);
    if (found == matches_.end() || found->second.forfeited || !InPlay(found->second))
        return std::nullopt;
    return found->second.ended.size();
}

std::optional<Seat> Referee::Awaited(const std::string& matchId) const {
    const auto found = matches_.find(matchId);
    if (found == matches_.end())
        return std::nullopt;
    return SeatOf(std::visit([](const auto& game) { return Turn(game); }, found->second.game));
}

std::optional<Time> Referee::AwaitedSince(const std::string& matchId) const {
    const auto found = matches_.find(matchId);
    if (found == matches_.end() || found->second.forfeited || !InPlay(found->second))
        return std::nullopt;
    const RefereeInputs& inputs = found->second.inputs;
    return inputs.moves.empty() ? inputs.begun : std::max(inputs.begun, inputs.moves.back().at);
}

std::optional<std::string> Referee::Table(const std::string& matchId, Seat seat) const {
    const auto found = matches_.find(matchId);
    if (found == matches_.end() || found->second.forfeited)
        return std::nullopt;
    const Followed& match = found->second;
    // The referee sees the table from the owner's side, and so writes it as the owner's device would for the guest.
    const auto written = [seat](const auto& snapshot) {
        return seat == Seat::Guest ? snapshot.Write(NetworkId(Seat::Owner))
                                   : snapshot.Mirrored().Write(NetworkId(Seat::Guest));
    };
    if (const auto* briscola = std::get_if<briscola::MatchState>(&match.game))
        return written(briscola::Snapshot{.seed = match.dealSeed, .match = *briscola});
    const ScopaGame& game = std::get<ScopaGame>(match.game);
    return written(scopa::Snapshot{.seed = match.dealSeed,
                                   .turn = game.turn,
                                   .consecutiveGame = scopa::HandCounter(game.handsPlayed),
                                   .hand = game.hand,
                                   .totals = game.totals,
                                   .numRoundPlayed = game.handsPlayed + 1});
}

std::optional<Time> Referee::HandedBackSinceThrow(const std::string& matchId, Seat seat) const {
    const auto found = matches_.find(matchId);
    return found == matches_.end() ? std::nullopt : found->second.backSinceThrow[SideOf(seat)];
}

bool Referee::IsComputersSeat(const std::string& matchId, Seat seat) const {
    const auto found = matches_.find(matchId);
    return found != matches_.end() && found->second.computerHolds[SideOf(seat)];
}

bool Referee::IsKeptUntilGameEnds(const std::string& matchId, Seat seat) const {
    const auto found = matches_.find(matchId);
    return found != matches_.end() && IsKept(found->second, SideOf(seat));
}

bool Referee::IsKept(const Followed& match, Side side) {
    return match.computerHolds[side] && match.idleTakes[side] >= kIdleTakesUntilGameEnds;
}

std::vector<std::string> Referee::MatchesInPlay() const {
    std::vector<std::string> inPlay;
    for (const auto& [matchId, match] : matches_)
        if (!match.forfeited && InPlay(match))
            inPlay.push_back(matchId);
    return inPlay;
}

bool Referee::IsFollowing(const std::string& matchId) const {
    const auto found = matches_.find(matchId);
    return found != matches_.end() && !found->second.forfeited;
}

void Referee::Forget(Time before) {
    std::erase_if(matches_, [this, before](const auto& entry) {
        if (entry.second.inputs.begun >= before)
            return false;
        before_.try_emplace(entry.first, entry.second.inputs);
        return true;
    });
}

void Referee::Remember(const std::string& matchId) {
    if (before_.contains(matchId))
        return;
    const auto found = matches_.find(matchId);
    before_.emplace(matchId, found == matches_.end() ? std::nullopt : std::optional(found->second.inputs));
}

void Referee::Settle() {
    before_.clear();
}

void Referee::TakeBack() {
    for (auto& [matchId, inputs] : std::exchange(before_, {})) {
        if (inputs)
            Rebuild(matchId, std::move(*inputs));
        else
            matches_.erase(matchId);
    }
    before_.clear();
}

} // namespace server
