#pragma once

#include "briscola/match/MovementGame.h"
#include "cardrules/briscola/Snapshot.h"
#include "cardtable/match/TableMatch.h"

#include <memory>

namespace briscola {

class CAIPlayerBriscola;
class CCardInput;
class CSetLayoutBriscolaSingle;

/// Runs one Briscola match on one table. The truth about the cards is a `MatchState`; this class adds the turns, the
/// timing, the other device, and the game events through which the app hears of it all.
///
/// A trick goes THROWS_CARD twice, then HANDWIN, WAIT_HANDWIN, GIVE_CARD, WAIT_GIVE_CARD, and back to GAME.
class GameManagerBriscola : public TableMatch {
public:
    static constexpr int MAX_NUM_CARDS_PLAYED = kDeckSize;
    static constexpr float TURN_INDICATOR_DELAY = 1;

    /// `layout` and `input` are components of the same table.
    GameManagerBriscola(CSetLayoutBriscolaSingle& layout, CCardInput& input);
    ~GameManagerBriscola() override;

    /// Keeps the opponent's snapshot for the next online match, which then resumes from it. False, and nothing is kept,
    /// when it is not sound. The own network id must already be set.
    static bool UpdateGameData(std::string_view gameData);

    /// It is ahead of the table while a trick is being collected.
    const MatchState& Match() const { return match_; }

    void Initialize(bool singlePlayer, int networkId) override;
    void CompleteInitGame() override;
    void ShowPoints(bool enable) override;
    /// Ends the match with these points; a negative number leaves that side's as they are.
    void GameOver(int scorePlayer, int scoreFoe) override;
    void EndNow() override { GameOver(-1, -1); }

    IDataTransfer* User() const override;
    CPlayer* OtherPlayer() const override;
    std::optional<TableDescription> DescribeTable() const override;

    void SetState(STATES newState, float delay, MovementPtr data = nullptr) override;
    void CardLaunch(MovementPtr movement) override;
    void CallDelayAutobotAction() override;
    void TableReady() override;

    void ExecLocalCommand(COMMANDS command, int param1, int param2, const std::string& param3,
                          const std::string& param4) override;
    std::string CollectGameData() override;

private:
    /// Who may move the match on.
    enum class Phase {
        Dealing,    ///< Nobody: the table is being laid.
        Waiting,    ///< The side whose turn it is, by a throw.
        Playing,    ///< Nobody: a throw or a draw is being shown.
        Collecting, ///< Nobody: a trick is on its way to the pile.
        Over,
    };

    // Starting and stopping.
    void WarmupTable(bool singlePlayer, int networkId) override;
    static void RecoveryDifficultIA();
    static void OnLoadDifficultIA(int difficult);
    void InitGame(const std::optional<GameManagerStartGameParameters>& parameters) override;
    void CleanTablePoints();
    bool GenerateDeck();
    static Side ChooseLeader();
    void BeginPlay(float secondsToLayTable);
    void SeatOpponent();
    void HaltPlay() override;

    // Turns.
    bool Owes(Side side) const override { return phase_ == Phase::Waiting && match_.turn == side; }
    void ExecuteState(STATES executed, const MovementPtr& data);
    void switchTurn(float delay);
    void setTurn();
    void AnnounceTurn(float settling = 0);
    void HideTurnIndicator();
    void EndWaiting();
    void EndAnimOnStart();
    void AIAction() override;
    bool CheckValidCardAI(std::string_view cardName) const;
    std::string GetFirstAvailableCard() const;
    void ThrowFoeCard(std::string cardName, float delay);

    // Tricks.
    void ThrowCard(const MovementGame& movement);
    void AnimHandWin();
    void AnnounceResultAhead() const;
    float CheckAnimationAvatar(float delayState);
    void EndAnimWin();
    void RefershPoints();
    void GiveCard();
    void BackToGame();

    // The end of the match.
    void GameOver();
    int Experience() const;
    DataMap SaveRecord() const;
    DataMap ResultRecord() const;
    static std::string TextNameLevelSingle();
    static std::string TextGainCoins();

    // Online play.
    /// The card of that name in either hand, or null.
    CCard* getCardData(std::string_view cardName) const;
    void ReceiveThrow(const CCommand& command);
    void FinalizeGameData(const Snapshot& snapshot);

    /// The name of a delayed call.
    static constexpr const char* kFreeHand = "EndAnimOnStart";

    static inline std::optional<Snapshot> recoveryGameData;

    CSetLayoutBriscolaSingle& cardGameLayout_;
    std::unique_ptr<CAIPlayerBriscola> otherPlayer_;

    int TotGamePlayed = 0;
    Phase phase_ = Phase::Dealing;
    MatchState match_;
    Trick lastTrick_;
    PerSide<int> playersPoint_; ///< As the counters show them, and as the match ends.
};

} // namespace briscola
