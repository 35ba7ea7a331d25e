/*
 * Runs the turns: it picks who starts, opens each turn for the user, the computer or a remote
 * opponent, and queues the timed states of the match. `SetState` records a state and schedules it,
 * and `ExecuteState` later calls the method for it, which usually sets the next one. `setTurn`
 * opens the wait for a throw and `EndWaiting` closes it, so input, timers and the banner change
 * together. `PLAYER_HAND` holds the turn as an id, which `Turn` translates into a side.
 */
#include "scopa/match/GameManagerScopa.h"

#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/online/Seats.h"
#include "engine/core/Random.h"
#include "engine/io/Preferences.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "scopa/players/CAIPlayerScopa.h"
#include "scopa/table/CCardInput.h"
#include "scopa/table/CSetLayoutScopaSingle.h"

namespace scopa {
namespace {

constexpr float kSecondsBeforeReminder = 15;
constexpr float kSecondsBeforeThrow = 0.2F;

/// Long enough for the opening deal at any speed.
float OpeningDealSeconds() {
    // At a speed of 0.3 this gives 3.6 seconds: 1.8 for the six cards and 1.8 for the rest.
    return 6 * CSetLayout::GLOBAL_ANIMATION_SPEED + 1.8F;
}

} // namespace

Side GameManagerScopa::Turn() {
    return SideOf(PLAYER_HAND);
}

// The state is recorded even if the game isn't running, but then nothing is scheduled, so a chain
// of states ends by itself once the match is over.
void GameManagerScopa::SetState(STATES newState, float delay, MovementPtr data) {
    state = newState;
    CGlobalsScopa::GAMESTATE = static_cast<int>(newState);
    if (!gameStarted || phase_ == Phase::Over)
        return;
    // The computer's throw has a timer name of its own, so `EndWaiting` can cancel it and
    // `AIAction` can see that it is pending without touching other states.
    Invoke(newState == STATES::AI_TURN ? kComputerThrow : "ExecuteState", delay,
           [this, newState, data] { ExecuteState(newState, data); });
}

void GameManagerScopa::ExecuteState(STATES executed, const MovementPtr& data) {
    switch (executed) {
    // Data of another type becomes null in the cast, and `ThrowCard` ignores null.
    case STATES::THROWS_CARD: ThrowCard(std::dynamic_pointer_cast<MovementGame>(data)); break;
    case STATES::SELECTED_CARDS: CreatePresaMultipla(); break;
    case STATES::HANDWIN: AnimHandWin(); break;
    case STATES::WAIT_HANDWIN: RefershPoints(); break;
    case STATES::GIVE_CARD: GiveNextCards(); break;
    case STATES::WAIT_GIVE_CARD:
        // The opposite step to the one in `RefershPoints`, which slid the deck the other way
        // before the deal.
        cardGameLayout_.AnimDeck(CSetLayoutScopaSingle::kDeckSlide, -CSetLayoutScopaSingle::STEP_X_ANIM_DECK);
        BackToGame();
        break;
    case STATES::NEXT_HAND: BackToGame(); break;
    case STATES::AI_TURN: ThrowComputerCard(); break;
    case STATES::END_GAME: GameOver(); break;
    // States such as `GAME` and `UNDO` land here: they are recorded, but run nothing themselves.
    default: break;
    }
}

Side GameManagerScopa::ChooseStarter() {
    if (HandleNetwork::SINGLE_PLAYER)
        return ChooseSinglePlayerStarter();

    if (!NUOVA_PARTITA) {
        CLog::Log("Multiplayer", fmt::format("Vecchia partita, scambio turno {}", CONSECUTIVE_GAME));
        return SideOf(CONSECUTIVE_GAME > 0 ? kOwnerId : kGuestId);
    }
    // Flips on 3, 5, 7 and so on, but not on 1. The starter of this hand comes from `turnMatch_`
    // below, so the flip only matters to later hands, which go by the sign.
    if (numManiAssolute_ % 2 == 1 && numManiAssolute_ != 1) {
        CONSECUTIVE_GAME = -CONSECUTIVE_GAME;
        CLog::Log("Multiplayer", fmt::format("Nuov partita. Inverto CONSECUTIVE_GAME {}", CONSECUTIVE_GAME));
    }
    // Odd matches start with the owner and even ones with the guest, on both sides alike, since
    // ids rather than sides are compared.
    const int starter = turnMatch_ % 2 == 1 ? kOwnerId : kGuestId;
    CLog::Log(fmt::format("Player hand Match Multi: {}", starter));
    return SideOf(starter);
}

Side GameManagerScopa::ChooseSinglePlayerStarter() {
    if (NUOVA_PARTITA) {
        // The lead alternates from match to match: with 5 games played the user leads, with 6 the
        // computer does. During onboarding the user leads in either case.
        const bool userLeads = TotGamePlayed % 2 == 1 || GlobalsManager::Settings().OnboardingData.IsOnboarding();
        CONSECUTIVE_GAME = userLeads ? kPlayerLeads : -kPlayerLeads;
        // Stored the other way round: true means that the computer leads.
        CGlobalsScopa::START_HAND_PLAYER_SINGLE = !userLeads;
        engine::Preferences::SetString("startHandPlayerSingle", userLeads ? "false" : "true");
    }
    return CONSECUTIVE_GAME > 0 ? Side::Player : Side::Foe;
}

void GameManagerScopa::switchTurn(Side starter) {
    PLAYER_HAND = IdOf(starter);
    if (!HandleNetwork::SINGLE_PLAYER)
        CLog::Log("Multiplayer", fmt::format("Player hand: {}", PLAYER_HAND));
    AnnounceTurn();
    // The computer's wait starts along with the deal. If the cards take longer, `TableReady`
    // leaves the move to this timer as long as it is pending.
    if (starter == Side::Foe)
        CallDelayAutobotAction();
}

void GameManagerScopa::BackToGame() {
    SetState(STATES::GAME, 0);
    setTurn();
}

void GameManagerScopa::setTurn() {
    CLog::Log("Multiplayer", fmt::format("Prossimo turno di {}", PLAYER_HAND));
    // Set before the announcement, which hides the online banner while the phase is `Dealing`.
    phase_ = Phase::Waiting;
    AnnounceTurn();
    if (Turn() == Side::Player) {
        SetEnableCardsUserInteractive(true);
        return;
    }
    if (!HandleNetwork::SINGLE_PLAYER)
        HandleNetwork::UnlockQueue();
    AIAction();
}

/// Online the banner always says whose turn it is, once the opening deal has landed. Against the computer it only
/// reminds a user who hesitates.
void GameManagerScopa::AnnounceTurn() {
    const bool isUser = Turn() == Side::Player;
    // The user's input is locked whenever it isn't their turn.
    CCardInput::lockInput = !isUser;
    cardGameLayout_.PointTurnIndicatorAt(Turn());
    cardGameLayout_.ShowTurnIndicator(!HandleNetwork::SINGLE_PLAYER && phase_ != Phase::Dealing);
    if (HandleNetwork::SINGLE_PLAYER) {
        // `EndWaiting` cancels this, so a user who throws within 15 seconds doesn't see the
        // banner.
        if (isUser)
            Invoke(kTurnBanner, kSecondsBeforeReminder, [this] { cardGameLayout_.ShowTurnIndicator(true); });
        return;
    }

    AwaitThrowOf(Turn());
    if (isUser)
        CLog::Log("Multiplayer", fmt::format("E' il mio turno ({})", PLAYER_HAND));
}

// Has to run before the next state is set, as it closes everything that `setTurn` opened,
// including a pending computer throw.
void GameManagerScopa::EndWaiting(Phase next) {
    phase_ = next;
    CancelInvoke(kTurnBanner);
    CancelInvoke(kComputerThrow);
    CCardInput::lockInput = true;
    SetEnableCardsUserInteractive(false);
    cardGameLayout_.ShowTurnIndicator(false);
}

void GameManagerScopa::CallDelayAutobotAction() {
    Invoke(kComputerThinking, OpeningDealSeconds(), [this] { CallDelayAIAction(); });
}

void GameManagerScopa::AIAction() {
    // Several paths lead here, such as the end of the deal, a new turn and a received throw. A
    // throw that is already scheduled must not be chosen again.
    if (!Owes(Side::Foe) || IsInvoking(kComputerThrow))
        return;
    if (!ComputerPlaysFoe()) {
        CLog::Log("Multiplayer", "E' il turno dell'avversario, resto in attesa della sua mossa.");
        return;
    }

    // The player object has to see the current `hand_` before it is asked for a card.
    otherPlayer_->Study(hand_);
    if (HandleNetwork::SINGLE_PLAYER) {
        COMPUTER_CARD = otherPlayer_->IA_Gioca_Carta();
        SetState(STATES::AI_TURN, kSecondsBeforeThrow);
    } else {
        CLog::Log("Multiplayer", "Autobot abilitato, sceglie e tira una carta.");
        // Exactly the throw that the server's referee expects of the computer for an absent member.
        COMPUTER_CARD = otherPlayer_->Adopt(ComputerChoice(hand_, Side::Foe));
        SetState(STATES::AI_TURN, static_cast<float>(engine::Random::Range(1, 3)));
    }
}

void GameManagerScopa::ThrowComputerCard() {
    // The name is taken out of the field, so one choice can't be thrown twice.
    const auto card = Card::FromName(std::exchange(COMPUTER_CARD, ""));
    if (!card)
        return;
    EndWaiting(Phase::Playing);
    // `EndWaiting` has just cancelled the computer's timer; this state runs under the other name
    // and is not affected.
    SetState(STATES::THROWS_CARD, 0, MovementOf(Side::Foe, *card));
}

} // namespace scopa
