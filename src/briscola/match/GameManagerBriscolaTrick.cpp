/*
 * Carries one card from the tap to the table and, when it completes a trick, on to the next turn.
 * CardLaunch checks the user's tap and schedules ThrowCard, which puts the card into match_ and on
 * the desk. A first card leads to switchTurn. A second one fills lastTrick_ and enters HANDWIN,
 * from where AnimHandWin, EndAnimWin, RefershPoints, GiveCard and BackToGame follow in that order,
 * linked by SetState and its delays. match_ knows the outcome at once, while the table catches up
 * during these steps.
 */
#include "briscola/ai/CAIPlayerBriscola.h"
#include "briscola/match/GameManagerBriscola.h"
#include "briscola/rules/TrickReaction.h"
#include "briscola/table/CSetLayoutBriscolaSingle.h"
#include "cardtable/match/ResultAhead.h"
#include "cardtable/online/Seats.h"
#include "cardtable/tables/ConfigTables.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"

namespace briscola {
namespace {

// In seconds.
float AfterLead() {
    // The flight to the desk lasts GLOBAL_ANIMATION_SPEED, so the next turn begins a tenth of a
    // second after the card lands.
    return CSetLayoutBase::GLOBAL_ANIMATION_SPEED + 0.1F;
}
float AfterAnswer() {
    return CSetLayoutBase::GLOBAL_ANIMATION_SPEED + 0.3F;
}
constexpr float kInsteadOfDrawing = 0.1F;

} // namespace

void GameManagerBriscola::CardLaunch(MovementPtr movement) {
    const auto* tap = dynamic_cast<const MovementGame*>(movement.get());
    if (!tap || !tap->cardThrowed || SideOf(tap->owner) != Side::Player || !Owes(Side::Player) ||
        !match_.CanThrow(Side::Player, tap->cardThrowed->Value()))
        return;
    // This locks the input before the throw is scheduled, so a second tap can't launch another
    // card in the meantime.
    EndWaiting();
    if (!HandleNetwork::SINGLE_PLAYER)
        HandleNetwork::LockQueue();
    SetState(STATES::THROWS_CARD, 0, std::move(movement));
}

void GameManagerBriscola::ThrowCard(const MovementGame& movement) {
    const Side side = SideOf(movement.owner);
    // Checked again because the computer's throws arrive here without passing CardLaunch, and a
    // scheduled throw may no longer fit the match.
    if (!movement.cardThrowed || !match_.CanThrow(side, movement.cardThrowed->Value()))
        return;
    EndWaiting();
    const Card card = movement.cardThrowed->Value();
    const std::optional<Trick> trick = match_.Throw(card);
    throwedCards = match_.ThrownCards();
    cardGameLayout_.ThrowToDesk(side, card, trick.has_value());
    SendThrow(0, card, "", side);

    if (trick) {
        lastTrick_ = *trick;
        if (match_.IsOver())
            AnnounceResultAhead();
        SetState(STATES::HANDWIN, AfterAnswer());
    } else {
        phase_ = Phase::Waiting;
        switchTurn(AfterLead());
    }
}

/// The last trick is still to be collected when the match's result is known.
void GameManagerBriscola::AnnounceResultAhead() const {
    const int player = match_.Points(Side::Player);
    const int foe = match_.Points(Side::Foe);
    EventSystem::Raise(&IResultAhead::OnResultAhead, player > foe   ? GameResult::Win
                                                     : player < foe ? GameResult::Lost
                                                                    : GameResult::Tie);
}

void GameManagerBriscola::AnimHandWin() {
    CLog::Log("Multiplayer", fmt::format("LastHandWinner = {}", IdOf(lastTrick_.winner)));
    phase_ = Phase::Collecting;
    // The count already includes this trick's two cards: after the first trick it is 2, so the
    // piles held 0 before.
    cardGameLayout_.CollectTrick(lastTrick_.winner, match_.ThrownCards() - 2);
    otherPlayer_->UpdateMemory(lastTrick_.cards.player.Name(), lastTrick_.cards.foe.Name());
    SetState(STATES::WAIT_HANDWIN, CheckAnimationAvatar(CSetLayoutBriscolaSingle::CollectSeconds()));
}

/// Lets the opponent's character react, and says how long the match waits: longer when the character gloats.
float GameManagerBriscola::CheckAnimationAvatar(float delayState) {
    const bool characterTookIt = lastTrick_.winner == Side::Foe;
    const auto reaction = ReactionToTrick(lastTrick_.Points(), characterTookIt);
    const bool isShown = reaction && !match_.IsOver() && ShowReaction(*reaction);
    return isShown && characterTookIt ? ConfigTables::delayAvatarExpression : delayState;
}

void GameManagerBriscola::EndAnimWin() {
    cardGameLayout_.SettleTrick(lastTrick_.winner);
    phase_ = Phase::Playing;
}

void GameManagerBriscola::RefershPoints() {
    for (const Side side : {Side::Player, Side::Foe}) {
        playersPoint_[side] = match_.Points(side);
        cardGameLayout_.ShowScore(side, playersPoint_[side]);
    }
}

void GameManagerBriscola::GiveCard() {
    if (cardGameLayout_.cardsDeck.empty()) {
        SetState(STATES::WAIT_GIVE_CARD, kInsteadOfDrawing);
        return;
    }
    // The winner draws first, so with two cards left the other side gets the face-up trump. Cards
    // leave the deck in pairs, which is why one check for an empty deck covers both draws.
    cardGameLayout_.DrawCard(lastTrick_.winner);
    cardGameLayout_.DrawCard(Other(lastTrick_.winner));
    cardGameLayout_.ShowDeckCounter(true);
    SetState(STATES::WAIT_GIVE_CARD, CSetLayoutBriscolaSingle::DrawSeconds());
}

void GameManagerBriscola::BackToGame() {
    if (match_.IsOver()) {
        SetState(STATES::END_GAME, 0);
        return;
    }
    // GAME is set first because setTurn may let the computer throw, which moves the state on to
    // THROWS_CARD.
    SetState(STATES::GAME, 0);
    setTurn();
}

} // namespace briscola
