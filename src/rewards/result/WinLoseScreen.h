#pragma once

#include "cardtable/match/ResultAhead.h"
#include "foundation/events/AccountEvents.h"
#include "foundation/events/Subscribed.h"
#include "rewards/result/MultiplierOffer.h"
#include "rewards/result/ResultChain.h"
#include "services/sharing/SocialShareEventComponent.h"
#include "ui/views/ViewBase.h"

class BannerScore;
class RewardItem;
class TopBarFake;
struct LevelupData;
struct WinLoseViewModel;

/// The first view after a match: the verdict, the score, what was earned, and now and then the offer to multiply that
/// by watching a video. It only shows what the backend has decided.
class WinLoseScreen : public Subscribed<ViewBase>, public IBackendDataLoaded, public IResultAhead {
public:
    enum class EMatchResult { PlayerWins, PlayerLose, Tie };

    explicit WinLoseScreen(ResultChain::Simulation simulation = {});

    /// The switches of the app's result view; all off when there is none.
    static ResultChain::Simulation Simulation();
    static EMatchResult MatchResult();
    /// While the wheel is simulated, writes a sample one into the view model.
    static void PrepareToSimulateLuckyWheel();

    void SetupSocialShareButton(SocialShareType type, std::string message);

    void EnterScreen() override;
    void LeaveScreen() override;
    void OnDataLoaded() override;
    void OnResultAhead(GameResult result) override;

protected:
    void AwakeScreen() override;
    void EnterScreenOnce() override;

private:
    static WinLoseViewModel& Model();
    /// The pictures that the result shows in its first frames, the largest first.
    static std::vector<std::string> OpeningArt(EMatchResult result, bool isPremium, int premiumType);

    void InitializeLayout(EMatchResult result);
    bool CreateFoe(EMatchResult result);
    bool CreateSpecialObject();
    void OnSpecialObjectMessage(const std::string& message);
    void CreateBanner(EMatchResult result);
    void CreateRewards();
    void PlayResultSounds(EMatchResult result, bool hasSpecialObject);
    void ShowWaysOn(bool shown);
    bool GoHomeByBackKey();
    void ChooseGotoAfterEndMatch();
    void ReportGameOver() const;

    void UpdateMultiplierStatus(bool playerWon);
    void OnWatchAds();
    void AddExtraReward();
    void OnExtraRewardSaved(const std::shared_ptr<LevelupData>& answer);
    void AdoptLevelUp(const LevelupData& answer);

    ResultChain::Simulation simulation_;
    engine::Weak<TopBarFake> topBar_;
    engine::Weak<SocialShareEventComponent> socialShareEvent_;
    /// The parent of everything that is made for one showing.
    engine::Weak<engine::SceneObject> layout_;
    std::vector<engine::Weak<RewardItem>> rewards_;

    MultiplierOffer offer_;
    int rewardMultiplier_ = 0;
    int extraCurrency_ = 0;
    int extraExp_ = 0;
    bool hasMultipliedRewards_ = false;
};
