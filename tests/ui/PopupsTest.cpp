/*
 * Drives popups, their queue, their timers and the panel slides through a simulated screen. A test
 * shows something, lets the tester run for some seconds, taps or presses back, and then reads
 * texts, tappability or recorded callbacks. Simulated time moves only when the tester runs, so an
 * expectation placed between two runs pins down what has already happened by then. Popups come
 * from shared managers and lists, while the fixture supplies the open host view that lies beneath
 * them.
 */
#include "backend/contract/links/PopupLinks.h"
#include "engine/core/Time.h"
#include "engine/system/Localization.h"
#include "support/RestCheck.h"
#include "ui/UiTest.h"
#include "ui/legacy/GenericPopup.h"
#include "ui/legacy/UIAnimation.h"
#include "ui/popups/DirectPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupQueue.h"
#include "ui/timers/PopupTimer.h"
#include "ui/timers/PopupTimerLabel.h"
#include "ui/timers/Timer.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;

namespace {

using PopupsTest = UiTest;

TEST_F(PopupsTest, EveryNamedPopupFitsInEveryLanguageAndItsButtonClosesIt) {
    for (const std::string& language : engine::Localization::Languages()) {
        engine::Localization::SetCurrent(language);
        for (const PopupInfo& info : PopupDataList::Load().items) {
            SCOPED_TRACE(language + " " + info.name);
            // The weak handle turns false once the popup is destroyed. That is how the last
            // expectation of the loop tells a popup that really went away from one that is merely
            // hidden.
            const engine::Weak<engine::Popup> popup = PopupManager::Instance().Show(info.name);
            ASSERT_TRUE(popup);
            // InstantShow skips the opening animation, so labels are measured and the button is
            // tapped in the final layout without running any frames.
            popup->InstantShow();
            for (const LabelOnScreen& label : tester.Labels())
                EXPECT_FALSE(label.cut) << label.text;
            EXPECT_TRUE(tester.Tap(popup->Name() + "/confirm"));
            tester.Run(0.3);
            EXPECT_FALSE(popup);
        }
    }
}

TEST_F(PopupsTest, AdditionsGoWhereTheDefinitionAllows) {
    PopupManager& popups = PopupManager::Instance();
    // Index 1 is the message, after the title. The same suffix is passed to both definitions, yet
    // only the first one appends it.
    popups.Show("AccountDeletedSuccess", " More.", {});
    EXPECT_THAT(PopupTexts().at(1), EndsWith("deleted. More."));
    popups.Show("AccountDeletedError", " More.", {});
    EXPECT_THAT(PopupTexts().at(1), Not(EndsWith("More.")));
    // A list fills the places between title and button: both outer texts still come from the
    // definition, and the two given strings stand in the middle.
    popups.Show("GetReferral", std::vector<std::string>{"From Ada", "+50"}, {});
    EXPECT_THAT(PopupTexts(), ElementsAre("Invitation reward", "From Ada", "+50", "Collect"));

    EXPECT_EQ(popups.Show("NoSuchPopup"), nullptr);
    EXPECT_EQ(popups.Show(PopupData(PopupSystem::Type::GenericReward, "A", "B")), nullptr);
}

TEST_F(PopupsTest, OnlyAQuestionThatCannotBeUndoneColoursItsAnswerAsADanger) {
    PopupManager& popups = PopupManager::Instance();
    const auto isDanger = [](const engine::Popup* popup) { return popup->Root().Get("destructive").AsBool(); };
    EXPECT_TRUE(isDanger(popups.Show("DeleteAccount")));
    EXPECT_FALSE(isDanger(popups.Show("ConnectToFacebook")));
    // DeleteAccount is shown a second time after a harmless question, so a flag that was set or
    // cleared only on the first showing would be noticed.
    EXPECT_TRUE(isDanger(popups.Show("DeleteAccount")));
    EXPECT_FALSE(isDanger(DirectPopup::Show(DirectPopup::Type::Doublebutton, {"Leave?", "Sure?", "No", "Yes"})));
}

TEST_F(PopupsTest, AQuestionBlocksTheViewAndIsAnsweredWhileTimeStandsStill) {
    Place("engine/Kit/Button.qml", {{"objectName", "beneath"}});
    // With the time scale at zero, anything in the popup that ran on scaled time would never
    // finish opening or closing.
    engine::Time::SetScale(0);
    std::string answers;
    const auto ask = [&](engine::Action first) {
        DirectPopup::Show(DirectPopup::Type::Doublebutton, {"Title", "Sure?", "First", "Second"},
                          {std::move(first), [&] { answers += "second "; }});
        tester.Run(0.3);
    };

    // With a first action given, back leaves the question open, so the tap on cancel still finds
    // it and adds "first ". With nullptr in its place, back closes the popup and adds nothing,
    // which leaves "first second " at the end.
    ask([&] { answers += "first "; });
    EXPECT_FALSE(tester.CanTap("Host/beneath"));
    tester.Back();
    EXPECT_EQ(answers, "") << "the back key must not run an action that may quit a match";
    tester.Tap("PopupRequester/cancel");
    ask(nullptr);
    tester.Tap("PopupRequester/confirm");
    ask(nullptr);
    tester.Back();
    tester.Run(0.3);

    EXPECT_EQ(answers, "first second ");
    EXPECT_TRUE(tester.CanTap("Host/beneath"));
}

TEST_F(PopupsTest, TheQueueWaitsForEveryOpenPopupAndEveryOpenViewThatHoldsTheScreen) {
    EXPECT_TRUE(PopupQueue::IsFree());
    const engine::Weak<engine::Popup> popup = PopupManager::Instance().Show("ConnectToFacebook");
    EXPECT_FALSE(PopupQueue::IsFree()) << "a popup is open";
    popup->Hide();
    tester.Run(0.5);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(PopupQueue::IsFree());

    auto& prize = Spawn<engine::View>("Prize", engine::Route{"Test", "Prize"}, "engine/Kit/View.qml");
    auto& gone = Spawn<engine::View>("Gone", engine::Route{"Test", "Gone"}, "engine/Kit/View.qml");
    // Hold only registers a view; the queue is blocked while a registered view is open. Two
    // holders are used so that the check has to look at both of them and cannot stop at the
    // latest.
    PopupQueue::Hold(prize);
    PopupQueue::Hold(gone);
    gone.InstantShow();
    EXPECT_FALSE(PopupQueue::IsFree()) << "the later holder is open";
    gone.Object().Destroy();
    // One frame lets the destruction take effect before the queue is asked again. InstantHide
    // further down needs no such frame.
    tester.Frame();
    EXPECT_TRUE(PopupQueue::IsFree()) << "a holder that is gone holds nothing";
    prize.InstantShow();
    EXPECT_FALSE(PopupQueue::IsFree()) << "the earlier holder is open";
    prize.InstantHide();
    EXPECT_TRUE(PopupQueue::IsFree());
    EXPECT_TRUE(host.IsOpen()) << "a view that does not hold leaves the screen free";
}

TEST_F(PopupsTest, ACountdownCallsBackOnceAndTheBackendsWaiterOutlastsIt) {
    // Instance() is called for its side effect alone, before Current() is used without a null
    // check.
    PopupManager::Instance();
    // After half a second 74.5 seconds remain, and the label rounds down to 01:14.
    IBackendPopups::Current()->ShowWaiter("Wait", "Reconnecting", 75);
    tester.Run(0.5);
    EXPECT_EQ(tester.TextOf("PopupWaiter/timer"), "01:14");

    int ends = 0;
    // SetTimer(1) replaces the waiter's long countdown. Three seconds then run well past its end,
    // so a callback that repeated would raise the count above one. Back must not close the waiter
    // either, since its label is read afterwards.
    PopupTimer::Of(*engine::Popup::Open().back())->SetTimer(1).SetOnEndTimer([&](int) { ++ends; });
    tester.Run(3);
    tester.Back();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(tester.TextOf("PopupWaiter/timer"), "00:00");
    // 3725 seconds are one hour, two minutes and five seconds; the format has no place for hours
    // and drops them.
    EXPECT_EQ(PopupTimer::FormatTimer(3725), "02:05");

    IBackendPopups::Current()->HideWaiter();
    EXPECT_THAT(engine::Popup::Open(), ElementsAre());
}

TEST_F(PopupsTest, TheCoinOfTheWaitOverAnOnlineTableTurnsWhileFreshRestsAndTurnsAgainWhenThePlayerStirs) {
    PopupManager::Instance();
    IBackendPopups::Current()->ShowMatchWaiter("Wait", "Reconnecting", "Leave", {});
    tester.Frame();
    ASSERT_FALSE(engine::Popup::Open().empty());
    ExpectRestsUntilStirred(tester, engine::Popup::Open().back()->Root().Find("coin"));
}

TEST_F(PopupsTest, AButtonCannotBeUsedWhileItCountsDown) {
    engine::Popup& popup = *PopupManager::Instance().Show("ConnectionStatusOfflineNoAccount");
    // After 1.5 of 3 seconds the button shows the remaining time rounded down, 00:01, and refuses
    // taps. At 3.5 seconds the message has changed and the button works. The plain reference stays
    // valid only because back does not close the popup during the countdown.
    PopupTimerLabel::Of(popup)->StartTimer(3, "Popup_offline_Trying_to_reconnect", "Popup_offline_Not_back_online",
                                           "Retry");
    tester.Run(1.5);
    tester.Back();
    EXPECT_EQ(popup.Find<engine::Label>("confirm").Text(), "00:01");
    EXPECT_FALSE(tester.CanTap("PopupSingleButton/confirm"));

    tester.Run(2);
    EXPECT_THAT(tester.TextOf("PopupSingleButton/message"), testing::HasSubstr("still offline"));
    EXPECT_TRUE(tester.CanTap("PopupSingleButton/confirm"));
}

TEST_F(PopupsTest, ATimerTicksAtItsPeriodAndCountsAPauseAsElapsed) {
    // Ten seconds with a tick every two. Pausing at 2.2 leaves 7.8, printed as 8. The pause lasts
    // 4.8 seconds and counts as elapsed, so after the resume the next tick reports 10 - 7 = 3, the
    // following one 1, and then the timer stops and ends at 0.
    Timer timer(std::chrono::seconds(10), 2);
    std::vector<std::string> signals;
    timer.Subscribe(host, [&](Timer&, const TimerSignalEventArgs& signal) {
        // The names are indexed by the value of the signal type, so they must stay in the order of
        // that enumeration; at() throws for a value beyond them.
        constexpr std::array kNames{"tick", "start", "pause", "unpause", "stop", "end"};
        signals.push_back(fmt::format("{} {:.0f}", kNames.at(static_cast<size_t>(signal.Type)), signal.Time.count()));
    });
    // The timer does not advance by itself: Update has to be called, here before every frame.
    tester.beforeFrame = [&] { timer.Update(); };

    timer.Start();
    // The second Start on a running timer sends no signal, whereas Start on a paused one resumes
    // it and sends "unpause".
    timer.Start();
    tester.Run(2.2);
    timer.Pause();
    tester.Run(4.8);
    timer.Start();
    tester.Run(5);

    EXPECT_THAT(signals,
                ElementsAre("start 10", "tick 8", "pause 8", "unpause 8", "tick 3", "tick 1", "stop 0", "end 0"));
}

TEST_F(PopupsTest, TheGenericPopupTakesInputOnlyWhileItStandsOpen) {
    const engine::Console::Capture console;
    auto& popup = Spawn<GenericPopup>("Generic");
    popup.TestOpenAccept(true, true);
    // At 0.2 seconds the popup is still opening and ignores taps; at 0.4 it accepts them. The
    // accept action does not run inside the tap but during the closing time that follows.
    tester.Run(0.2);
    EXPECT_FALSE(tester.CanTap("Generic/accept"));
    tester.Run(0.2);
    EXPECT_FALSE(tester.CanTap("Generic/decline"));
    ASSERT_TRUE(tester.Tap("Generic/accept"));
    EXPECT_FALSE(console.Contains("Test Popup Accepted"));

    tester.Run(0.4);
    EXPECT_TRUE(console.Contains("Test Popup Accepted"));
    EXPECT_FALSE(popup.IsShown());
}

TEST_F(PopupsTest, TheGenericPopupShowsOnlyWhatItIsGivenAndKeepsAnEarlierActionWhereNoneIsGiven) {
    auto& popup = Spawn<GenericPopup>("Generic");
    std::string pressed;
    // Empty button texts leave both buttons unusable, and an empty title leaves the ribbon blank.
    // The body is treated as markup, so its tags do not appear in the text.
    popup.Open("Plain <b>body</b>", "", "", "", true, false, false, nullptr, nullptr);
    tester.Run(0.1);
    EXPECT_EQ(tester.TextOf("Generic/body"), "Plain body");
    EXPECT_EQ(tester.TextOf("Generic/ribbonText"), "");
    EXPECT_FALSE(tester.CanTap("Generic/accept"));
    EXPECT_FALSE(tester.CanTap("Generic/decline"));

    popup.OpenAccept("Test/Tutorial/Body", "Test/Tutorial/Accept", "", true, false, true, [&] { pressed += "first "; });
    tester.Run(0.1);
    EXPECT_EQ(tester.TextOf("Generic/accept"), "Accept");
    EXPECT_FALSE(tester.CanTap("Generic/decline"));
    // The decline action is new, but the accept action is nullptr, so the one stored by OpenAccept
    // stays in force and the second tap adds "first ".
    popup.Open(
        "Test/Tutorial/Body", "Test/Tutorial/Decline", "Test/Tutorial/Accept", "Test/Tutorial/Title", true, false, true,
        [&] { pressed += "decline "; }, nullptr);
    tester.Run(0.1);
    EXPECT_EQ(tester.TextOf("Generic/ribbonText"), "A title");
    ASSERT_TRUE(tester.Tap("Generic/decline"));
    ASSERT_TRUE(tester.Tap("Generic/accept"));
    EXPECT_EQ(pressed, "decline first ");
}

TEST_F(PopupsTest, APanelSlidesByItsOwnWidthInAFifthOfASecondAndThenCallsBackOnce) {
    using Slide = void (*)(engine::Owner&, const engine::Item&, engine::Action);
    const struct {
        Slide slide;
        float from, to;
    } slides[] = {{UIAnimation::RightToCenter, 1080, 0},
                  {UIAnimation::CenterToRight, 0, 1080},
                  {UIAnimation::LeftToCenter, -1080, 0},
                  {UIAnimation::CenterToLeft, 0, -1080}};
    const engine::Item panel = Place("engine/Kit/Box.qml", {{"width", 1080}, {"height", 100}});
    for (const auto& [slide, from, to] : slides) {
        // The panel starts off both axes, so the slide itself has to place it at its starting x
        // and at y 0.
        panel.SetPosition({5, 5});
        int calls = 0;
        slide(host, panel, [&] { ++calls; });
        EXPECT_EQ(panel.Position(), engine::Vec2(from, 0));
        // The run stops at 0.15 seconds, before the slide ends, then at 0.25, after it. The last
        // 0.3 seconds would reveal a second call.
        tester.Run(0.15);
        EXPECT_EQ(calls, 0);
        tester.Run(0.1);
        EXPECT_EQ(panel.Position(), engine::Vec2(to, 0));
        tester.Run(0.3);
        EXPECT_EQ(calls, 1);
    }
}

} // namespace
