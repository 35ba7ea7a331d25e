/*
 * Checks small interface parts one at a time: player and reward displays, badges, choice controls,
 * paging, animated text and handlers for the screen's shape. Parts are placed on the host view,
 * and a component is usually spawned to control a QML item there. Tests then read the properties
 * and texts of that item, after running time where the part animates. Controls are also watched
 * through their signals, to separate what the player did from what code set up.
 */
#include "engine/system/Localization.h"
#include "support/RestCheck.h"
#include "ui/UiTest.h"
#include "ui/animation/GroupAnimator.h"
#include "ui/choices/CardPreview.h"
#include "ui/choices/GameModeUI.h"
#include "ui/choices/ItemUnitController.h"
#include "ui/choices/RowPoints.h"
#include "ui/choices/SliderKnob.h"
#include "ui/choices/TextCycler.h"
#include "ui/layout/AspectRatioHandlers.h"
#include "ui/legacy/LocalizeImage.h"
#include "ui/paging/ContentManager.h"
#include "ui/player/NotificationIconCreator.h"
#include "ui/rewards/DailyRewardAnimatorController.h"
#include "ui/rewards/RewardsContainer.h"
#include "ui/text/TextTypewriter.h"

using testing::ElementsAre;

namespace {

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, TheAvatarShowsANameLiterallyAndAnEmptyBarForALevelWithoutLength) {
    UserSettings& settings = GlobalsManager::Settings();
    settings.DisplayName = "<b>Ada";
    // The bar measures progress within the level: 2500 - 1000 = 1500 gained out of 4000 - 1000 =
    // 3000, hence half full.
    settings.UserExperienceCurrentLevel = 1000;
    settings.UserExperience = 2500;
    settings.UserExperienceNextLevel = 4000;
    auto& display = ItemComponent::Create<AvatarDisplay>(host.Object(), host.Root());
    const auto share = [&] {
        // One second lets the bar finish moving before its value is read.
        tester.Run(1);
        return display.Find("userExperience").Get("value").AsFloat();
    };

    display.UpdateValues();
    EXPECT_EQ(tester.TextOf("Host/userName"), "<b>Ada");
    EXPECT_EQ(tester.TextOf("Host/userExperienceLabel"), "1,500/3,000");
    EXPECT_FLOAT_EQ(share(), 0.5F);
    // Start and end of the level are both 40, so its length is zero. The share must come out as 0
    // and not as the result of a division by zero.
    display.UpdateExperienceSlider(50, 40, 40);
    EXPECT_EQ(share(), 0);
}

TEST_F(WidgetsTest, AMultiplierCountsEachRewardUpInItsOwnForm) {
    auto& board = ItemComponent::Create<RewardsContainer>(host.Object(), host.Root());
    auto& coins = ItemComponent::Create<RewardItem>(board.Object(), board.Container());
    board.ExperienceRow().SetType("xp", 150);
    // The label text and the number are given separately. The multiplied label is built from 1500
    // and not from the text, so "1.500" turns into "3,000", while the experience row keeps its own
    // form, "+300XP".
    coins.Setup(engine::Picture::Load("icons/coin"), "1.500", {}, "coins", 1500);

    board.ExperienceRow().ShowMultiplier(2);
    coins.ShowMultiplier(2);
    tester.Run(2);
    EXPECT_EQ(board.ExperienceGained().Text(), "+300XP");
    EXPECT_EQ(coins.Find<engine::Label>("label").Text(), "3,000");

    // The handle is taken first so that it can show, once the board is destroyed, that the QML
    // item went with its scene object.
    const engine::Item item = board.Root();
    board.Object().Destroy();
    tester.Run(0.1);
    EXPECT_FALSE(item);
}

TEST_F(WidgetsTest, AButtonHasOneBadgeWhichCountsFromTwo) {
    const engine::Item button = Place("engine/Kit/Button.qml");
    // The button has children of its own, so badges are counted as the difference from this
    // number.
    const std::size_t ownParts = button.Children().size();
    const NotificationIconCreator& creator = NotificationIconCreator::Instance();

    creator.UpdateIcon(button, 1);
    // Asking for an icon when the button already has one adds nothing. With a count of 1 the badge
    // carries no text; the number appears from 2 on.
    creator.CreateIcon(button);
    EXPECT_EQ(button.Children().size(), ownParts + 1);
    EXPECT_EQ(button.Children().back().As<engine::Label>().Text(), "");
    creator.UpdateIcon(button, 2);
    EXPECT_EQ(button.Children().back().As<engine::Label>().Text(), "2");
    creator.RemoveIcon(button);
    EXPECT_EQ(button.Children().size(), ownParts);
}

TEST_F(WidgetsTest, AChestPlaysTheTriggerThatStandsAtTheEndOfTheFrame) {
    const auto chest = Place("ui/rewards/DailyRewardChest.qml").As<engine::Animator>();
    auto& controller = Spawn<DailyRewardAnimatorController>("Chest", chest, [] { return true; });
    controller.Idle();
    tester.Run(0.1);
    EXPECT_TRUE(chest.Get("calling").AsBool());

    // The three calls come without a frame between them, so none of them is played on its own.
    // What is left after the reset decides, and the chest ends up open.
    controller.Collect();
    controller.Close();
    controller.ResetTrigger();
    tester.Run(1);
    EXPECT_TRUE(chest.Get("open").AsBool());
}

TEST_F(WidgetsTest, AChestThatCallsShakesWhileFreshRestsAndShakesAgainWhenThePlayerStirs) {
    const engine::Item chest = Place("ui/rewards/DailyRewardChest.qml");
    // Idle puts the chest into its calling state; the shared check then follows the item from
    // movement to rest and back.
    Spawn<DailyRewardAnimatorController>("Chest", chest.As<engine::Animator>(), [] { return true; }).Idle();
    ExpectRestsUntilStirred(tester, chest);
}

TEST_F(WidgetsTest, RibbonsGoToTheWinnersOfARow) {
    using Both = RowPoints::BothBehaviour;
    struct Case {
        int left;
        int right;
        Both both;
        std::pair<bool, bool> ribbons;
    };
    auto& row = ItemComponent::Create<RowPoints>(host.Object(), host.Root());
    const auto ribbons = [&] {
        return std::pair(row.Find("leftRibbon").IsVisible(), row.Find("rightRibbon").IsVisible());
    };

    for (const Case& each :
         {Case{3, 1, Both::BothWinningActive, {true, true}}, Case{0, 3, Both::BothWinningActive, {false, true}},
          Case{2, 2, Both::BothWinningActive, {true, true}}, Case{2, 2, Both::BothWinningInactive, {false, false}},
          Case{0, 0, Both::BothWinningActive, {false, false}}}) {
        row.Init(each.left, each.right, RowPoints::Behaviour::GreatherThanZeroActive, each.both);
        EXPECT_EQ(ribbons(), each.ribbons) << each.left << ":" << each.right;
    }
    row.Init(true, false, RowPoints::Behaviour::Default, Both::BothWinningInactive);
    EXPECT_EQ(ribbons(), std::pair(true, false));
    // The first pair fixes the element type for the braced ones. Init is called again after each
    // change of language, and the accented answers must come through intact.
    for (const auto& [language, yes] : {std::pair("English", "Yes"), {"Italian", "Sì"}, {"Spanish", "Sí"}}) {
        engine::Localization::SetCurrent(language);
        row.Init(true, false, RowPoints::Behaviour::Default, Both::BothWinningInactive);
        EXPECT_EQ(tester.TextOf("Host/leftLabel"), yes);
        EXPECT_EQ(tester.TextOf("Host/rightLabel"), "No");
    }
}

TEST_F(WidgetsTest, TilesReportTheChoiceWithoutStoringIt) {
    const engine::Item grid = Place("ui/choices/ItemUnitGrid.qml", {{"width", 400}});
    auto& tiles = Spawn<ItemUnitController>("Tiles", ItemType::Cards, grid);
    auto& preview = Spawn<CardPreview>("Preview", host.Root().Create("ui/choices/CardPreview.qml"));
    std::vector<std::string> reported;
    tiles.OnItemUnitSelected.Connect(host, [&](const CatalogueEntry& entry) {
        reported.push_back(ServerNameOf(entry));
        preview.SetCardPreview(entry);
    });

    // The initial choice is reported like a tap, so the preview is filled from the start and
    // "napoletane" leads the list.
    tiles.SetInitialItemUnit();
    ASSERT_TRUE(tester.Tap("Host/notturne"));

    EXPECT_THAT(reported, ElementsAre("napoletane", "notturne"));
    EXPECT_TRUE(grid.Find("notturne").Get("selected").AsBool());
    EXPECT_FALSE(grid.Find("napoletane").Get("selected").AsBool());
    EXPECT_TRUE(preview.Find("cards").IsVisible());
    // The tap changed the tiles and the preview but not the stored card type. Storing is a
    // separate call, and it refuses a game type because these tiles were made for cards.
    EXPECT_EQ(GlobalsManager::Globals().GetCardsType(), "napoletane");
    EXPECT_THROW(tiles.SaveSelectedItemUnit(GameType()), std::invalid_argument);
}

TEST_F(WidgetsTest, KnobsAndCyclersReportOnlyWhatThePlayerDoes) {
    auto& knob = Spawn<SliderKnob>("Knob", Place("engine/Kit/Switch.qml", {{"objectName", "knob"}, {"x", 300}}));
    auto& cycler =
        Spawn<TextCycler>("Cycler", Place("ui/choices/TextCycler.qml"), std::vector<std::string>{"YES", "NO", "OK"});
    std::vector<int> reported;
    // The knob reports as 10 or 11, so its entries cannot be confused with the cycler's indices 0
    // to 2.
    knob.OnKnobValueChange.Connect(host, [&](bool on) { reported.push_back(on ? 11 : 10); });
    cycler.OnKnobValueChange.Connect(host, [&](int index) { reported.push_back(index); });
    // Setting the initial state reports nothing; the list below holds only the five taps.
    knob.SetInitialState(true);
    cycler.SetInitialState(2);

    // The knob starts on, so it gives 10 and then 11. The cycler starts at 2: next wraps to 0,
    // previous wraps back to 2, and another previous reaches 1, which is "NO" shown in its
    // localised form.
    for (const char* control : {"Host/knob", "Host/knob", "Host/next", "Host/previous", "Host/previous"})
        tester.Tap(control);

    EXPECT_THAT(reported, ElementsAre(10, 11, 0, 2, 1));
    EXPECT_EQ(tester.TextOf("Host/option"), "No");
}

TEST_F(WidgetsTest, DisplaysFollowTheRulesAndTheLanguage) {
    const engine::Label label = PlaceLabel();
    const auto flag = Place("engine/Kit/Picture.qml").As<engine::Image>();
    Spawn<GameModeUI>("Mode", label);
    Spawn<LocalizeImage>("Flag", flag,
                         std::vector<LocalizedSprite>{{"English", engine::Picture::Load("flags/en")},
                                                      {"Italian", engine::Picture::Load("flags/it")}});

    GlobalsManager::Globals().SetGameType("napola");
    // A copy is kept because the label changes with the language. Both displays follow without a
    // frame being run.
    const std::string english = label.Text();
    EXPECT_THAT(english, testing::StartsWith("Napola\n"));
    engine::Localization::SetCurrent("Italian");
    EXPECT_NE(label.Text(), english);
    EXPECT_EQ(flag.Get("name").AsText(), "flags/it");
}

TEST_F(WidgetsTest, PagesTurnBySwipeButtonAndTimer) {
    const engine::Item root = Place("ui/paging/PagedContent.qml", {{"width", 400}, {"height", 300}});
    for (int page = 0; page < 3; ++page)
        root.Find("pages").Create("engine/Kit/Label.qml", {{"objectName", "page"}, {"plain", std::to_string(page)}});
    Spawn<ContentManager>("Pages", root, PagingOptions{.useTimer = true, .isLimitedSwipe = true});
    tester.Frame();
    const auto swipe = [&](float y, float distance) {
        // The content covers y from 200 to 500, so a drag that starts at 100 begins above it and
        // does not count, even though it ends inside.
        tester.Drag({200, y}, {200 + distance, 300});
        return tester.TextOf("Host/page");
    };

    EXPECT_EQ(swipe(300, -50), "0");
    EXPECT_EQ(swipe(100, -120), "0") << "it began outside";
    EXPECT_EQ(swipe(300, 120), "0") << "a limited swipe does not wrap";
    // The swipe has to be longer than 50: a drag of exactly 50 left the page alone, and 51 turns
    // it.
    EXPECT_EQ(swipe(300, -51), "1");
    tester.Tap("Host/nextPage");
    // The button wraps from the last page to the first even though swipes may not. Page 0 then
    // stays for 3.9 seconds, and the timer turns it before 5.1.
    tester.Tap("Host/nextPage");
    tester.Run(3.9);
    EXPECT_EQ(tester.TextOf("Host/page"), "0");
    tester.Run(1.2);
    EXPECT_EQ(tester.TextOf("Host/page"), "1");
}

TEST_F(WidgetsTest, TheTypewriterKeepsTagsAndLettersWholeAndDropsAReplacedText) {
    const engine::Label label = PlaceLabel();
    auto& typewriter = Spawn<TextTypewriter>("Typewriter", label);
    std::string completed;
    typewriter.Write("Never finished", [&] { completed += "first"; });
    tester.Run(0.1);
    // Replacing the text drops the first callback for good. The new text ends in an unfinished
    // tag, which must not appear on the label.
    typewriter.Write("è<b>ñ</b><i", [&] { completed += "second"; });

    std::vector<std::string> shown;
    tester.beforeFrame = [&] {
        // Only changes are recorded. Letters of two bytes arrive whole, and an opening tag arrives
        // in one step, so neither half a letter nor a lone "<" is ever in the list.
        if (shown.empty() || shown.back() != label.Text())
            shown.push_back(label.Text());
    };
    tester.Run(2);
    EXPECT_THAT(shown, ElementsAre("è", "è<b>", "è<b>ñ", "è<b>ñ</b>"));
    EXPECT_EQ(completed, "second");
}

TEST_F(WidgetsTest, AGroupPlaysItsAnimatorsTwoLevelsDeep) {
    std::vector<engine::Item> nested{Place("engine/Kit/Motion.qml")};
    // Four motions are nested, and the group starts at the outermost. It plays that one and two
    // levels below it, so the fourth keeps a progress of 0.
    for (int level = 1; level <= 3; ++level)
        nested.push_back(nested.back().Create("engine/Kit/Motion.qml"));
    // A child that is not an animator, which the group has to pass over.
    nested.front().Create("engine/Kit/Label.qml");
    Spawn<GroupAnimator>("Group", nested.front(), true);
    tester.Run(0.5);

    std::vector<float> progress;
    for (const engine::Item& motion : nested)
        progress.push_back(motion.Get("progress").AsFloat());
    EXPECT_THAT(progress, ElementsAre(1, 1, 1, 0));
}

TEST_F(WidgetsTest, AScreenTakesTheFirstCloseShapeAndHandlersTheNearestOfTheirOwn) {
    using enum AspectRatioType;
    // 1080/2340 is about 0.46 and is taken as _9x20, though 9/20 is 0.45, so the match allows some
    // tolerance. A square screen ends up as _3x4.
    for (const auto& [ratio, shape] : {std::pair(1080.F / 2340, _9x20), {0.75F, _3x4}, {16.F / 9, _16x9}, {1.F, _3x4}})
        EXPECT_EQ(AspectRatioUtils::GetCurrentAspectRatio(ratio), shape) << ratio;

    using enum EAspectRatioHandlerBehaviour;
    // Neither shape is the screen's own. The nearest rule picks 2 from _9x16, while the matching
    // rule finds nothing and leaves a scale of 1.
    const ByAspectRatio<float> scales{{_4x3, 3}, {_9x16, 2}};
    const engine::Item item = PlaceLabel();
    Spawn<uiScaleAspectRatioHandler>("Nearest", item, ApplyOnNearestAspectRatio, scales);
    EXPECT_EQ(item.Get("scale").AsFloat(), 2);
    Spawn<uiScaleAspectRatioHandler>("Matching", item, ApplyOnlyOnMatchingAspectRatio, scales);
    EXPECT_EQ(item.Get("scale").AsFloat(), 1);

    Spawn<uiRectAspectRatioHandler>("Inset", host.Root(), ApplyOnNearestAspectRatio,
                                    ByAspectRatio<RectUtils>{{_9x18, {10, 20, 30, 40}}});
    // The expected rect is what 450 by 900 leaves after the insets: 450 - 10 - 30 = 410 wide and
    // 900 - 20 - 40 = 840 high, starting at 10, 20.
    EXPECT_EQ(host.Root().CanvasRect(), (engine::Rect{10, 20, 410, 840}));
}

} // namespace
