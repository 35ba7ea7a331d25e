/*
 * Starts a Briscola match, chooses who leads, seats the opponent and describes the table on
 * request. `Initialize` sets the user record and the network role, `InitGame` clears the last
 * match, and `CompleteInitGame` either deals a new deck or resumes from a kept snapshot. Both ways
 * fill `match_` and lay the cards before they meet in `BeginPlay`, which schedules the moment when
 * the table becomes playable. `phase_` says who may act, and `HaltPlay` sets it to `Over`.
 */
#include "briscola/match/GameManagerBriscola.h"

#include "briscola/CGlobalsBriscola.h"
#include "briscola/match/HandleDataDeck.h"
#include "briscola/online/CRemotePlayerBriscola.h"
#include "briscola/table/CCardInput.h"
#include "briscola/table/CSetLayoutBriscolaSingle.h"
#include "cardrules/online/OnlineRules.h"
#include "cardtable/online/HandleNetwork.h"
#include "cardtable/players/ComputerLevel.h"
#include "engine/io/Preferences.h"
#include "foundation/log/CLog.h"

namespace briscola {
namespace {

/// For the last dealt card to turn over.
constexpr float kSecondsAfterDeal = 0.3F;

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

void Append(CardNames& names, const CardList& cards) {
    for (const CardRef& card : cards)
        names.push_back(card->cardName);
}

} // namespace

GameManagerBriscola::GameManagerBriscola(CSetLayoutBriscolaSingle& layout, CCardInput& input)
    : TableMatch(layout, input), cardGameLayout_(layout) {}

// Defined here because the header only forward-declares `CAIPlayerBriscola`, and destroying the
// `unique_ptr` to it needs the complete type.
GameManagerBriscola::~GameManagerBriscola() = default;

void GameManagerBriscola::Initialize(bool singlePlayer, int networkId) {
    CGlobalsBriscola::User = std::make_shared<DecoupledCUser>();
    HandleNetwork::SetRole(singlePlayer, networkId);
    BecomeCurrent();
}

void GameManagerBriscola::WarmupTable(bool singlePlayer, int networkId) {
    CGlobalsBriscola::LoadFavouriteDeck();
    CGlobalsBriscola::LoadFavouriteTable(Shared::CGlobals::TABLE_BACKGROUND, true);
    Initialize(singlePlayer, networkId);
    RecoveryDifficultIA();
    // A snapshot belongs to an online match. Left in place, it would make `CompleteInitGame`
    // resume that match instead of dealing against the computer.
    if (singlePlayer)
        recoveryGameData.reset();
}

void GameManagerBriscola::RecoveryDifficultIA() {
    OnLoadDifficultIA(CGlobalsBriscola::RecoveryDiffucltIA_Local(CGlobalsBriscola::LOCAL_LAST_3_MATCH_RESULT));
}

void GameManagerBriscola::OnLoadDifficultIA(int difficult) {
    CGlobalsBriscola::SELECTED_DIFFICULTY = CGlobalsBriscola::DifficultyToAILevels(difficult);
    AI_LEVEL = ComputerLevel::AtCurrentTable(CGlobalsBriscola::SELECTED_DIFFICULTY,
                                             CAIPlayerBriscola::forceHighTablePremiunDict);
}

void GameManagerBriscola::InitGame(const std::optional<GameManagerStartGameParameters>& parameters) {
    CLog::Log("Game", "Init Game Briscola Single");
    phase_ = Phase::Dealing;
    SetState(STATES::NONE, 0);
    match_ = {};
    playersPoint_ = {};
    throwedCards = 0;
    // Only odd or even matters to `ChooseLeader`. The flag is true if the computer led last time:
    // that gives 1, so the player leads now; false gives 2, so the computer does.
    CONSECUTIVE_GAME = CGlobalsBriscola::START_HAND_PLAYER_SINGLE ? 1 : 2;
    // Without parameters, or with a negative total, the earlier count stays; a total of 4 makes
    // this match number 5.
    if (parameters && parameters->TotalGamePlayed >= 0)
        TotGamePlayed = parameters->TotalGamePlayed + 1;

    CreateTable();
    CleanTablePoints();
    SetBotData(TextNameLevelSingle());
    AwaitRewardSelector();
}

void GameManagerBriscola::CleanTablePoints() {
    cardGameLayout_.ShowScores(false);
    cardGameLayout_.ShowDeckCounter(false);
}

void GameManagerBriscola::CompleteInitGame() {
    // `BeginPlay` sets `gameStarted`, so a repeated call does not deal over a match in progress.
    if (!gameInitialized_ || gameStarted || phase_ == Phase::Over)
        return;
    if (recoveryGameData) {
        // The exchange empties the static snapshot before it is used, so the next match is dealt
        // afresh and does not resume the same position.
        FinalizeGameData(*std::exchange(recoveryGameData, std::nullopt));
        return;
    }
    if (!GenerateDeck()) {
        CLog::Log("Game", "Seme non valido!!");
        FailOnNetworkError();
        return;
    }

    const Cards deck = CardsNamed(deckOfCards);
    match_ = MatchState::Deal(deck, DealtFirst(), ChooseLeader());
    cardGameLayout_.CreateAllCardsDeck(deck);
    cardGameLayout_.GiveCardOnStart(match_.hands, match_.turn);
    BeginPlay(CSetLayoutBriscolaSingle::DealSeconds() + kSecondsAfterDeal);
}

// Fills the deck and its string form even when the result is false; the caller must then stop, as
// it does before any card is dealt.
bool GameManagerBriscola::GenerateDeck() {
    deckOfCards = HandleDataDeck(AnnounceSeed()).GenerateDeck();
    deckOfCardsString = HandleDataDeck::DeckToString(deckOfCards);
    return IsFullDeck(deckOfCards);
}

/// Against the computer the lead alternates from match to match. Online it is always the guest's.
Side GameManagerBriscola::ChooseLeader() {
    // Settled before the flag is rewritten below. Against the computer, the value stored now turns
    // the parity round in the next `InitGame`.
    const bool foeLeads = HandleNetwork::SINGLE_PLAYER
                              ? CONSECUTIVE_GAME % 2 == 0
                              : online::SideOf(online::kBriscolaLeader, HandleNetwork::IS_SERVER) == Side::Foe;
    if (HandleNetwork::SINGLE_PLAYER) {
        CGlobalsBriscola::START_HAND_PLAYER_SINGLE = foeLeads;
        engine::Preferences::SetString("startHandPlayerSingle", foeLeads ? "true" : "false");
    } else {
        // Online this flag does not decide the lead. With `CONSECUTIVE_GAME` at 1 the server
        // stores false and the guest true; at 2 it is the reverse.
        const bool startFlag = (CONSECUTIVE_GAME == 1) != HandleNetwork::IS_SERVER;
        CLog::Log("Multiplayer",
                  fmt::format("Start player: 1, fp: {}, sh: {}", TrueOrFalse(!startFlag), TrueOrFalse(startFlag)));
        CGlobalsBriscola::START_HAND_PLAYER_SINGLE = startFlag;
        engine::Preferences::SetString("startHandPlayerSingle", TrueOrFalse(startFlag));
    }
    return foeLeads ? Side::Foe : Side::Player;
}

// Common end of a fresh deal and a resumed match. `match_` must be complete and the cards created,
// since the opponent, the counters and the first turn are all taken from them.
void GameManagerBriscola::BeginPlay(float secondsToLayTable) {
    CLog::Log("Game", "Carta a tavola: " + match_.faceUp.Name());
    CLog::Log("Game", fmt::format("Regna: {}", SuitWord(match_.faceUp.suit)));
    SeatOpponent();
    // Must come before `ShowPoints`, which leaves the table alone until the match has started, and
    // before the delayed `TableReady`, which returns at once without it.
    gameStarted = true;
    // Taken from the match and not set to 0, because a resumed match may already have thrown
    // cards.
    throwedCards = match_.ThrownCards();
    RefershPoints();
    cardGameLayout_.ShowDeckCounter(true);
    ShowPoints(CGlobalsBriscola::SHOW_POINTS);
    CLog::Log("Game", fmt::format("------------ Game initialized ({}) ------------", CONSECUTIVE_GAME));

    Invoke(secondsToLayTable, [this] { TableReady(); });
    switchTurn(secondsToLayTable);
}

void GameManagerBriscola::SeatOpponent() {
    if (HandleNetwork::SINGLE_PLAYER)
        otherPlayer_ = std::make_unique<CAIPlayerBriscola>(AI_LEVEL, match_.faceUp);
    else
        otherPlayer_ = std::make_unique<CRemotePlayerBriscola>(AI_LEVEL, match_.faceUp);
    otherPlayer_->GM = this;
    otherPlayer_->Init(deckOfCards);
    // `Init` is given only the deck. This adds what has happened so far, which matters when the
    // match is resumed part way.
    otherPlayer_->RebuildMemory(match_);
    CLog::Log("Game", fmt::format("AI Level: {}", AI_LEVEL));
}

// Drops the delayed calls first, so that no pending throw or turn acts on a finished match. With
// `phase_` at `Over`, `Owes` is false for both sides.
void GameManagerBriscola::HaltPlay() {
    CancelInvoke();
    EndWaiting();
    phase_ = Phase::Over;
    waitOpponent = false;
}

// The choice is remembered even before the match starts, and `BeginPlay` applies it. Online the
// scores stay hidden whatever the choice.
void GameManagerBriscola::ShowPoints(bool enable) {
    CGlobalsBriscola::SHOW_POINTS = enable;
    if (gameStarted)
        cardGameLayout_.ShowScores(enable && HandleNetwork::SINGLE_PLAYER);
}

IDataTransfer* GameManagerBriscola::User() const {
    return CGlobalsBriscola::User.get();
}

CPlayer* GameManagerBriscola::OtherPlayer() const {
    return otherPlayer_.get();
}

std::optional<TableDescription> GameManagerBriscola::DescribeTable() const {
    if (!gameStarted)
        return std::nullopt;
    TableDescription table{.myTurn = AcceptsTap(),
                           .trump = match_.faceUp.Name(),
                           .deck = NamesOf(cardGameLayout_.cardsDeck),
                           .hand = NamesOf(cardGameLayout_.cardsUser),
                           .foeHand = NamesOf(cardGameLayout_.cardsFoe),
                           .pile = NamesOf(cardGameLayout_.OnPile(Side::Player)),
                           .foePile = NamesOf(cardGameLayout_.OnPile(Side::Foe))};

    // Merges both sides' desk cards by depth, comparing with the front card only. A foe card of
    // depth 4 goes before a player's card of depth 5; at equal depth it goes after.
    CardList desk = cardGameLayout_.OnDesk(Side::Player);
    for (const CardRef& card : cardGameLayout_.OnDesk(Side::Foe))
        desk.insert(!desk.empty() && card->depth() < desk.front()->depth() ? desk.begin() : desk.end(), card);
    // While a trick is being collected its cards are still on the desk objects, but they are
    // reported in the winner's pile, so the description already matches `match_`.
    CardNames& winnersPile = lastTrick_.winner == Side::Player ? table.pile : table.foePile;
    Append(phase_ == Phase::Collecting ? winnersPile : table.desk, desk);
    return table;
}

} // namespace briscola
