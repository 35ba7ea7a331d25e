/*
 * Checks the life of screens: the hooks the flow calls, lookups of views and models, the
 * bootstrap, visibility handlers, shadows and the older screen switcher. Most tests spawn a small
 * recording screen, drive it through the flow or its view, and compare the hooks or states that
 * result. Several expectations depend on whether frames have run, because showing, hiding and
 * destroying may finish later than the call that starts them.
 */
#include "engine/views/Flow.h"
#include "ui/UiTest.h"
#include "ui/legacy/ScreenSystem.h"
#include "ui/legacy/ViewVisibilityHandler.h"
#include "ui/shadows/Shadow.h"
#include "ui/topbar/TopBar.h"
#include "ui/views/ViewBase.h"
#include "ui/views/ViewBootstrap.h"
#include "ui/views/ViewModels.h"

using testing::ElementsAre;

namespace {

// A screen that writes down its hooks in the order they arrive, so a test can compare the whole
// sequence at once.
class Screen : public ViewBase {
public:
    explicit Screen(TopBarItemsVisibility topBar = {}) : ViewBase("engine/Kit/View.qml", topBar) {}

    void EnterScreen() override {
        // The base runs first because it calls the one-time hooks; "enter" therefore comes after
        // "scopa", "awake" and "once" in the list.
        ViewBase::EnterScreen();
        hooks.emplace_back("enter");
    }
    void LeaveScreen() override { hooks.emplace_back("leave"); }

    std::vector<std::string> hooks;

protected:
    void SetupGameSegmentScopa() override { hooks.emplace_back("scopa"); }
    void SetupGameSegmentBriscola() override { hooks.emplace_back("briscola"); }
    void AwakeScreen() override { hooks.emplace_back("awake"); }
    void EnterScreenOnce() override { hooks.emplace_back("once"); }
};

using ViewsTest = UiTest;

TEST_F(ViewsTest, TheFlowRunsAScreensHooksAndAnOverlayGivesItsTopBarBack) {
    // The edition decides which segment hook runs: with Scopa, "scopa" is recorded and "briscola"
    // is not.
    Edition::SetCurrent(Edition(Edition::Game::Scopa));
    Spawn<TopBar>("TopBar");
    auto& match = Spawn<Screen>("Match", TopBarItemsVisibility{.ShowBack = true});
    Spawn<Screen>("Other", TopBarItemsVisibility{.FunctionButton = TopBar::FunctionButton::Close});
    // The flag on the first transition makes Other an overlay: Match is not left while it lies on
    // top. The second transition has no flag and replaces Match.
    engine::Flow::Define({{"Match", ""}, {"Other", ""}},
                         {{"Match", {"UI", "Overlay"}, "Other", true}, {"Match", {"UI", "Page"}, "Other"}});

    engine::Flow::Enter("Match");
    engine::Flow::Send("UI", "Overlay");
    EXPECT_FALSE(tester.CanTap("TopBar/back"));
    ASSERT_TRUE(tester.Tap("TopBar/close"));
    // The list is traced in two halves. The overlay adds nothing to it, since Match stays entered.
    // The page adds "leave", and going back adds "enter" alone, because the one-time hooks do not
    // repeat.
    engine::Flow::Send("UI", "Page");
    engine::Flow::Back();

    EXPECT_TRUE(tester.CanTap("TopBar/back"));
    EXPECT_THAT(match.hooks, ElementsAre("scopa", "awake", "once", "enter", "leave", "enter"));
}

TEST_F(ViewsTest, LookupsPreferAnOpenScreenAndShareOneModel) {
    // The hidden screen is spawned first, so a lookup that simply took the first match would
    // return the wrong one.
    auto& hidden = Spawn<Screen>("Hidden");
    auto& open = Spawn<Screen>("Open");
    open.View().Show();

    EXPECT_EQ(UIViewExtensions::GetView<Screen>(), &open);
    // The filter rejects the open screen, and the lookup then falls back to the hidden one.
    EXPECT_EQ(UIViewExtensions::GetView<Screen>([&](const Screen& screen) { return &screen != &open; }), &hidden);
    EXPECT_TRUE(UIViewExtensions::IsVisible("Open"));
    EXPECT_FALSE(UIViewExtensions::IsVisible("Hidden"));

    UIViewExtensions::GetViewModel<ShopViewModel>().newSection = "GEM";
    // The lookup by category and name reaches the same model as the lookup by type. A wrong model
    // type or a different letter case in the category gives nullptr.
    EXPECT_EQ(UIViewExtensions::GetViewModel<ShopViewModel>("HomePage", "Shop")->newSection, "GEM");
    EXPECT_EQ(UIViewExtensions::GetViewModel<WinLoseViewModel>("HomePage", "Shop"), nullptr);
    EXPECT_EQ(UIViewExtensions::GetViewModel<ShopViewModel>("Homepage", "Shop"), nullptr);
}

TEST_F(ViewsTest, ButtonsComeBackAsTheyWereAndAListIsFilledOnce) {
    auto& screen = Spawn<Screen>("Screen");
    const auto on = screen.Root().Create("engine/Kit/Button.qml").As<engine::Button>();
    // This button is disabled from the start. Enabling the screen's buttons restores their earlier
    // state, so it must stay disabled.
    const auto off = screen.Root().Create("engine/Kit/Button.qml", {{"interactable", false}}).As<engine::Button>();
    screen.SetButtonsEnabled(false);
    EXPECT_FALSE(on.IsInteractable());
    screen.SetButtonsEnabled(true);
    EXPECT_TRUE(on.IsInteractable());
    EXPECT_FALSE(off.IsInteractable());

    std::vector<std::string> selected;
    // The trailing pack accepts whatever further arguments FillList passes, as only the item and
    // its selection matter here.
    const auto add = [&](const ListItemType& item, bool isSelected, auto&&...) {
        if (isSelected)
            selected.push_back(item.serverName);
    };
    // The same list is filled twice; if the second pass added items again, the selected name would
    // appear two times.
    for (int time = 0; time < 2; ++time)
        screen.FillList(GlobalsManager::Globals().GetAvatars().GetList(), {}, "", add, "newAvatar_03");
    EXPECT_THAT(selected, ElementsAre("newAvatar_03"));
}

TEST_F(ViewsTest, TheBootstrapReportsEachViewOnceAndSkipsABrokenOne) {
    struct Splash : SubscribedComponent, IUILoader {
        void SingleViewLoaded(int index, int total) override { heard.push_back(fmt::format("{}/{}", index, total)); }
        void ViewsLoadingComplete(ViewBootstrap&) override { heard.emplace_back("complete"); }
        std::vector<std::string> heard;
    };
    const engine::Console::Capture console;
    auto& canvas = engine::Scene::Create("Canvas");
    // The default-made template in the middle cannot be instantiated. Its index is logged and its
    // progress report is left out, so the splash hears 0/3, 2/3 and then the completion.
    const std::vector views{ViewTemplate::Of<Screen>("A"), ViewTemplate(), ViewTemplate::Of<Screen>("B")};
    Spawn<ViewBootstrap>("Step", canvas, ViewTemplate::Of<Splash>("Splash"), views).Init();
    tester.Run(1);

    EXPECT_THAT(canvas.GetInChildren<Splash>()->heard, ElementsAre("0/3", "2/3", "complete"));
    EXPECT_TRUE(console.Contains("viewToLoad[1] caused an instantiation error"));
    EXPECT_EQ(canvas.ChildCount(), 5);
    EXPECT_FALSE(TopBar::Instance()->IsLoaderShown());
}

TEST_F(ViewsTest, AVisibilityHandlerSparesItsOwnViewUnlessAsked) {
    using Visibility = ViewVisibilityHandler::Visibility;
    auto& other = Spawn<Screen>("Other");
    // The handler sits on the host's own object, which makes "Host" its own view. "Gone" names no
    // view and must not keep the entry after it from being applied.
    auto& handler = host.Object().Add<ViewVisibilityHandler>(std::vector<ViewVisibilityHandler::View>{
        {{}, "Host", Visibility::Hide}, {{}, "Gone", Visibility::Show}, {{}, "Other", Visibility::InstantShow}});

    handler.ChangeVisibility();
    EXPECT_TRUE(host.IsOpen());
    EXPECT_EQ(other.View().GetState(), engine::View::State::Visible);
    handler.ChangeVisibilitySelf();
    // No frame has run since the call, so the host is caught while hiding and not yet hidden.
    EXPECT_EQ(host.GetState(), engine::View::State::Hiding);
}

TEST_F(ViewsTest, AShadowExistsOnlyWhileItsViewIsOpen) {
    struct Shaded : Screen {
        using Screen::Screen;
        void AwakeScreen() override { Add<ShadowPreset>(Root(), Shadow::Look()).Cast(); }
    };
    auto& screen = Spawn<Shaded>("Shaded");
    const auto shadowsAfterAWhile = [&] {
        // Half a second lets showing or hiding finish, so the count is taken in the settled state.
        tester.Run(0.5);
        return screen.Object().GetAllInChildren<Shadow>().size();
    };

    EXPECT_EQ(shadowsAfterAWhile(), 0U);
    screen.View().Show();
    EXPECT_EQ(shadowsAfterAWhile(), 1U);
    screen.View().Hide();
    EXPECT_EQ(shadowsAfterAWhile(), 0U);
}

TEST_F(ViewsTest, TheOlderSwitcherChangesOnlyToItsOwnScreens) {
    struct OldScreen : GameScreenBase {
        void SetInteractivity(bool) override {}
        void EnterScreen(const std::string& type) override { ScreenType = type; }
        // The old screen hands over and exits at once when told to leave, so one frame after the
        // request is enough to complete the change.
        void LeaveScreen(const std::string&) override {
            ChangeScreen();
            Exit();
        }
    };
    // The return type is spelled out because plain deduction would drop the reference and return a
    // copy instead of the component in the scene.
    const auto make = [](engine::SceneObject& object) -> GameScreenBase& { return object.Add<OldScreen>(); };
    auto& system = Spawn<ScreenSystem>("Screens", ScreenSystem::Templates{{"First", make}, {"Second", make}}, "First");
    tester.Frame();

    // This name is not among the templates, so the request is ignored and First stays current.
    system.ChangeScreen("MenuPageScreen");
    EXPECT_EQ(system.CurrentScreen()->ScreenType, "First");
    system.ChangeScreen("Second");
    tester.Frame();
    EXPECT_EQ(system.CurrentScreen()->ScreenType, "Second");
    EXPECT_EQ(system.PreviousScreen(), "First");
    // The screen that was left is gone after the frame, and only the current one remains.
    EXPECT_EQ(system.Object().ChildCount(), 1);
}

} // namespace
