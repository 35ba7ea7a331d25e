/*
 * Carries a throw from the chosen card to the next turn, and takes throws back. Both sides enter
 * at `ThrowCard`; `HandleAnimCardThrowed` then applies the throw to `hand_`, `AnimHandWin` shows
 * it, and `RefershPoints` passes the turn and asks for a new deal if the hands are empty. These
 * steps follow each other through delayed states, with `movement_` holding the current throw
 * between them. A user's card with several captures stops in `Choosing` first, where nothing has
 * been sent or applied yet.
 */
#include "scopa/match/GameManagerScopa.h"

#include "cardrules/scopa/CardText.h"
#include "cardtable/online/Seats.h"
#include "cardtable/tables/ConfigTables.h"
#include "cardtable/tables/SharedGlobals.h"
#include "scopa/chooser/PresaMultiplaMenu.h"
#include "scopa/players/CAIPlayerScopa.h"
#include "scopa/rules/CaptureReaction.h"
#include "scopa/table/ThrowMotions.h"
#include "scopa/undo/HandleUndo.h"

#include <algorithm>

namespace scopa {
namespace {

// In seconds.
constexpr float kQuickStep = 0.02F;
constexpr float kShortStep = 0.1F;
constexpr float kBeforeClosingGaps = 0.4F;
constexpr float kAfterCapture = 0.7F;
constexpr float kBeforeLastCards = 0.2F;
constexpr float kLastReaction = 0.6F;
constexpr float kBeforeNextDeal = 0.3F;
constexpr float kAfterUndoStep = 0.3F;

float Speed() {
    return CSetLayout::GLOBAL_ANIMATION_SPEED;
}

// Takes the first list by value, so the caller's cards stay as they were.
Cards Joined(Cards cards, const Cards& more) {
    cards.insert(cards.end(), more.begin(), more.end());
    return cards;
}

} // namespace

std::shared_ptr<MovementGame> GameManagerScopa::MovementOf(Side side, Card card) const {
    // The name is read from the card's scene object here, before the throw moves the card away.
    return std::make_shared<MovementGame>(side, IdOf(side), card, GetNameFather(&cardGameLayout_.CardObject(card)));
}

// A launch counts only while the user owes a throw and holds the card, so a late or repeated tap
// does nothing.
void GameManagerScopa::CardLaunch(MovementPtr movement) {
    const auto launched = std::dynamic_pointer_cast<MovementGame>(movement);
    if (!launched || !Owes(Side::Player) || !CheckContainCard(launched->played.card, hand_.hands.player))
        return;
    // Locks the input and stops the reminder before the throw is queued.
    EndWaiting(Phase::Playing);
    SetState(STATES::THROWS_CARD, 0, launched);
}

void GameManagerScopa::ThrowCard(const std::shared_ptr<MovementGame>& movement) {
    if (!movement)
        return;
    // Kept for the later states, which read the throw from this field instead of receiving it.
    movement_ = movement;
    cardGameLayout_.OrderDepthCardOnDesk();
    if (movement->played.side == Side::Foe) {
        combinationCase = otherPlayer_->combinationCase;
        const std::optional<Cards> capture = otherPlayer_->ChosenCapture();
        // The computer's throw for an opponent who left, with the one capture that it chose.
        const std::vector<Cards> listed =
            capture && !capture->empty() ? std::vector<Cards>{*capture} : std::vector<Cards>{};
        // The list holds one capture at most, so the index is 0.
        SendThrow(0, movement->played.card, CombinationsToString(listed), Side::Foe);
        HandleAnimCardThrowed(capture);
        return;
    }

    const Captures captures = hand_.CapturesOf(movement->played.card);
    combinationCase = captures.combinationCase;
    // Stored before anything is sent, since `ThrowRemoteCard`, the chooser and `AnimHandWin` all
    // read this list.
    combinations_ = captures.combinations;
    // The throw stops here until the user picks a capture or takes the card back. `hand_` still
    // counts the card as held.
    if (captures.NeedsChoice()) {
        phase_ = Phase::Choosing;
        motions_->AnimCardIntent(movement->played.card);
        SetState(STATES::SELECTED_CARDS, kQuickStep, movement);
        return;
    }
    // With no choice to make there is at most one capture, so index 0 fits both cases.
    ThrowRemoteCard(0);
    HandleAnimCardThrowed(combinations_.empty() ? std::nullopt : std::optional(combinations_.front()));
}

void GameManagerScopa::CreatePresaMultipla() {
    // The menu opens after a short delay, and the choice may have ended by then.
    if (phase_ != Phase::Choosing)
        return;
    DataPresaMultiplaMenu data{
        .mov = movement_,
        .combinations = combinations_,
        .atlas = cardGameLayout_.atlas,
        // A menu left open may outlast this controller.
        .ringed = Guard([this](std::optional<int> index) {
            // No index, or one past the list, clears the marks.
            if (phase_ == Phase::Choosing)
                motions_->MarkCapture(index && *index < std::ssize(combinations_) ? combinations_[*index] : Cards{});
        }),
        .takeBack = Guard([this] { TakeBackChoice(); })};
    multiPresa_ = DecouplerMenu::InstantiateMenu<PresaMultiplaMenu>(*cardGameLayout_.placeHolderChooser,
                                                                    "multiPresaMenu", std::move(data));
}

void GameManagerScopa::SelectPresaMultipla(int index, MovementPtr) {
    if (phase_ != Phase::Choosing || index < 0 || index >= std::ssize(combinations_))
        return;
    // Leaving `Choosing` first makes a second selection bounce off the check above, so the card is
    // sent and played once.
    phase_ = Phase::Playing;
    CloseChooser();
    ThrowRemoteCard(index);
    HandleAnimCardThrowed(combinations_[index]);
}

/// The user's card goes back into the hand, and it is their turn again.
void GameManagerScopa::TakeBackChoice() {
    if (phase_ != Phase::Choosing || !movement_ || movement_->played.side != Side::Player)
        return;
    CloseChooser();
    // Only the picture has to go back: the throw was neither sent nor applied to `hand_`.
    motions_->AnimCardBackToHand(movement_->played.card);
    combinations_.clear();
    // Returns the phase to `Waiting` and makes the user's cards respond again.
    setTurn();
}

void GameManagerScopa::CloseChooser() {
    // Marks are cleared even if no menu was opened.
    motions_->MarkCapture({});
    if (multiPresa_)
        multiPresa_->CloseMenu();
    multiPresa_ = nullptr;
}

void GameManagerScopa::HandleAnimCardThrowed(const std::optional<Cards>& capture) {
    PlayedThrow& played = movement_->played;
    // `Play` returns the completed throw, with its capture and whether it was a scopa. Writing it
    // back into `movement_` gives the reaction and the undo what they need.
    played = hand_.Play(played.side, played.card, capture);
    throwedCards = hand_.throwedCards;
    handleUndo_->AddMovement(movement_);

    // A card that takes nothing from the table still needs its own motion, so the next state waits
    // until that has ended.
    if (!capture || capture->empty()) {
        SetState(STATES::HANDWIN, motions_->AnimCardNoneCombination(played.side, played.card) + kShortStep);
        return;
    }
    // A user's single capture follows after 0.02 seconds; a chosen one, or any of the foe's, waits
    // 0.1.
    const bool isPlain = played.side == Side::Player && combinations_.size() == 1;
    SetState(STATES::HANDWIN, isPlain ? kQuickStep : kShortStep);
}

void GameManagerScopa::AnimHandWin() {
    const PlayedThrow& played = movement_->played;
    const bool wasChosen = played.side == Side::Player && combinations_.size() > 1;
    const float delay = played.cardsTaken ? motions_->AnimCapture(played, wasChosen) : 0;
    // Checked before the ordinary capture, because the last throw of the hand also clears whatever
    // is left on the table.
    if (hand_.IsOver()) {
        EndLastThrow(delay);
    } else if (played.cardsTaken) {
        // If the capture takes 0.5 seconds, the gaps close at 0.9 and the turn passes at 1.2, or
        // later if a reaction needs time. The table's size is read when the timer fires.
        Invoke("AlignCardOnDeskAfterTaken", delay + kBeforeClosingGaps,
               [this] { cardGameLayout_.AlignCardDeskFluidPosition(static_cast<int>(hand_.table.size())); });
        SetState(STATES::WAIT_HANDWIN, ReactToCapture(delay + kAfterCapture));
    } else {
        SetState(STATES::WAIT_HANDWIN, 0);
    }
}

/// Returns the pause, lengthened if the character needs time to show what it thinks of the user's capture.
float GameManagerScopa::ReactToCapture(float capturePause) {
    // The caller must have checked that there is a capture, as `cardsTaken` is dereferenced here.
    const PlayedThrow& played = movement_->played;
    if (played.side == Side::Foe && played.cardsTaken->empty())
        return capturePause;
    const Cards cards = Joined(*played.cardsTaken, {played.card});
    const Animations shown = ExecuteAnimAvatar(CheckAnimation(played.side, played.isScopa, cards, typeGame));
    if (shown == Animations::Idle || played.side == Side::Foe)
        return capturePause;
    // Takes the longer of the two: a pause of 1.2 against an expression of 2 gives 2, and one of
    // 2.5 stays 2.5.
    return std::max(capturePause, ConfigTables::delayAvatarExpression);
}

void GameManagerScopa::EndLastThrow(float captureDelay) {
    const PlayedThrow& played = movement_->played;
    // Gathered while the leftover cards are still in `hand_.table`, since `LastCardThrowed` takes
    // them out.
    const Cards cards = Joined(Joined(played.cardsTaken.value_or(Cards{}), hand_.table), {played.card});
    // The reaction goes to whoever captured last, who gets the leftovers and need not be the one
    // who threw.
    ExecuteAnimAvatar(CheckAnimation(hand_.lastHandWinner, false, cards, typeGame));
    // With a capture of 0.5 seconds and a speed of 0.4, the leftovers take off at 0.5 + 0.2 + 0.2
    // = 0.9. Without a capture, the thrown card gets its time to land first.
    if (played.cardsTaken)
        LastCardThrowed(captureDelay, captureDelay + Speed() / 2 + kBeforeLastCards);
    else
        Invoke("LastCardThrowed", 1.15F * Speed(), [this] { LastCardThrowed(0, 0); });
}

void GameManagerScopa::LastCardThrowed(float delay, float takeOffDelay) {
    motions_->AnimLastCards(hand_.lastHandWinner, hand_.TakeLastCards(), takeOffDelay);
    // Leads through `RefershPoints` and `GiveNextCards` to the end of the hand. The same 0.5 and
    // 0.4 give 1.3 seconds at a free table and 1.9 at others.
    SetState(STATES::WAIT_HANDWIN, delay + 2 * Speed() + (Shared::CGlobals::IsFreeTable() ? 0 : kLastReaction));
}

/// Returns the reaction that a character really shows: `Idle` at a table without one.
Animations GameManagerScopa::ExecuteAnimAvatar(Animations reaction) {
    if (reaction == Animations::Idle)
        return reaction;
    // Raised even if no character shows the reaction, so listeners can't tell from it that one
    // did.
    gameEvents.RaiseRelevantAction(reaction, movement_->played.isScopa);
    return ShowReaction(reaction) ? reaction : Animations::Idle;
}

void GameManagerScopa::EndCardAnimationFromTableToDeck(engine::SceneObject& card) {
    CCard* landed = card.Get<CCard>();
    if (!gameStarted || !landed)
        return;
    // The next capture may already have been made, so the last capturer does not say whose card this is.
    for (const Side side : {Side::Player, Side::Foe}) {
        // Looks the card up in both piles, as `hand_` has known its owner since the throw was
        // applied.
        if (hand_.Taken(side).Has(landed->Value()))
            motions_->LandOnPile(*landed, side);
    }
}

void GameManagerScopa::RefershPoints() {
    ShowCounts();
    // The turn passes here, once for each throw, and before any new deal, since `GiveCard` takes
    // its first side from `Turn`.
    PLAYER_HAND = IdOf(Other(Turn()));
    if (!hand_.HandsAreEmpty()) {
        SetState(STATES::NEXT_HAND, 0);
        return;
    }
    // Undo doesn't reach back past a deal, so the recorded throws are dropped with the round.
    handleUndo_->ResetUndo();
    cardGameLayout_.AnimDeck(CSetLayoutScopaSingle::kDeckSlide, CSetLayoutScopaSingle::STEP_X_ANIM_DECK);
    SetState(STATES::GIVE_CARD, kBeforeNextDeal);
}

void GameManagerScopa::BeginUndo() {
    // Cancels a computer's throw that is already waiting, which would otherwise land in the middle
    // of the undo.
    EndWaiting(Phase::Playing);
    SetState(STATES::UNDO, 0);
}

void GameManagerScopa::UndoFromTableToPlayerFoe(MovementPtr movement) {
    // Any other kind of movement makes the reference cast throw `std::bad_cast`, as does the one
    // in `UndoFromDeckPlayerFoe`.
    const auto& undone = dynamic_cast<const MovementGame&>(*movement);
    const float duration = motions_->ReturnToHand(undone.played.side, undone.played.card, undone.namePosition);
    // Uses the layout's own list, because `hand_` still counts the thrown card on the table until
    // `EndUndoStep`.
    cardGameLayout_.AlignCardDeskFluidPosition(static_cast<int>(cardGameLayout_.cardsTable.size()));
    EndUndoStep(undone, duration);
}

void GameManagerScopa::UndoFromDeckPlayerFoe(MovementPtr movement) {
    const auto& undone = dynamic_cast<const MovementGame&>(*movement);
    const float toHand = motions_->ReturnToHand(undone.played.side, undone.played.card, undone.namePosition);
    const float toTable = motions_->ReturnToTable(undone.played.cardsTaken.value());
    // Both motions run together, so the longer one sets the wait: 0.3 and 0.5 give 0.5.
    EndUndoStep(undone, std::max(toHand, toTable));
}

void GameManagerScopa::EndUndoStep(const MovementGame& movement, float duration) {
    // Restores the rules' state after the motions have started, and the counts are shown only
    // then. The signal passes on how long the step needs, with 0.3 seconds added.
    hand_.TakeBack(movement.played);
    throwedCards = hand_.throwedCards;
    ShowCounts();
    OnEndUndo().Emit({duration + kAfterUndoStep});
}

} // namespace scopa
