#include "backend/braincloud/manager/BraincloudBackendManager.h"
#include "backend/braincloud/realtime/BraincloudManager.h"
#include "backend/contract/components/BackendAuthenticator.h"
#include "engine/system/Device.h"
#include "main/EmbeddedTransport.h"
#include "platform/cloud/CloudClient.h"
#include "scopa/ScopaTableTest.h"
#include "ui/views/ViewModels.h"

namespace scopa {
namespace {

/// A table whose results go to the real backend.
class SavedMatch : public ScopaTableTest {
protected:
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
        tester.Run(0.5);
        while (!cloud.IsIdle()) {
            if (cloud.Link().IsWaitingForServer())
                runtime.ServeEvents(std::chrono::milliseconds(10));
            else
                tester.Frame();
        }
        tester.Frame();
    }

    void Finish(int scorePlayer, int scoreFoe) {
        controller->GameOver(scorePlayer, scoreFoe);
        Settle();
    }

    platform::CloudClient cloud{MakeEmbeddedTransport(data.Path())};
    WinLoseViewModel& result = UIViewExtensions::GetViewModel<WinLoseViewModel>();
};

TEST_F(SavedMatch, ShowsWhatItEarnedAndNothingOfAnEarlierLevelUp) {
    Start();
    Finish(21, 0);
    EXPECT_EQ(summaries, 1);
    EXPECT_EQ(result.CurrencyGained, 4000);
    EXPECT_EQ(result.ExperienceGained, 21 * 20);
    EXPECT_GT(result.NewPlayerLevel, 0);
    EXPECT_FALSE(result.PrizeWheelData.empty());

    Start();
    Finish(0, 3);
    EXPECT_EQ(result.CurrencyGained, 0);
    EXPECT_EQ(result.NewPlayerLevel, -1);
    EXPECT_TRUE(result.PrizeWheelData.empty());
}

TEST_F(SavedMatch, ThatFailsEndsOnceAndShowsNoRewards) {
    using enum platform::CallFault;
    for (const std::optional<platform::CallFault> fault : {std::optional(Fail), std::optional(Unanswered), {}}) {
        Start();
        result.CurrencyGained = result.ExperienceGained = 7;
        if (fault)
            cloud.Link().Spoil(cloud.Link().LastCallNumber() + 1, *fault);
        else
            engine::Device::ForceReachable(false);
        Finish(3, 1);
        tester.Run(60);
        EXPECT_EQ(summaries, 1);
        EXPECT_EQ(result.CurrencyGained, -1);
        EXPECT_EQ(result.ExperienceGained, -1);
    }
}

TEST_F(SavedMatch, AnsweredLateDoesNotReachTheNextMatch) {
    Start();
    cloud.Link().Spoil(cloud.Link().LastCallNumber() + 1, platform::CallFault::AnswerLost);
    controller->GameOver(3, 1);
    tester.Run(0.5);
    Start();
    Settle();
    EXPECT_EQ(result.CurrencyGained, 0);
}

} // namespace
} // namespace scopa
