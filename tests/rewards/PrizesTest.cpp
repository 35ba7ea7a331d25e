/*
 * Covers the daily calendar, the chest and the lookup of a reward's looks. The calendar is driven
 * by raising the backend's data response, the chest by filling its view model before its node is
 * entered, and the lookup is called directly.
 */
#include "rewards/RewardsTest.h"
#include "rewards/chest/OpenChestScreen.h"
#include "rewards/daily/DailyPrizeScreen.h"
#include "ui/rewards/RewardIconController.h"

namespace {

class Prizes : public RewardsTest {
protected:
    void SendCalendar(std::size_t days, int step, bool isRedeemed = false) {
        const auto calendar = std::make_shared<DailyRewardsData>();
        calendar->rewards.assign(days, {"currency1", 1000});
        calendar->step = step;
        calendar->isRedeemed = isRedeemed;
        EventSystem::Raise(&IDailyRewardsResponseCallbacks::OnDataResponse, true, calendar);
        tester.Run(1);
    }
};

TEST_F(Prizes, TheCalendarOpensOnlyForAPrizeThatItCanShow) {
    const auto& screen = Spawn<DailyPrizeScreen>("DailyPrize");
    // Each of these calendars fails for its own reason: already redeemed, a step below 0, a step
    // one past the last of 7 days, 8 days, and no days at all.
    SendCalendar(7, 2, true);
    SendCalendar(7, -1);
    SendCalendar(7, 7);
    SendCalendar(8, 0);
    SendCalendar(0, 0);
    EXPECT_EQ(Node(), "HomePage");

    SendCalendar(3, 1);
    EXPECT_EQ(Node(), "DailyPrize");
    // Steps count from 0, so step 1 means that day 0 is ticked and day 1 glows. The cell of day 3
    // exists but stays hidden.
    for (int day = 0; day < 4; ++day) {
        const engine::Item cell = screen.Find("day" + std::to_string(day));
        EXPECT_EQ(cell.IsVisible(), day < 3);
        EXPECT_EQ(cell.Get("ticked").AsBool(), day == 0);
        EXPECT_EQ(cell.Get("glowing").AsBool(), day == 1);
    }
}

TEST_F(Prizes, TheDayToCollectCallsWhileFreshRestsAndCallsAgainWhenThePlayerStirs) {
    const auto& screen = Spawn<DailyPrizeScreen>("DailyPrize");
    SendCalendar(3, 1);
    ASSERT_EQ(Node(), "DailyPrize");
    ExpectRestsUntilStirred(tester, screen.Find("day1").Find("icon"));
}

TEST_F(Prizes, AChestCreditsItsCurrenciesOnceAndCannotBeClosedBeforeItOpens) {
    Spawn<OpenChestScreen>("OpenChest");
    UIViewExtensions::GetViewModel<ChestRewardViewModel>().rewards = {
        {"frame", 5}, {"coins", 1500}, {"currencyPremium", 7}, {"unheard of", 3}};
    // Half a second leaves the chest still opening, so the back key must do nothing and no coins
    // may have arrived.
    Open("OpenChest", 0.5);
    tester.Back();
    EXPECT_EQ(Node(), "OpenChest");
    EXPECT_EQ(Coins(), 0);

    tester.Run(2);
    // The short run catches the view while it is closing, when a second tap must not be possible.
    Tap("OpenChest/close", 0.1);
    EXPECT_FALSE(tester.CanTap("OpenChest/close"));
    tester.Run(3);
    EXPECT_EQ(Node(), "HomePage");
    EXPECT_EQ(Coins(), 1500);
    EXPECT_EQ(GlobalsManager::Settings().Currency2(), 7);
}

TEST_F(Prizes, ARewardLooksLikeTheFirstEntryThatListsItsCode) {
    constexpr engine::Color kRed{1, 0, 0, 1};
    const RewardIconController icons({
        {{"coins"},
         "Reward_Coins",
         kRed,
         std::make_shared<DailyRewardIconsContainer>(std::vector<std::string>{"icons/coin"})},
        {{"coins", "gems"}, "Reward_Gems", {0, 0, 1, 1}, nullptr},
    });
    // Both entries list this code, and the first one decides. Its container holds one icon, so
    // index 0 finds it while 1 and -1 give none.
    EXPECT_EQ(icons.GetTextColor("coins"), kRed);
    EXPECT_TRUE(icons.GetData("coins", 5, 0).icon);
    EXPECT_FALSE(icons.GetData("coins", 5, 1).icon);
    EXPECT_FALSE(icons.GetData("coins", 5, -1).icon);
    EXPECT_EQ(icons.GetData("gems", 5, 0).flavourText, "Gems");
    // Codes are matched with regard to case, and an unknown one yields an empty text and a default
    // colour.
    EXPECT_EQ(icons.GetData("Coins", 5, 0).flavourText, "");
    EXPECT_EQ(icons.GetTextColor("Coins"), engine::Color());
}

} // namespace
