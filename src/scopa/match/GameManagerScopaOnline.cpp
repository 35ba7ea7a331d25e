/*
 * Exchanges throws with an online opponent and rebuilds a hand in progress from a snapshot. A
 * received throw is checked against `hand_`, handed to `otherPlayer_` and then played through the
 * same `AI_TURN` state as a throw of the computer. Recovery has two steps: `UpdateGameData` reads
 * and keeps the snapshot, and `FinalizeGameData` puts it into the match and lays the cards out
 * again. Play resumes only when the timer of `RebuildLayout` fires.
 */
#include "scopa/match/GameManagerScopa.h"

#include "cardrules/scopa/CardText.h"
#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/online/OnlineLink.h"
#include "cardtable/online/Seats.h"
#include "foundation/log/CLog.h"
#include "scopa/players/CAIPlayerScopa.h"
#include "scopa/table/ThrowMotions.h"

namespace scopa {
namespace {

// In seconds.
constexpr float kBeforeReceivedThrow = 0.2F;
// Each rebuilt card moves for this long, while the next one leaves after just 0.1 seconds, so the
// motions overlap.
constexpr float kRebuildMove = 0.5F;
constexpr float kBetweenRebuiltCards = 0.1F;
/// For the last rebuilt card to arrive and turn over.
constexpr float kRebuildSettling = 1.2F;

/// Nothing unless the throw is legal for the foe.
std::optional<PlayedThrow> ReadThrow(const HandState& hand, int choiceIndex, const std::string& cardName,
                                     const std::string& captureList) {
    const auto card = Card::FromName(cardName);
    const auto captures = StringToCombinations(captureList);
    if (!card || !captures)
        return std::nullopt;

    PlayedThrow received{.side = Side::Foe, .card = *card};
    // An empty list means a throw without a capture: `cardsTaken` stays unset and the index is
    // ignored. Otherwise the index must point into the list, so with two captures 0 and 1 are
    // accepted and 2 is refused.
    if (!captures->empty()) {
        if (choiceIndex < 0 || choiceIndex >= std::ssize(*captures))
            return std::nullopt;
        received.cardsTaken = (*captures)[choiceIndex];
    }
    if (!hand.IsLegal(Side::Foe, received.card, received.cardsTaken))
        return std::nullopt;
    return received;
}

// An unset capture and an empty one differ: unset means that the card stays on the table, empty
// that it captures without taking a table card.
CombinationCase CaseOf(const PlayedThrow& played) {
    if (!played.cardsTaken)
        return NONE_COMBINATION;
    return played.cardsTaken->empty() ? ASSO_NONE_CARDS : AI_COMBINATION;
}

/// Every card, with those that are still to be dealt at the bottom.
CardNames StackForRebuild(const HandState& hand) {
    // Removing the undealt cards before adding them again keeps every card in the stack once, and
    // `hand.deck` keeps its own order at the end.
    Cards stack = OrderedDeck();
    for (const Card card : hand.deck)
        std::erase(stack, card);
    stack.insert(stack.end(), hand.deck.begin(), hand.deck.end());
    return NamesOf(stack);
}

} // namespace

// Sends the whole list of captures with the index of the chosen one, the form that `ReadThrow`
// takes apart. `movement_` and `combinations_` must therefore belong to this throw already.
void GameManagerScopa::ThrowRemoteCard(int choiceIndex) {
    SendThrow(choiceIndex, movement_->played.card, CombinationsToString(combinations_));
}

void GameManagerScopa::ExecLocalCommand(COMMANDS command, int param1, int param2, const std::string& param3,
                                        const std::string& param4) {
    if (command == COMMANDS::THROWS_CARD) {
        // An unknown card name, or a command that comes before the game has started, is dropped.
        if (const auto card = Card::FromName(param3); card && gameStarted)
            CardLaunch(MovementOf(Side::Player, *card));
        return;
    }
    if (command != COMMANDS::REMOTE_THROWS_CARD || HandleNetwork::SINGLE_PLAYER)
        return;

    // Locked before the throw is handled, so that later commands stay queued until `setTurn` or
    // `TableReady` opens the foe's next turn.
    HandleNetwork::LockQueue();
    if (Owes(Side::Foe))
        ReceiveThrow(param1, param3, param4);
    else // Too early: it keeps its place until the opponent's turn unlocks the queue.
        HandleNetwork::COMMAND_QUEUE.emplace_front(command, param1, param2, param3, param4);
}

void GameManagerScopa::ReceiveThrow(int choiceIndex, const std::string& cardName, const std::string& captureList) {
    // Once the computer has taken the foe's place, the received throw is ignored and the computer
    // chooses its own.
    if (ComputerPlaysFoe()) {
        AIAction();
        return;
    }
    const auto received = ReadThrow(hand_, choiceIndex, cardName, captureList);
    if (!received) {
        FailOnNetworkError();
        return;
    }
    // Leaving `Waiting` also makes `CollectGameData` return nothing until this throw has been
    // played out.
    phase_ = Phase::Playing;
    // The capture is left with `otherPlayer_`, where `ThrowCard` picks it up; only the card's name
    // travels through `COMPUTER_CARD`.
    COMPUTER_CARD = otherPlayer_->IA_Gioca_Carta(cardName, received->cardsTaken.value_or(Cards{}), CaseOf(*received));
    SetState(STATES::AI_TURN, kBeforeReceivedThrow);
}

void GameManagerScopa::PlayerReady() {
    if (OnlineLink* link = OnlineLink::Current())
        link->SendPlayerReady(CGlobalsScopa::FOEID);
}

std::string GameManagerScopa::CollectGameData() {
    // While the user chooses a capture, their card still counts as in hand; the throw is sent once it is complete.
    const bool isBetweenThrows = phase_ == Phase::Waiting || phase_ == Phase::Choosing;
    // In the middle of a throw `hand_` and the turn don't match yet, because the turn passes only
    // in `RefershPoints`. An empty string then tells the caller that there is no snapshot.
    if (!isBetweenThrows || IsThrowQueued())
        return {};

    const Snapshot snapshot{.seed = HandleNetwork::SEED_MULTIPLAYER,
                            .turn = Turn(),
                            .consecutiveGame = CONSECUTIVE_GAME,
                            .hand = hand_,
                            .totals = scoreTot_,
                            .numRoundPlayed = numRoundPlayed_};
    return snapshot.Write(HandleNetwork::MY_NETWORK_ID);
}

bool GameManagerScopa::UpdateGameData(std::string_view gameData) {
    // Unreadable data leaves `recoveryGameData` empty and the seed unchanged.
    recoveryGameData = Snapshot::Read(gameData, HandleNetwork::MY_NETWORK_ID);
    if (!recoveryGameData)
        return false;
    HandleNetwork::SEED_MULTIPLAYER = recoveryGameData->seed;
    CLog::Log("Multiplayer", fmt::format("UpdateGameData {}", gameData));
    return true;
}

void GameManagerScopa::FinalizeGameData(const Snapshot& snapshot) {
    CLog::Log("Multiplayer", "Finalizzo i dati di recupero.");
    RECOVERY_IN_PROGRESS = true;
    // The recovered hand continues a match, so a later `ChooseStarter` goes by the sign of
    // `CONSECUTIVE_GAME`.
    NUOVA_PARTITA = false;
    PLAYER_HAND = IdOf(snapshot.turn);
    CONSECUTIVE_GAME = snapshot.consecutiveGame;
    waitOpponent = snapshot.turn == Side::Foe;
    // `hand_` has to be in place before the stack and the layout are built, as both are derived
    // from it.
    hand_ = snapshot.hand;
    throwedCards = hand_.throwedCards;
    scoreTot_ = snapshot.totals;
    numRoundPlayed_ = snapshot.numRoundPlayed;

    OnSequenceLoaded(StackForRebuild(hand_));
    // Throws alternate, so after an even number the side to throw is the leader. After 7 throws
    // with the foe to move, the leader is the player.
    const Side leader = hand_.throwedCards % 2 == 0 ? snapshot.turn : Other(snapshot.turn);
    if (leader == Side::Foe)
        cardGameLayout_.ChangePositionDeck();
    RebuildLayout();
}

void GameManagerScopa::RebuildLayout() {
    CLog::Log("Multiplayer", "Ricostruisco il layout");
    RebuildDeckCards();
    // Three cards in each hand and four on the table make ten delays: the last card leaves after 1
    // second and this runs at 2.2.
    Invoke("EndRebuild", RebuildThrowCards() + kRebuildSettling, [this] {
        cardGameLayout_.NearCard(Side::Player);
        cardGameLayout_.NearCard(Side::Foe);
        cardGameLayout_.OrderDepthCardOnDesk();
        // Cleared before the turn opens, so that play no longer starts under the recovery flag.
        RECOVERY_IN_PROGRESS = false;
        PlayerReady();
        BackToGame();
    });
}

// Needs no delays, unlike the hands and the table, and so adds nothing to the wait.
void GameManagerScopa::RebuildDeckCards() {
    for (const Side side : {Side::Foe, Side::Player}) {
        for (const Card card : hand_.Pile(side))
            motions_->PlaceOnPile(card, side);
    }
}

float GameManagerScopa::RebuildThrowCards() {
    float delay = 0;
    // Adds before it returns, so the first card leaves at 0.1 and the final value is the delay of
    // the last card, which the caller waits out.
    const auto nextDelay = [&] { return delay += kBetweenRebuiltCards; };
    for (const Side side : {Side::Foe, Side::Player}) {
        int place = 0;
        for (const Card card : hand_.hands[side])
            cardGameLayout_.AnimCardFromDeckToHand(card, side, place++, kRebuildMove, nextDelay(),
                                                   CardCallback::EndFinishAnimFromDeck1_Single);
    }
    for (const Card card : hand_.table)
        cardGameLayout_.AnimCardFromeDeckToDesk(card, static_cast<int>(hand_.table.size()), nextDelay(),
                                                CardCallback::EndFinishAnimFromDeckToTable);
    return delay;
}

} // namespace scopa
