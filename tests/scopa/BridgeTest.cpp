/*
 * Plays Scopa matches against the real backend code over an embedded transport and checks what the
 * result view model shows afterwards. A match is started, opened at the backend and finished, and
 * Settle is called after each request so that its answer has arrived before anything is read.
 * Faults are planted on the link by call number.
 */
#include "backend/braincloud/manager/BraincloudBackendManager.h"
#include "backend/braincloud/realtime/BraincloudManager.h"
#include "backend/contract/components/BackendAuthenticator.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "engine/system/Device.h"
#include "main/EmbeddedTransport.h"
#include "platform/cloud/CloudClient.h"
#include "scopa/ScopaTableTest.h"
#include "support/ServerProcess.h"
#include "ui/views/ViewModels.h"

namespace scopa {
namespace {

/// A table whose results go to the real backend.
class SavedMatch : public ScopaTableTest {
protected:
    // The cloud member exists before this body runs, so the client components spawned here find it
    // in place. Signing in has to be settled before a test opens a match.
    SavedMatch() {
        Spawn<BraincloudManager>("Client");
        Spawn<BraincloudBackendManager>("Backend");
        Settle();
        FindBackendComponent<BackendAuthenticator>()->AuthenticateDevice([](ResponseType, const auto&) {}, true);
        Settle();
        GameManager::CoinsWon = 4000;
    }

    /// The clock stands still while the server works, so that only a spoiled call can time out.
    void Settle() {
        // Gives calls that wait for a frame the chance to go out before the link is asked whether
        // it is idle.
        tester.Run(0.5);
        while (!cloud.IsIdle()) {
            if (cloud.Link().IsWaitingForServer())
                runtime.ServeEvents(std::chrono::milliseconds(10));
            else
                tester.Frame();
        }
        tester.Frame();
    }

    /// Opens the match at the backend, as the match view's selector does.
    void Open() {
        FindBackendComponent<BackendDataManipulator>()->GetRewardSelector({}, "free");
        Settle();
    }

    void Finish(int scorePlayer, int scoreFoe) {
        controller->GameOver(scorePlayer, scoreFoe);
        Settle();
    }

    platform::CloudClient cloud{MakeEmbeddedTransport(data.Path(), kResultsAtOnce)};
    WinLoseViewModel& result = UIViewExtensions::GetViewModel<WinLoseViewModel>();
};

TEST_F(SavedMatch, ShowsWhatItEarnedAndNothingOfAnEarlierLevelUp) {
    Start();
    Open();
    Finish(21, 0);
    EXPECT_EQ(summaries, 1);
    EXPECT_EQ(result.CurrencyGained, 4000);
    // Each of the 21 points earns 20 experience, 420 in all, which is also enough to reach a new
    // level.
    EXPECT_EQ(result.ExperienceGained, 21 * 20);
    EXPECT_GT(result.NewPlayerLevel, 0);
    EXPECT_FALSE(result.PrizeWheelData.empty());

    // The second match uses the same view model, so the level and the wheel of the first must be
    // cleared: -1 stands for no new level.
    Start();
    Open();
    Finish(0, 3);
    EXPECT_EQ(result.CurrencyGained, 0);
    EXPECT_EQ(result.NewPlayerLevel, -1);
    EXPECT_TRUE(result.PrizeWheelData.empty());
}

TEST_F(SavedMatch, ThatFailsOrIsRefusedEndsOnceAndShowsNoRewards) {
    using enum platform::CallFault;
    const struct {
        const char* name;
        std::optional<platform::CallFault> fault;
        bool opened = true;
        bool reachable = true;
    } cases[] = {
        {"never opened", {}, false}, {"failed", Fail}, {"unanswered", Unanswered}, {"offline", {}, true, false}};
    for (const auto& save : cases) {
        Start();
        if (save.opened)
            Open();
        // Marks both gains with a value that is neither a reward nor -1, so the checks below prove
        // that this round wrote them.
        result.CurrencyGained = result.ExperienceGained = 7;
        // The next call is the save. This has to come after Open, whose own request would
        // otherwise take the spoiled number.
        if (save.fault)
            cloud.Link().Spoil(cloud.Link().LastCallNumber() + 1, *save.fault);
        engine::Device::ForceReachable(save.reachable);
        Finish(3, 1);
        // Long enough for a call that gets no answer to time out.
        tester.Run(60);
        EXPECT_EQ(summaries, 1) << save.name;
        EXPECT_EQ(result.CurrencyGained, -1) << save.name;
        EXPECT_EQ(result.ExperienceGained, -1) << save.name;
    }
}

TEST_F(SavedMatch, AnsweredLateDoesNotReachTheNextMatch) {
    Start();
    Open();
    cloud.Link().Spoil(cloud.Link().LastCallNumber() + 1, platform::CallFault::AnswerLost);
    // GameOver is called directly because Finish would settle the call. The next match has to
    // start while the answer is still outstanding.
    controller->GameOver(3, 1);
    tester.Run(0.5);
    Start();
    Settle();
    // Both the 4000 coins of the earlier match and the -1 of a failed save would show here if its
    // outcome had reached this one.
    EXPECT_EQ(result.CurrencyGained, 0);
}

} // namespace
} // namespace scopa
