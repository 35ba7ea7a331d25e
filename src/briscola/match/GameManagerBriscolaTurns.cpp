/*
 * Runs the match as a chain of delayed states and decides who acts next. SetState records a state
 * and schedules ExecuteState, which calls the step that belongs to it; that step usually sets the
 * next state. switchTurn and setTurn open a turn, with phase_ at Waiting while a card is due, and
 * either free the user's hand, let AIAction choose a card or wait for the remote player.
 * EndWaiting closes the turn and cancels the named calls that are still pending, so a new delayed
 * call that belongs to a turn has to be cancelled there too.
 */
#include "briscola/CGlobalsBriscola.h"
#include "briscola/ai/CAIPlayerBriscola.h"
#include "briscola/match/GameManagerBriscola.h"
#include "briscola/table/CCardInput.h"
#include "briscola/table/CSetLayoutBriscolaSingle.h"
#include "cardrules/briscola/computer/Computer.h"
#include "cardtable/online/Seats.h"
#include "engine/core/Random.h"
#include "foundation/log/CLog.h"

namespace briscola {
namespace {

// The computer that stands in for an online opponent takes a person's time.
constexpr float kAutobotThinkingSeconds = 2.2F;
// In whole seconds, spent between the computer's choice and its throw; until they are over,
// EndWaiting can still cancel the throw.
constexpr int kLongestAutobotHesitation = 2;

} // namespace

void GameManagerBriscola::SetState(STATES newState, float delay, MovementPtr data) {
    // The state is recorded even before the start and after the end of the match, but then no step
    // is scheduled.
    state = newState;
    CGlobalsBriscola::GAMESTATE = static_cast<int>(newState);
    if (!gameStarted || phase_ == Phase::Over)
        return;
    // Until the computer's card has left its hand, the seat can still be given back to a returning opponent.
    const bool isComputerThrow = newState == STATES::THROWS_CARD && Owes(Side::Foe);
    // The separate name lets EndWaiting cancel this throw alone and lets AIAction see that one is
    // already pending. The captured pointer keeps the movement alive until the call runs.
    Invoke(isComputerThrow ? kComputerThrow : "ExecuteState", delay,
           [this, newState, data] { ExecuteState(newState, data); });
}

void GameManagerBriscola::ExecuteState(STATES executed, const MovementPtr& data) {
    // Works on the state that was scheduled, since `state` may have changed during the delay.
    // States without a case, such as GAME, are recorded and start nothing.
    switch (executed) {
    case STATES::THROWS_CARD:
        if (const auto* movement = dynamic_cast<const MovementGame*>(data.get()))
            ThrowCard(*movement);
        break;
    case STATES::HANDWIN: AnimHandWin(); break;
    case STATES::WAIT_HANDWIN:
        // The cards leave the desk before anything else happens, because the next CollectTrick
        // expects to find just the new trick there.
        EndAnimWin();
        RefershPoints();
        SetState(STATES::GIVE_CARD, 0);
        break;
    case STATES::GIVE_CARD: GiveCard(); break;
    case STATES::WAIT_GIVE_CARD: BackToGame(); break;
    case STATES::END_GAME: GameOver(); break;
    case STATES::AI_TURN:
    case STATES::AI_TURN_ANSWER: AIAction(); break;
    default: break;
    }
}

/// The turn after a trick's first card or the deal, which the table needs `delay` more seconds to show.
void GameManagerBriscola::switchTurn(float delay) {
    // After a lead, match_.turn already names the side that must answer, so these ids hold the
    // leader's. setTurn stores the id of the side on turn instead.
    TURN_GAME = PLAYER_HAND = IdOf(Other(match_.turn));
    if (!HandleNetwork::SINGLE_PLAYER)
        CLog::Log("Multiplayer", fmt::format("SwitchTurn {}, {}", PLAYER_HAND, HandleNetwork::MY_NETWORK_ID));
    AnnounceTurn(delay);

    // AnnounceTurn has already lifted the input lock; the cards themselves become interactive once
    // the delay is over.
    if (match_.turn == Side::Player)
        Invoke(kFreeHand, delay, [this] { EndAnimOnStart(); });
    else if (HandleNetwork::SINGLE_PLAYER)
        SetState(match_.led ? STATES::AI_TURN_ANSWER : STATES::AI_TURN, delay);
    else if (ComputerPlaysFoe())
        CallDelayAutobotAction();
}

/// The turn of a trick's winner.
void GameManagerBriscola::setTurn() {
    TURN_GAME = PLAYER_HAND = IdOf(match_.turn);
    CLog::Log("Multiplayer", fmt::format("Prossimo turno di {}", PLAYER_HAND));
    phase_ = Phase::Waiting;
    AnnounceTurn();
    SetEnableCardsUserInteractive(match_.turn == Side::Player);

    if (match_.turn == Side::Foe)
        AIAction();
    else if (!HandleNetwork::SINGLE_PLAYER)
        CLog::Log("Multiplayer", fmt::format("E' il mio turno ({})", PLAYER_HAND));
}

/// The computer is too quick to need a banner of its own. The banner waits for the cards that are still moving, such as
/// a deal, for `settling` seconds.
void GameManagerBriscola::AnnounceTurn(float settling) {
    const bool isUser = match_.turn == Side::Player;
    CCardInput::lockInput = !isUser;
    HideTurnIndicator();
    if (isUser || !HandleNetwork::SINGLE_PLAYER) {
        cardGameLayout_.PointTurnIndicatorAt(match_.turn);
        Invoke(kTurnBanner, settling + TURN_INDICATOR_DELAY, [this] { cardGameLayout_.ShowTurnIndicator(true); });
    }
    if (HandleNetwork::SINGLE_PLAYER)
        return;

    AwaitThrowOf(match_.turn);
    HandleNetwork::UnlockQueue();
}

void GameManagerBriscola::HideTurnIndicator() {
    // A banner still pending would otherwise appear after it was hidden.
    CancelInvoke(kTurnBanner);
    cardGameLayout_.ShowTurnIndicator(false);
}

void GameManagerBriscola::EndWaiting() {
    phase_ = Phase::Playing;
    // Left pending, the free-hand call would make the user's cards interactive again after the
    // throw.
    for (const char* call : {kComputerThrow, kComputerThinking, kFreeHand})
        CancelInvoke(call);
    HideTurnIndicator();
    CCardInput::lockInput = true;
    SetEnableCardsUserInteractive(false);
}

void GameManagerBriscola::EndAnimOnStart() {
    SetState(STATES::GAME, 0);
    SetEnableCardsUserInteractive(true);
}

void GameManagerBriscola::CallDelayAutobotAction() {
    Invoke(kComputerThinking, kAutobotThinkingSeconds, [this] { CallDelayAIAction(); });
}

void GameManagerBriscola::AIAction() {
    // Several paths lead here, from setTurn, from the AI states and from the thinking timer, so a
    // second call must not choose another card while one is on its way.
    if (!Owes(Side::Foe) || IsInvoking(kComputerThrow))
        return;
    if (!ComputerPlaysFoe()) {
        CLog::Log("Multiplayer", "In attesa dei comandi remoti.");
        return;
    }

    otherPlayer_->Study(match_);
    if (HandleNetwork::SINGLE_PLAYER) {
        ThrowFoeCard(otherPlayer_->IA_Gioca_Carta(), 0);
    } else {
        CLog::Log("Multiplayer", "Autobot abilitato, sceglie e tira una carta.");
        const int hesitation = engine::Random::Range(1, kLongestAutobotHesitation + 1);
        // Exactly the card that the server's referee expects of the computer for an absent member.
        ThrowFoeCard(ComputerChoice(match_).Name(), static_cast<float>(hesitation));
    }
}

bool GameManagerBriscola::CheckValidCardAI(std::string_view cardName) const {
    return FindCard(cardGameLayout_.cardsFoe, cardName) != nullptr;
}

std::string GameManagerBriscola::GetFirstAvailableCard() const {
    return cardGameLayout_.cardsFoe.empty() ? "" : cardGameLayout_.cardsFoe.front()->cardName;
}

void GameManagerBriscola::ThrowFoeCard(std::string cardName, float delay) {
    // A name that isn't in the foe's hand is replaced by the first card there, so that the match
    // goes on. If no card is found even then, nothing is scheduled.
    if (!CheckValidCardAI(cardName)) {
        cardName = GetFirstAvailableCard();
        CLog::Log("Game", "ERRORE NELLA CARTA GIOCATA DAL COMPUTER, NUOVA CARTA: " + cardName);
    }
    using enum MovementGame::MOV_TYPE;
    if (CCard* card = getCardData(cardName))
        SetState(STATES::THROWS_CARD, delay,
                 std::make_shared<MovementGame>(THROWED_COMPUTER, HandleNetwork::COMPUTER_ID, *card));
}

} // namespace briscola
