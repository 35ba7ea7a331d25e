/*
 * Prepares a Scopa table and brings a hand to the point where dealing can begin. WarmupTable sets
 * the role, rules and computer level. InitGame then clears the hand, and for a new match the
 * totals, and CompleteInitGame either resumes a kept snapshot or lays out a fresh deck, seats the
 * opponent, chooses who starts and schedules the deal. The card rules work on hand_, while the
 * layout shows the same cards as objects, so both are filled from one sequence. HaltPlay and
 * RestartGame end what is pending.
 */
#include "scopa/match/GameManagerScopa.h"

#include "cardrules/online/OnlineRules.h"
#include "cardrules/scopa/RuleNames.h"
#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/online/HandleNetwork.h"
#include "cardtable/players/ComputerLevel.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "scopa/chooser/Menu.h"
#include "scopa/deck/HandleDataDeck.h"
#include "scopa/players/CRemotePlayerScopa.h"
#include "scopa/table/CCardInput.h"
#include "scopa/table/ThrowMotions.h"
#include "scopa/undo/HandleUndo.h"
#include "scopa/undo/UndoButton.h"

namespace scopa {
namespace {

constexpr float kSecondsBeforeDeal = 0.3F;

// A negative value means "not given". Zero is a real value and is taken, so a score can be set to
// 0.
void TakeUnlessNegative(int& target, int value) {
    if (value >= 0)
        target = value;
}

} // namespace

GameManagerScopa::GameManagerScopa(CSetLayoutScopaSingle& layout, CCardInput& input)
    : TableMatch(layout, input), cardGameLayout_(layout) {}

GameManagerScopa::~GameManagerScopa() = default;

void GameManagerScopa::Awake() {
    TableMatch::Awake();
    handleUndo_ = Object().Add<HandleUndo>(*this);
}

void GameManagerScopa::Initialize(bool singlePlayer, int networkId) {
    CGlobalsScopa::User = std::make_shared<DecoupledCUser>();
    CGlobalsScopa::Options = std::make_shared<DecoupledOptions>();
    HandleNetwork::SetRole(singlePlayer, networkId);
    BecomeCurrent();
}

void GameManagerScopa::WarmupTable(bool singlePlayer, int networkId) {
    CLog::Log("Game", fmt::format("WarmupTable sp: {} nid: {}", singlePlayer ? "True" : "False", networkId));
    CGlobalsScopa::LoadFavouriteDeck();
    CGlobalsScopa::LoadFavouriteTable(Shared::CGlobals::TABLE_BACKGROUND, true);
    Initialize(singlePlayer, networkId);
    // LoadGameOptions and the code after it depend on the role, so this must follow Initialize.
    LoadGameOptions();
    CONSECUTIVE_GAME = kPlayerLeads;
    // StartNewMatch adds one before the first hand: 0 becomes 1, which is odd and lets the user
    // lead, while 1 becomes 2 and gives the lead to the opponent.
    TotGamePlayed = CGlobalsScopa::START_HAND_PLAYER_SINGLE ? 0 : 1;
    OnLoadDifficultIA(CGlobalsScopa::RecoveryDiffucltIA_Local(CGlobalsScopa::LOCAL_LAST_3_MATCH_RESULT));
    // A snapshot kept for an online hand must not be resumed in a single-player match.
    if (singlePlayer)
        recoveryGameData.reset();
}

// Online, both devices play by fixed rules and target, whatever the user chose. Offline, an
// unknown game type becomes Classica, while an unknown length leaves POINTS_FOR_WIN as it was.
void GameManagerScopa::LoadGameOptions() {
    if (!HandleNetwork::SINGLE_PLAYER) {
        typeGame = online::kScopaRules;
        POINTS_FOR_WIN = online::kScopaTarget;
        return;
    }
    const UserGlobals& choices = GlobalsManager::Globals();
    typeGame = ParseTypeGame(choices.GetGameType()).value_or(TypeGame::Classica);
    if (const auto length = ParseTypePoints(choices.GetPointsType()))
        POINTS_FOR_WIN = static_cast<int>(*length);
}

void GameManagerScopa::OnLoadDifficultIA(int difficult) {
    CGlobalsScopa::SELECTED_DIFFICULTY = CGlobalsScopa::DifficultyToAILevels(difficult);
    AI_LEVEL = ComputerLevel::AtCurrentTable(CGlobalsScopa::SELECTED_DIFFICULTY, IPlayer::forceHighTablePremiunDict);
}

void GameManagerScopa::InitGame(const std::optional<GameManagerStartGameParameters>& parameters) {
    phase_ = Phase::Dealing;
    SetState(STATES::NONE, 0);
    CLog::Log("Game", "---------- Init Game Scopa --------------");
    handleUndo_->ResetUndo();
    ++numManiAssolute_;

    if (NUOVA_PARTITA)
        StartNewMatch(parameters);
    else
        CLog::Log("Game", "*********** INIZIO ROUND SUCCESSIVO **********");
    // Tested a second time because StartNewMatch may have cleared the flag from its parameters.
    // Such a match goes on as a later hand: with 2 rounds passed in, the count below becomes 3.
    if (!NUOVA_PARTITA)
        ++CONSECUTIVE_GAME;
    ++numRoundPlayed_;
    hand_ = {.rules = typeGame};
    throwedCards = 0;

    CreateTable();
    cardGameLayout_.ShowCounters(false);
    motions_ = std::make_unique<ThrowMotions>(cardGameLayout_);
    AwaitRewardSelector();
}

/// Every hand is played on a new table, so the parameters may say that this is not a new match after all.
void GameManagerScopa::StartNewMatch(const std::optional<GameManagerStartGameParameters>& parameters) {
    CLog::Log("Game", "************ INIZIO NUOVA PARTITA ************");
    scoreTot_ = {};
    numRoundPlayed_ = 0;
    earlierHands_ = {};
    if (parameters) {
        NUOVA_PARTITA = parameters->NuovaPartita;
        TakeUnlessNegative(scoreTot_.player, parameters->PreviousScorePlayer);
        TakeUnlessNegative(scoreTot_.foe, parameters->PreviousScoreFoe);
        TakeUnlessNegative(TotGamePlayed, parameters->TotalGamePlayed);
        TakeUnlessNegative(numRoundPlayed_, parameters->NumRoundsPlayed);
        TakeUnlessNegative(earlierHands_.scopeTaken, parameters->ScopeTaken);
        TakeUnlessNegative(earlierHands_.scopeReceived, parameters->ScopeReceived);
        TakeUnlessNegative(earlierHands_.settebelloHands, parameters->SettebelloHands);
        // Here 0 means "not given", since negative values are valid for this counter.
        if (parameters->ConsecutiveGame != 0)
            CONSECUTIVE_GAME = parameters->ConsecutiveGame;
    }
    ++turnMatch_;
    if (!NUOVA_PARTITA)
        return;
    // Parameters may have set the total back to 0. Starting from 1 keeps the first match even, so
    // the opponent leads it when the user is not meant to.
    if (TotGamePlayed == 0 && !CGlobalsScopa::START_HAND_PLAYER_SINGLE)
        TotGamePlayed = 1;
    ++TotGamePlayed;
    CONSECUTIVE_GAME = kPlayerLeads;
}

// Does nothing before the table is initialized or once the hand has started, so a repeated call
// cannot deal twice.
void GameManagerScopa::CompleteInitGame() {
    if (!gameInitialized_ || gameStarted)
        return;
    if (recoveryGameData) {
        // The exchange empties the static snapshot before it is used, so it serves for one hand
        // only.
        FinalizeGameData(*std::exchange(recoveryGameData, std::nullopt));
        return;
    }

    const CardNames sequence = HandleDataDeck(AnnounceSeed()).RecoverySequence();
    // An incomplete deck ends here, before any card object is created or gameStarted is set.
    if (!IsFullDeck(sequence)) {
        FailOnNetworkError();
        return;
    }
    hand_.deck = CardsNamed(sequence);
    OnSequenceLoaded(sequence);
    switchTurn(ChooseStarter());
    // From now on, the next InitGame counts as a further hand of this match and keeps its totals.
    NUOVA_PARTITA = false;
    if (Turn() == Side::Foe)
        cardGameLayout_.ChangePositionDeck();
    cardGameLayout_.AnimDeck(CSetLayoutScopaSingle::kDeckSlide, CSetLayoutScopaSingle::STEP_X_ANIM_DECK);
    Invoke("EndAnimDeckEnter", kSecondsBeforeDeal, [this] { EndAnimDeckEnter(); });
}

// deckOfCards must be set before SeatOpponent, which passes it to the opponent. The undo button is
// added only in single-player games, and only if the layout has a place for it.
void GameManagerScopa::OnSequenceLoaded(const CardNames& sequence) {
    gameStarted = true;
    deckOfCards = sequence;
    deckOfCardsString = HandleDataDeck::DeckToString(sequence);
    CLog::Log("Multiplayer", "OnSequenceLoaded Deck: " + deckOfCardsString);
    cardGameLayout_.CreateAllCardsDeck(sequence);
    cardGameLayout_.ShowCounters(true);
    ShowCounts();
    SeatOpponent();
    if (HandleNetwork::SINGLE_PLAYER && cardGameLayout_.placeHolderUndo)
        cardGameLayout_.placeHolderUndo->Add<UndoButton>(*handleUndo_);
}

void GameManagerScopa::SeatOpponent() {
    if (HandleNetwork::SINGLE_PLAYER)
        otherPlayer_ = std::make_unique<CAIPlayerScopa>(typeGame, POINTS_FOR_WIN);
    else
        otherPlayer_ = std::make_unique<CRemotePlayerScopa>(typeGame, POINTS_FOR_WIN);
    otherPlayer_->GM = this;
    otherPlayer_->Init(deckOfCards);
    otherPlayer_->SetLevel(AI_LEVEL);
    CLog::Log("Game", fmt::format("AI Level: {}", AI_LEVEL));
    SetBotData(TextNameLevelSingle());
}

// Scheduled calls are cancelled first, so no delayed step can run on a hand that is over. The
// capture chooser is disabled and then forgotten, which also stops DescribeTable from listing
// choices.
void GameManagerScopa::HaltPlay() {
    CancelInvoke();
    handleUndo_->ResetUndo();
    EndWaiting(Phase::Over);
    if (multiPresa_)
        multiPresa_->SetEnabled(false);
    multiPresa_ = nullptr;
}

void GameManagerScopa::RestartGame() {
    // The motions are tied to the layout of the old hand; InitGame makes new ones after it has
    // created the table.
    motions_.reset();
    TableMatch::RestartGame();
    if (HandleNetwork::IS_SERVER)
        CCardInput::lockInput = false;
}

IDataTransfer* GameManagerScopa::Options() const {
    return CGlobalsScopa::Options.get();
}

IDataTransfer* GameManagerScopa::User() const {
    return CGlobalsScopa::User.get();
}

CPlayer* GameManagerScopa::OtherPlayer() const {
    return otherPlayer_.get();
}

std::optional<TableDescription> GameManagerScopa::DescribeTable() const {
    if (!gameStarted)
        return std::nullopt;
    TableDescription table{.myTurn = AcceptsTap(),
                           .deck = NamesOf(hand_.deck),
                           .desk = NamesOf(hand_.table),
                           .hand = NamesOf(hand_.hands.player),
                           .foeHand = NamesOf(hand_.hands.foe),
                           .pile = NamesOf(hand_.Pile(Side::Player)),
                           .foePile = NamesOf(hand_.Pile(Side::Foe))};
    // Captures are listed only while the chooser exists, in the order of combinations_.
    if (multiPresa_) {
        for (const Cards& capture : combinations_)
            table.choices.push_back(NamesOf(capture));
    }
    return table;
}

} // namespace scopa
