#include "app/consent/ConsentManager.h"
#include "engine/io/Preferences.h"
#include "platform/adverts/HouseAdverts.h"
#include "platform/consent/TestConsent.h"
#include "services/ads/AdsManager.h"
#include "support/EngineTest.h"
#include "support/FreshPlayerState.h"

#include <algorithm>

namespace {

using Behaviour = platform::StandIn::Behaviour;

class ConsentTest : public EngineTest {
protected:
    void StartSession(int session) {
        AdsManager::sessionFromInstallation = session;
        Spawn<ConsentManager>("Consent", service, ads);
    }
    // Time runs before the tap so that the notice can appear, and after it so that the answer can
    // take effect. A failed ASSERT leaves only this helper, and the calling test goes on.
    void Answer(const std::string& button) {
        tester.Run(0.5);
        ASSERT_TRUE(tester.Tap("ConsentNotice/" + button));
        tester.Run(0.5);
    }
    // Counts over the whole log of the test, so a second session in the same test adds to the
    // first.
    long AdsStarts() const {
        return std::ranges::count_if(log.lines, [](const std::string& line) {
            return line.find("Initializing IronSource") != std::string::npos;
        });
    }

    FreshPlayerState player;
    engine::Console::Capture log;
    platform::TestConsent service;
    platform::HouseAdverts network;
    // Declared after network, which its initialiser uses.
    AdsManager& ads = Spawn<AdsManager>("Ads", network);
};

TEST_F(ConsentTest, TheNoticeWaitsForThePlayerAndCanBeAnsweredAgainFromTheSettings) {
    StartSession(3);
    // Far longer than the six seconds after which a service without an answer lets the ads start:
    // a notice on screen has to hold them back.
    tester.Run(20);
    EXPECT_EQ(AdsStarts(), 0);
    Answer("agree");
    EXPECT_EQ(engine::Preferences::GetInt("consent"), 1);
    EXPECT_EQ(AdsManager::CONSENT, 1);

    ConsentManager::ShowNotice();
    Answer("disagree");
    // The fallback of -1 tells a stored refusal, 0, from no stored answer at all.
    EXPECT_EQ(engine::Preferences::GetInt("consent", -1), 0);
    EXPECT_EQ(AdsManager::CONSENT, 0);
    EXPECT_EQ(AdsStarts(), 1);
    EXPECT_TRUE(log.Contains("Event: PreferencesClickDisagreeToAll"));
}

TEST_F(ConsentTest, ANoticeReopenedFromTheSettingsAndLeftUnansweredKeepsTheAnswerForTheNextStart) {
    StartSession(3);
    Answer("agree");
    ConsentManager::ShowNotice();
    tester.Run(0.5);
    ASSERT_TRUE(tester.CanTap("ConsentNotice/agree"));
    // The app ends here, with the notice up.
    EXPECT_FALSE(service.ShouldCollectConsent());
    EXPECT_EQ(engine::Preferences::GetInt("consent", -1), 1);
}

TEST_F(ConsentTest, AServiceThatNeverGetsReadyHoldsTheStartOnlyBrieflyAndTheStoredAnswerStands) {
    // Both rounds share one log. The first has no stored answer and a silent service, and ends
    // with one start; the second stores 1, meets a failing service and ends with two, hence stored
    // + 1.
    for (const int stored : {0, 1}) {
        service.behaviour = stored ? Behaviour::Fail : Behaviour::Silent;
        if (stored)
            engine::Preferences::SetInt("consent", stored);
        StartSession(3);
        tester.Run(6);
        EXPECT_EQ(AdsStarts(), stored + 1);
        EXPECT_EQ(AdsManager::CONSENT, stored);
    }
}

TEST_F(ConsentTest, ANoticeThatComesLateDoesNotEndTheStepTwice) {
    StartSession(3);
    service.behaviour = Behaviour::Silent;
    // Enough for the step to end without the service, so the answer below comes after the ads have
    // started and must leave the count at 1.
    tester.Run(6);
    EXPECT_EQ(AdsStarts(), 1);

    service.behaviour = Behaviour::Succeed;
    service.ShowNotice();
    Answer("agree");
    EXPECT_EQ(AdsStarts(), 1);
}

} // namespace
