/*
 * Checks the top bar: who handles back and close, how long the loader blocks, how the counters
 * follow the balances, and how bursts of currency particles finish. The fixture spawns one bar and
 * records the names of the routes sent through the flow, so navigation can be compared as a list
 * of words. Balances are changed in the global settings, and the labels are read after running
 * simulated time.
 */
#include "ui/topbar/TopBar.h"

#include "engine/views/Flow.h"
#include "ui/UiTest.h"
#include "ui/currency/ParticleAttractorHandler.h"
#include "ui/currency/TopBarFake.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TopBarTest : public UiTest {
protected:
    // The bar is made by its member initialiser before this body runs, so the loader can be
    // created on the bar's own scene object.
    TopBarTest() {
        bar.SetLoader(TopBar::CreateLoader(bar.Object()));
        bar.Setup({.ShowBack = true, .ShowCoins = true, .ShowGems = true});
        engine::Flow::Sent().Connect(bar, [this](const engine::Route& route) { sent.push_back(route.name); });
    }

    TopBar& bar = Spawn<TopBar>("TopBar");
    std::vector<std::string> sent;
};

TEST_F(TopBarTest, AHandlerTakesOverTheBackButtonAndKeyUntilItRestoresThem) {
    engine::Action restore;
    int handled = 0;
    bar.SetupBack(true, [&](const engine::Action&, engine::Action restoreDefault) {
        ++handled;
        // The default behaviour is kept outside the handler so that the test can bring it back
        // later. Until restore() is called, presses go on reaching the handler.
        restore = std::move(restoreDefault);
    });
    tester.Tap("TopBar/back");
    tester.Back();
    // Disabling the button silences the key as well: the third press does not raise the count
    // above two.
    bar.EnableBackButton(false);
    tester.Back();
    EXPECT_EQ(handled, 2);
    EXPECT_THAT(sent, ElementsAre());

    bar.EnableBackButton(true);
    restore();
    // Back() followed at once by a tap sends a single route, not two.
    bar.Back();
    tester.Tap("TopBar/back");
    EXPECT_THAT(sent, ElementsAre("Back"));
}

TEST_F(TopBarTest, TheBackKeyPressesTheCloseButtonWhichAHeldBarKeeps) {
    bar.Setup({.FunctionButton = TopBar::FunctionButton::Close});
    // A bar that is not dynamic keeps its contents through Hide, which is why both the key and the
    // later tap still reach the close button.
    bar.SetDynamic(false);
    bar.Hide();
    bar.SetupCloseButton(engine::Route{"UI", "NewLevel"});
    tester.Back();
    // Without a route of its own, the close button falls back to sending "Back".
    bar.SetupCloseButton(std::nullopt);
    tester.Tap("TopBar/close");

    EXPECT_THAT(sent, ElementsAre("NewLevel", "Back"));
}

TEST_F(TopBarTest, EachLoaderBlocksTheScreenAndGetsItsOwnThirtySeconds) {
    // The first loader runs for 5 seconds and is hidden for 20. If its limit were still counting,
    // it would expire 5 seconds into the second one. The second survives 29 seconds and gives up
    // by 31, showing the text for its own reason.
    bar.ShowLoader(true, "Unavailable_Web");
    tester.Run(5);
    bar.ShowLoader(false);
    tester.Run(20);
    bar.ShowLoader(true, "Unavailable_Video");
    tester.Run(29);
    tester.Back();
    EXPECT_FALSE(tester.CanTap("TopBar/back"));
    EXPECT_THAT(sent, ElementsAre());
    EXPECT_THAT(PopupTexts(), ElementsAre());

    tester.Run(2);
    EXPECT_FALSE(bar.IsLoaderShown());
    EXPECT_THAT(PopupTexts(), ElementsAre("Oops!", HasSubstr("video"), "OK"));

    bar.ShowLoader(true);
    // With the popup disabled the loader outlasts the thirty seconds instead of closing.
    bar.DisableLoaderPopup();
    tester.Run(31);
    EXPECT_TRUE(bar.IsLoaderShown());
}

TEST_F(TopBarTest, TheCountersCountToEachNewBalanceAndNeverBelowZero) {
    GlobalsManager::Settings().SetCurrency1(12'517);
    // At 1.5 seconds the label must be strictly between the old and the new balance; by 2.5 it has
    // arrived.
    tester.Run(1.5);
    EXPECT_THAT(TopBar::GetCurrentCurrency(tester.TextOf("TopBar/coins")),
                testing::AllOf(testing::Gt(0), testing::Lt(12'517)));
    tester.Run(1);
    EXPECT_EQ(tester.TextOf("TopBar/coins"), "12,517");

    GlobalsManager::Settings().SetCurrency1(0);
    // RunUntil is expected to return false: the condition is tested throughout the 2.5 seconds and
    // must not come true.
    EXPECT_FALSE(tester.RunUntil([&] { return bar.Counters().Shown(TopBar::AttractorType::Base) < 0; }, 2.5));
    EXPECT_EQ(tester.TextOf("TopBar/coins"), "0");

    bar.Counters().downAnimationEnabled = false;
    // The gems start from a shown 50. With the downward animation off, 20 appears at once, without
    // running a frame.
    bar.SetCoins2Label(50);
    GlobalsManager::Settings().SetCurrency2(20);
    EXPECT_EQ(tester.TextOf("TopBar/gems"), "20");
}

TEST_F(TopBarTest, BalancesAreUnknownUntilAnAccountIsLoaded) {
    // An empty profile id marks the state without an account, so a balance of zero shows as a dash
    // there and not as "0".
    GlobalsManager::Settings().ProfileId.clear();
    GlobalsManager::Settings().SetCurrency1(0);
    bar.SetupData();
    EXPECT_EQ(tester.TextOf("TopBar/coins"), "–");
    EXPECT_EQ(tester.TextOf("TopBar/gems"), "–");

    GlobalsManager::Settings().ProfileId = "a player";
    GlobalsManager::Settings().SetCurrency1(700);
    bar.SetupData();
    EXPECT_EQ(tester.TextOf("TopBar/coins"), "700");
}

TEST_F(TopBarTest, EveryBurstFinishesExactlyOnce) {
    CurrencyEffects broken = CurrencyEffects::BuiltIn();
    // One effect has no template and another has no particles. Both must still call back, or
    // whoever waits for the burst would wait for ever.
    broken.premiumUp.reset();
    broken.baseDown->count = 0;
    auto& counters = Spawn<TopBarFake>("Fake", Place("ui/currency/TopBarFake.qml"), host.Root(), broken);
    std::vector<std::string> finished;
    const auto play = [&](const char* name, TopBar::AttractorType type, TopBar::ValueDirection direction) {
        // The name is captured by value because the callback can run after play has returned.
        counters.PlayCurrencyAttractor(type, host.Root(), direction, [&, name] { finished.emplace_back(name); });
        tester.Run(0.2);
    };

    play("first", TopBar::AttractorType::Base, TopBar::ValueDirection::Up);
    play("no template", TopBar::AttractorType::Premium, TopBar::ValueDirection::Up);
    play("no particles", TopBar::AttractorType::Base, TopBar::ValueDirection::Down);
    play("overlapping", TopBar::AttractorType::Base, TopBar::ValueDirection::Up);
    tester.Run(3);

    // The two empty bursts finish before the first real one, although they began later.
    EXPECT_THAT(finished, ElementsAre("no template", "no particles", "first", "overlapping"));
    EXPECT_EQ(counters.Object().ChildCount(), 0);
}

TEST_F(TopBarTest, EveryParticleArrivesAtTheCounterAndTheLastEndsTheBurst) {
    auto& particles = Spawn<engine::ParticleSystem>("Coins", *CurrencyEffects::BuiltIn().baseUp, host.Root());
    particles.SetOrigin({225, 700});
    const engine::Item icon = bar.Find("coinsIcon");
    int arrived = 0;
    // Minus one means not finished yet, which lets the loop below stop on any count from zero up.
    int arrivedAtFinish = -1;
    Spawn<ParticleAttractorHandler>("Attractor", icon)
        .PlayEffect(
            particles, [&] { ++arrived; }, [&] { arrivedAtFinish = arrived; });

    engine::Vec2 lastSeen;
    tester.RunUntil([&] {
        for (const auto& particle : particles.Particles())
            lastSeen = particle.position;
        return arrivedAtFinish >= 0;
    });
    EXPECT_EQ(arrived, particles.MaxParticles());
    // The finishing callback runs before the arrival callback of the last particle, so it sees one
    // arrival fewer than the total.
    EXPECT_EQ(arrivedAtFinish, arrived - 1);
    EXPECT_LT((lastSeen - icon.CanvasRect().Centre()).Length(), 50);
}

TEST_F(TopBarTest, AViewsOwnBarStartsFromTheBalancesBeforeTheMatch) {
    GlobalsManager::Settings().SetCurrency1(1000);
    // The saved 1000 is where the view's own bar starts. It holds that number while the coins fly,
    // then counts up to 4200. The gem balance did not change, so only one burst is created.
    bar.SaveLastCurrency();
    GlobalsManager::Settings().SetCurrency1(4200);
    auto& fake = Spawn<TopBarFake>("Fake", Place("ui/currency/TopBarFake.qml"), host.Root());

    fake.SetupData(true);
    tester.Run(2);
    EXPECT_EQ(tester.TextOf("Host/coins"), "1,000");
    EXPECT_EQ(fake.Object().ChildCount(), 1) << "a burst of coins, and none of gems";
    tester.Run(2);
    EXPECT_EQ(tester.TextOf("Host/coins"), "4,200");
}

} // namespace
