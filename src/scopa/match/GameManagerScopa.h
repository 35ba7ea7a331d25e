#pragma once

#include "cardrules/scopa/Snapshot.h"
#include "cardrules/score/ScoreData.h"
#include "cardtable/match/TableMatch.h"
#include "scopa/match/MovementGame.h"

#include <memory>

enum class CardCallback;

namespace scopa {

class CAIPlayerScopa;
class CCardInput;
class CSetLayoutScopaSingle;
class HandleUndo;
class Menu;
class ThrowMotions;

/// Runs one hand of a Scopa match on one table. The truth about the cards is a `HandState`; this class adds the turns,
/// the timing, the other device, and the game events through which the app hears of it all.
///
/// A throw goes THROWS_CARD, (SELECTED_CARDS,) HANDWIN, WAIT_HANDWIN, then NEXT_HAND or GIVE_CARD, and back to GAME.
class GameManagerScopa : public TableMatch {
public:
    /// `layout` and `input` are components of the same table.
    GameManagerScopa(CSetLayoutScopaSingle& layout, CCardInput& input);
    ~GameManagerScopa() override;

    /// Keeps the opponent's snapshot for the next online hand, which then resumes from it. False, and nothing is kept,
    /// when it is not sound. The own network id must already be set.
    static bool UpdateGameData(std::string_view gameData);

    const HandState& Hand() const { return hand_; }
    HandleUndo& Undo() const { return *handleUndo_; }

    void Initialize(bool singlePlayer, int networkId) override;
    void CompleteInitGame() override;
    void ShowPoints(bool) override {}
    /// Scores the hand as it stands on top of these totals; a negative one leaves that total as it is.
    void GameOver(int scorePlayer, int scoreFoe) override;
    void EndNow() override;

    IDataTransfer* Options() const override;
    IDataTransfer* User() const override;
    CPlayer* OtherPlayer() const override;
    int NumHand() const override { return hand_.NumHand(); }
    std::optional<TableDescription> DescribeTable() const override;

    void SetState(STATES newState, float delay, MovementPtr data = nullptr) override;
    /// Play goes on with the side whose turn it is.
    void BackToGame();
    void CallDelayAutobotAction() override;
    void TableReady() override;

    void CardLaunch(MovementPtr movement) override;
    void SelectPresaMultipla(int index, MovementPtr movement) override;
    void EndCardAnimationFromTableToDeck(engine::SceneObject& card) override;

    /// Takes the turn away from the user until `BackToGame`.
    void BeginUndo();
    void UndoFromDeckPlayerFoe(MovementPtr movement) override;
    void UndoFromTableToPlayerFoe(MovementPtr movement) override;

    void ExecLocalCommand(COMMANDS command, int param1, int param2, const std::string& param3,
                          const std::string& param4) override;
    std::string CollectGameData() override;

protected:
    void Awake() override;

private:
    /// The scope of each side, and the hands in which the user took the settebello.
    struct Tally {
        int scopeTaken = 0, scopeReceived = 0, settebelloHands = 0;
    };

    /// Who may move the hand on.
    enum class Phase {
        Dealing,  ///< Nobody: the table is being laid.
        Waiting,  ///< The side whose turn it is, by a throw.
        Choosing, ///< The user, by a choice of capture.
        Playing,  ///< Nobody: a throw, a new deal or an undo is being shown.
        Over,
    };

    // Starting and stopping.
    void WarmupTable(bool singlePlayer, int networkId) override;
    void LoadGameOptions();
    static void OnLoadDifficultIA(int difficult);
    void InitGame(const std::optional<GameManagerStartGameParameters>& parameters) override;
    void StartNewMatch(const std::optional<GameManagerStartGameParameters>& parameters);
    void OnSequenceLoaded(const CardNames& sequence);
    void SeatOpponent();
    void RestartGame() override;
    void HaltPlay() override;

    // Turns.
    static Side Turn();
    bool Owes(Side side) const override { return phase_ == Phase::Waiting && Turn() == side; }
    void ExecuteState(STATES executed, const MovementPtr& data);
    Side ChooseStarter();
    Side ChooseSinglePlayerStarter();
    void switchTurn(Side starter);
    void setTurn();
    void AnnounceTurn();
    void EndWaiting(Phase next);
    void AIAction() override;
    void ThrowComputerCard();

    // Dealing.
    void EndAnimDeckEnter();
    void GiveCardOnStart();
    void SetCardOnDesk();
    void GiveCard(CardCallback onArrival);
    void GiveNextCards();
    void ShowCounts();

    // Throws.
    std::shared_ptr<MovementGame> MovementOf(Side side, Card card) const;
    void ThrowCard(const std::shared_ptr<MovementGame>& movement);
    void HandleAnimCardThrowed(const std::optional<Cards>& capture);
    void CreatePresaMultipla();
    void TakeBackChoice();
    void CloseChooser();
    void AnimHandWin();
    float ReactToCapture(float capturePause);
    void EndLastThrow(float captureDelay);
    void LastCardThrowed(float delay, float takeOffDelay);
    Animations ExecuteAnimAvatar(Animations reaction);
    void RefershPoints();
    void EndUndoStep(const MovementGame& movement, float duration);

    // The end of the hand.
    void GameOver();
    void CheckForEndGame();
    void DealNewHand();
    void SettleReward(GameResult result);
    void EndMatch(bool won);
    void PlayOff();
    DataMap SaveRecord(bool won) const;
    /// The match's scope and settebelli, this hand's included once it has been scored.
    Tally MatchTally() const;
    void CreatePopEndGame(EGameEventType kind);
    void SendDataToAnalytics(const std::string& result) const;
    static std::string TextNameLevelSingle();

    // Online play.
    void ThrowRemoteCard(int choiceIndex);
    void ReceiveThrow(int choiceIndex, const std::string& cardName, const std::string& captureList);
    void FinalizeGameData(const Snapshot& snapshot);
    void RebuildLayout();
    void RebuildDeckCards();
    /// Returns the seconds until the last card leaves the deck.
    float RebuildThrowCards();
    static void PlayerReady();

    /// `CONSECUTIVE_GAME` changes sign after every hand. Above 0, the user leads; online, the lobby's owner.
    static constexpr int kPlayerLeads = kFirstHandCounter;

    static inline std::optional<Snapshot> recoveryGameData;

    CSetLayoutScopaSingle& cardGameLayout_;
    engine::Weak<HandleUndo> handleUndo_;
    engine::Weak<Menu> multiPresa_;
    std::unique_ptr<ThrowMotions> motions_;
    std::unique_ptr<CAIPlayerScopa> otherPlayer_;

    // The match.
    bool NUOVA_PARTITA = true; ///< The next hand begins a new match.
    int numManiAssolute_ = 0;  ///< Hands that this controller has started.
    int turnMatch_ = 0;        ///< Matches that it has started.
    int TotGamePlayed = 0;     ///< Odd when the user leads a single-player match.
    int numRoundPlayed_ = 0;
    PerSide<int> scoreTot_;
    Tally earlierHands_; ///< The scope and settebelli of the match's earlier hands.
    std::shared_ptr<ScoreData> lastScoreData_;

    // The hand.
    Phase phase_ = Phase::Dealing;
    HandState hand_;

    // The throw.
    std::shared_ptr<MovementGame> movement_;
    std::vector<Cards> combinations_;
    std::string COMPUTER_CARD;
};

} // namespace scopa
