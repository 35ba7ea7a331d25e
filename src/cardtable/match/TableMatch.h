#pragma once

#include "cardrules/match/Side.h"
#include "cardtable/match/GameManager.h"

class AnimationManager;
class CardTapInput;
class OnlineLink;

/// A match controller that plays on a table: all that Scopa and Briscola do alike with the table's view, its input,
/// the opponent's character and the other device.
class TableMatch : public GameManager {
public:
    /// Does nothing while a match is set up.
    void StartGame(bool singlePlayer, int networkId,
                   const std::optional<GameManagerStartGameParameters>& parameters) override;
    void StopGame() override { RestartGame(); }
    void PauseGame() override;
    void ResumeGame() override;
    void LockInput() override;
    void UnlockInput() override;
    void Dispose() override;
    CSetLayoutBase* CardGameLayout() const override { return &layout_; }
    /// Also lights the felt under the hand, or puts that light out.
    void SetEnableCardsUserInteractive(bool interactive) override;
    void CallDelayAIAction() override;
    void HandSeatBack() override;

    /// A tap on one of the user's cards would throw it.
    bool AcceptsTap() const;

protected:
    /// `layout` and `input` are components of the same table.
    TableMatch(CSetLayoutBase& layout, CardTapInput& input) : layout_(layout), inputCard_(input) {}

    /// Loads the deck's pictures, takes up the role and chooses the computer's level.
    virtual void WarmupTable(bool singlePlayer, int networkId) = 0;
    virtual void InitGame(const std::optional<GameManagerStartGameParameters>& parameters) = 0;
    /// The match waits for that side's throw.
    virtual bool Owes(Side side) const = 0;
    /// Has the computer throw, if it plays for an opponent who owes a card.
    virtual void AIAction() = 0;
    /// Ends every wait; nobody may throw any more.
    virtual void HaltPlay() = 0;
    virtual void RestartGame();

    /// Builds the table, without its turn banner showing.
    void CreateTable();
    /// Puts the computer's picture and level where the table has places for them.
    void SetBotData(const std::string& levelName);
    /// Deals at once online, and in single player once the reward selector is done.
    void AwaitRewardSelector();
    /// False at a table without a character.
    bool ShowReaction(Animations reaction);

    /// The seed of the next deck, which it logs; 0 in single player.
    static int AnnounceSeed();
    /// Who gets the first card of each pair, so that both devices give the same cards to the same person.
    static Side DealtFirst();
    /// Null in single player.
    static OnlineLink* Link();
    static bool IsFriendlyMatch();
    /// The experience that each point of a won match earns: one rate in single player, another online.
    static int GetExperience();
    bool ComputerPlaysFoe() const;
    /// Online, sends a throw to the server as a turn of the match: the user's, which goes on to the other device, or
    /// the computer's for an opponent who has left, so that the server's referee follows the game to its end.
    void SendThrow(int choiceIndex, Card card, const std::string& captureList, Side side = Side::Player) const;
    /// Online, notes whose throw is awaited.
    void AwaitThrowOf(Side side);
    /// The opponent's throw has arrived but is still to be played, so a snapshot would miss it.
    bool IsThrowQueued() const;
    /// At the end of an online match or of a tied hand.
    void SendNewSeed() const;
    void FailOnNetworkError();

    /// Names of delayed calls.
    static constexpr const char* kComputerThrow = "ComputerThrow";
    static constexpr const char* kComputerThinking = "CallDelayAIAction";
    static constexpr const char* kTurnBanner = "EnableTurnIndicator";

    bool gameInitialized_ = false;

private:
    void PrepareOpponentsSeat();

    CSetLayoutBase& layout_;
    CardTapInput& inputCard_;
    engine::Weak<AnimationManager> animAvatar_;
};
