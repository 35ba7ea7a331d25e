/*
 * Drives AdsManager over a HouseAdverts network whose displays can be told to fail or stay silent.
 * The fixture listens to the advert and analytics events itself and writes them, with the rewards
 * of its video requests, into one list, so a test checks their order as well as their content.
 * Much of what decides whether an advert shows is static in AdsManager, CUser and CGlobals, so a
 * test sets that state before it asks.
 */
#include "backend/contract/records/AccountDetailsData.h"
#include "engine/views/Popup.h"
#include "foundation/events/AnalyticsEvents.h"
#include "foundation/events/ConnectionEvents.h"
#include "foundation/player/CGlobals.h"
#include "foundation/player/CUser.h"
#include "platform/adverts/HouseAdverts.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ButtonActionOnVideoReward.h"
#include "support/EngineTest.h"
#include "support/FreshPlayerState.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Behaviour = platform::StandIn::Behaviour;

class AdsTest : public EngineTest, public IAdsInterstitialStatus, public IAnalyticsCallbacks {
protected:
    // Session 13 is one where the built-in timeline allows both interstitials and banners even
    // after a lost match, so adverts are on unless a test changes something. These are statics, so
    // each test sets them again rather than relying on the one before.
    AdsTest() {
        EventSystem::Subscribe(this);
        AdsManager::sessionFromInstallation = 13;
        AdsManager::WonLastMatch = false;
        CUser::accountData = std::make_shared<AccountDetailsData>();
        ads.Init();
        tester.Run(0.1);
    }

    void InterstitialOpened() override { heard.emplace_back("opened"); }
    void InterstitialClosed() override { heard.emplace_back("closed"); }
    void OnVideoRewardWatched(int coins, int allCoins, const std::string&, const std::string& placement, int gems,
                              int allGems) override {
        heard.push_back(fmt::format("{}: {}/{} {}/{}", placement, coins, allCoins, gems, allGems));
    }

    // The amount goes into the same list as the opened and closed events. It is 1 for a video
    // watched to its end and 0 for one that was skipped or failed.
    void AskForVideo() {
        ads.showVideoReward(AdsManager::PLCM_PUSHWIN,
                            [this](const std::string&, int amount) { heard.push_back(std::to_string(amount)); });
        tester.Run(0.5);
    }
    // Waits up to 20 seconds of virtual time for the control. A failed ASSERT_TRUE leaves only
    // this helper, so the test itself goes on after it.
    void Tap(const std::string& id) {
        ASSERT_TRUE(tester.RunUntil([&] { return tester.CanTap(id); }, 20)) << id;
        tester.Tap(id);
        tester.Run(0.5);
    }
    // Hands the list over and leaves it empty, so the next check sees only what came after this
    // one.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    /// "y" or "n" for each of that many calls.
    static std::string Answers(int calls, bool (*rule)()) {
        std::string answers;
        // The calls are made in sequence on purpose: the rules count them, so a letter depends on
        // the calls before it.
        for (int call = 0; call < calls; ++call)
            answers += rule() ? 'y' : 'n';
        return answers;
    }

    FreshPlayerState player;
    platform::HouseAdverts network;
    AdsManager& ads = Spawn<AdsManager>("Ads", network);
    std::vector<std::string> heard;
};

TEST_F(AdsTest, TheBuiltInTimelineBringsAdvertsInStepByStep) {
    // The result of the last match matters in the middle sessions: session 5 after a win has
    // interstitials, while 8 and 9 after a loss do not. By session 13 a loss no longer holds them
    // back.
    const struct {
        int session;
        bool won, notice, interstitial, banner;
    } cases[] = {{2, true, false, false, false}, {3, true, true, false, false},  {4, true, true, false, false},
                 {5, true, true, true, false},   {8, false, true, false, false}, {9, false, true, false, true},
                 {12, true, true, true, true},   {13, false, true, true, true},  {500, false, true, true, true}};
    for (const auto& it : cases) {
        SCOPED_TRACE(it.session);
        AdsManager::sessionFromInstallation = it.session;
        AdsManager::WonLastMatch = it.won;
        // Starts as the opposite of the expected answer, so the check passes only if CheckTimeline
        // writes the value, whether true or false.
        bool notice = !it.notice;
        AdsManager::CheckTimeline("cmp", notice);
        EXPECT_EQ(notice, it.notice);
        EXPECT_EQ(ads.AdsEnabled("int"), it.interstitial);
        EXPECT_EQ(ads.AdsEnabled("bnr"), it.banner);
    }
}

TEST_F(AdsTest, UnknownFramesArePassedOverAndTheFirstDocumentStays) {
    // At session 13 the unknown "new" frame is ignored and the grace period has not begun, so
    // banners show. Its start is given as text and is still understood.
    CGlobals::ADS_TIMELINE =
        R"({"frames":[{"action":"new","start":0,"end":-1},{"action":"graceperiod","start":"20","end":30}]})";
    EXPECT_TRUE(ads.AdsEnabled("bnr"));
    CGlobals::ADS_TIMELINE = R"({"frames":[{"action":"all","start":0,"end":-1}]})";
    // Session 30 is the last of the grace period, whose end is inclusive. The banner is refused
    // because the first document still applies after the second is assigned.
    AdsManager::sessionFromInstallation = 30;
    EXPECT_FALSE(ads.AdsEnabled("bnr"));
}

TEST_F(AdsTest, RemovalOnboardingAndOfflinePlayStopAdvertsButNotVideos) {
    // Each reason starts from a new account, but nothing in the loop ends onboarding again, so
    // that reason has to stay last.
    const engine::Action reasons[] = {
        [] { CUser::accountData->NoAdsEnabled = true; }, [] { CUser::accountData->NoAdsForceRemove = 1; },
        [] { CUser::accountData.reset(); }, [] { GlobalsManager::Settings().OnboardingData.SetIsOnboarding(true); }};
    for (const auto& reason : reasons) {
        CUser::accountData = std::make_shared<AccountDetailsData>();
        reason();
        ads.ShowBanner(AdsManager::PLCM_BANNER);
        ads.ShowInterstitial(AdsManager::PLCM_INTERSTITIAL);
        tester.Run(1);
        EXPECT_THAT(tester.Labels(), IsEmpty());

        AskForVideo();
        Tap("Advert/close");
        // A watched video pays before it closes; a skipped or failed one closes first and then
        // answers 0.
        EXPECT_THAT(Heard(), ElementsAre("opened", "1", "closed"));
    }
}

TEST_F(AdsTest, InterstitialsAreSpacedOutByTheirCounters) {
    AdsManager::UpdateRemoteConfig(R"({"splash":{"rate":3,"no_splash":10},"wincheck":-1,"onend":"2","loose":3})");
    // The text "2" counts as the number 2, so every second call says yes.
    EXPECT_EQ(Answers(4, AdsManager::CheckOnEnd), "nyny");
    // With "loose" at 3 the third loss in a row says yes and the count starts again, so the fourth
    // says no. The win that follows says yes at once.
    EXPECT_EQ(Answers(4, [] { return AdsManager::RecordLoss(), AdsManager::CheckWonLastMatch(); }), "nnyn");
    EXPECT_EQ(Answers(1, [] { return AdsManager::RecordWin(), AdsManager::CheckWonLastMatch(); }), "y");

    AdsManager::sessionFromInstallation = 10;
    // Sessions up to and including "no_splash" get no splash advert. These five calls do not count
    // towards the rate either: at session 11 the first yes still takes four calls, three refusals
    // and then the advert.
    EXPECT_EQ(Answers(5, AdsManager::CheckSplashInterstital), "nnnnn");
    AdsManager::sessionFromInstallation = 11;
    EXPECT_EQ(Answers(8, AdsManager::CheckSplashInterstital), "nnnynnny");
}

TEST_F(AdsTest, AValueOfTheWrongKindEndsTheReadingOfTheSettings) {
    AdsManager::UpdateRemoteConfig(R"({"splash":{"rate":1},"wincheck":[],"onend":-1})");
    // The splash rate of 1 is in force, one refusal before each yes, although the array given for
    // "wincheck" stops the reading.
    EXPECT_EQ(Answers(4, AdsManager::CheckSplashInterstital), "nyny");
    EXPECT_EQ(Answers(2, AdsManager::CheckWonLastMatch), "yy");
    EXPECT_EQ(Answers(2, AdsManager::CheckOnEnd), "nn");
}

TEST_F(AdsTest, AnInterstitialWaitsForItsLoadAndEveryEndIsAnnounced) {
    network.failingDisplays = 1;
    ads.ShowInterstitial(AdsManager::PLCM_INTERSTITIAL);
    tester.Run(1);
    EXPECT_THAT(Heard(), ElementsAre("opened", "closed"));

    // The one failing display was used up by the first request, so this one shows. It adds only
    // its end to the list, and no message popup is left behind.
    ads.ShowInterstitial(AdsManager::PLCM_INTERSTITIAL);
    Tap("Advert/close");
    EXPECT_THAT(Heard(), ElementsAre("closed"));
    EXPECT_THAT(engine::Popup::Open(), IsEmpty());
}

TEST_F(AdsTest, ASkippedVideoIsAnsweredOnceAndNotReplayed) {
    AskForVideo();
    EXPECT_FALSE(tester.CanTap("Advert/close"));
    Tap("Advert/skip");
    // Runs long enough for a replay or a second answer to turn up if there were one.
    tester.Run(40);
    EXPECT_THAT(Heard(), ElementsAre("opened", "closed", "0"));
    EXPECT_THAT(engine::Popup::Open(), IsEmpty());
}

TEST_F(AdsTest, AVideoThatFailsIsReportedAndTheNextRequestLoadsAfresh) {
    // A silent network never answers, so the failure popup has to come from a time limit, within
    // the 20 seconds that Tap waits.
    const engine::Action troubles[] = {[this] { network.failingDisplays = 3; },
                                       [this] { network.behaviour = Behaviour::Fail; },
                                       [this] { network.behaviour = Behaviour::Silent; }};
    for (const auto& trouble : troubles) {
        trouble();
        AskForVideo();
        Tap("PopupSingleButton/confirm");
        EXPECT_THAT(Heard(), ElementsAre("opened", "closed", "0"));

        network.behaviour = Behaviour::Succeed;
        // Two failed displays in a row are retried unseen and the video still pays, whereas the
        // three set above end in the failure popup.
        network.failingDisplays = 2;
        AskForVideo();
        Tap("Advert/close");
        EXPECT_THAT(Heard(), ElementsAre("opened", "1", "closed"));
    }
}

TEST_F(AdsTest, ALockedButtonCostsOneVideoAndReportsItsReward) {
    GlobalsManager::Settings().SetCurrency1(500);
    GlobalsManager::Settings().SetCurrency2(7);
    auto& widget = Spawn<engine::Widget>("Test", "services/ads/VideoButton.qml", engine::Layer::Views);
    auto& button = widget.Object().Add<ButtonActionOnVideoReward>(widget.Root());
    // The comma expression records the call and returns 20, the reward in gems. The action credits
    // nothing itself, so the reported balance of 27 is the 7 held plus those 20, with the 500
    // coins unchanged.
    button.SetUp([this](const std::string& name) { return heard.push_back("action " + name), 20; }, false,
                 AdsManager::PLCM_FREEPRODUCT);

    button.Interact();
    Tap("Advert/close");
    // Once the video has been watched the button runs its action directly, which is why the list
    // has no second "opened".
    button.Interact();
    EXPECT_THAT(Heard(), ElementsAre("opened", "action video", "shop-free-spot: 0/500 20/27", "closed", "action "));
}

} // namespace
