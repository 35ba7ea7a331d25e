/*
 * Plays with a live table made of a test layout and match: cards are dealt, moved, tapped and
 * cleared, and the screen is turned and resized. Movement depends on the time that the tester
 * runs, so the waits are chosen to fall just before or after the end of a tween. The later tests
 * look at the layout files, from the choice of file for a screen shape down to the parsing of
 * single lines and atlas cells.
 */
#include "cardtable/TestTable.h"

#include "cardtable/audio/AudioManager.h"
#include "cardtable/legacy/CreateBackground.h"
#include "engine/core/Time.h"
#include "foundation/player/CGlobals.h"

#include <cmath>
#include <numbers>

using engine::Vec3;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Records taps instead of playing them. The prefix shows which of the two handlers was reached,
// the one for single player or the one for online play.
class TestInput : public CardTapInput {
public:
    CardNames tapped;

protected:
    void SelectCardSingle(CCard& card) override { tapped.push_back(card.cardName); }
    void SelectCard(CCard& card) override { tapped.push_back("online " + card.cardName); }
};

class Table : public CardTableTest {
protected:
    static TweenTransformParams Here(CCard& card) { return TweenTransformParams::ToTweenParams(card.Object()); }
    static TweenTransformParams At(float x, float y) { return {{x, y, 0}, {}, Vec3::One()}; }
    static float X(const CardRef& card) { return card->Object().Position().x; }
    /// Degrees away from lying face up.
    static float Turn(const CCard& card) {
        // The angle of a unit quaternion is 2 * acos(|w|), so w = 0 gives 180 degrees. The
        // absolute value is taken because q and -q are the same rotation, and the cap at 1 keeps a
        // rounding error from making acos return NaN.
        return 2 * std::acos(std::min(1.0F, std::abs(card.Object().Rotation().w))) * 180 / std::numbers::pi_v<float>;
    }

    void DealUserHand() {
        for (int place = 0; place < TestLayout::kHandSize; ++place)
            table.Deal(true, place);
        // Long enough for the flight, the pause and the flip, so the cards are at rest and face up
        // when a test goes on.
        tester.Run(1.2);
    }

    TestLayout& table = StartTable();
};

} // namespace

TEST_F(Table, ADealtCardFliesFaceDownAndOnlyTheUsersTurnsOver) {
    const AudioManager& audio = Spawn<AudioManager>("audio");
    const CCard& mine = table.Deal(true, 0);
    const CCard& theirs = table.Deal(false, 0);
    EXPECT_EQ(audio.CountPlaying("CardMove"), 2);

    tester.Run(0.6);
    // The flight is over within 0.6 s while the card is still face down; the flip, with its sound,
    // follows after a pause.
    EXPECT_LT((mine.Object().Position() - table.placeholderCardsUser[0]->Position()).Length(), 1e-3F);
    EXPECT_FALSE(mine.IsFaceUp());
    EXPECT_TRUE(tester.RunUntil([&] { return audio.CountPlaying("CardFlip") == 1; }, 0.2));
    tester.Run(0.3);
    EXPECT_TRUE(mine.IsFaceUp());
    EXPECT_FALSE(theirs.IsFaceUp());

    events.clear();
    CGlobals::SOUNDS_ON = false;
    table.Deal(true, 1);
    tester.Run(1);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Table, ADealtCardTurnsOverAtTheChosenSpeed) {
    for (int index = 0; index < std::ssize(CSetLayoutBase::SCOPA_SPEEDS); ++index) {
        CSetLayoutBase::SetAnimationSpeed(index);
        const float unit = CSetLayoutBase::SCOPA_SPEEDS.at(index);
        SCOPED_TRACE(unit);
        const CCard& card = table.Deal(true, index);
        // Flying takes one unit, and the flip 0.6 of one after a pause of 0.3 s.
        const double turned = unit + 0.3 + unit * 0.6;
        // Looks 0.03 s before the computed end and again 0.02 s after it, so a flip that is
        // slightly too fast or too slow fails. A unit of 0.5 s would give 0.5 + 0.3 + 0.3 = 1.1 s.
        tester.Run(turned - 0.03);
        EXPECT_GT(Turn(card), 1) << "still turning";
        tester.Run(0.05);
        EXPECT_LT(Turn(card), 0.01F) << "turned over";
    }
    // The speed is static and outlives this table, so it must not be left at the last one tried.
    CSetLayoutBase::SetAnimationSpeed(1);
}

TEST_F(Table, AQueuedMoveLetsTheRunningOneFinishAndStandsStillWhilePaused) {
    CCard& card = *table.cardsDeck.front();
    card.setTweenParam(Here(card), At(1, 0), 0, 0.3F, CardCallback::None, AUDIOEFFECTS::NONE);
    // The delay of a queued move counts from the end of the running one: the first move ends at
    // 0.3 s, the second waits until 0.6 s and lands at 0.9 s. At 0.45 s the card therefore rests
    // at 1, and it still counts as moving.
    card.setTweenParam(At(1, 0), At(2, 0), 0.3F, 0.3F, true, CardCallback::OnAnimFinished, AUDIOEFFECTS::NONE);
    tester.Run(0.45);
    engine::Time::SetScale(0);
    // With the time scale at 0 this second does not count towards the delay; otherwise the card
    // would already be at 2.
    tester.Run(1);
    EXPECT_NEAR(X(card), 1, 1e-3);
    EXPECT_TRUE(card.IsMoving());

    engine::Time::SetScale(1);
    tester.Run(0.45);
    EXPECT_NEAR(X(card), 2, 1e-3);
    EXPECT_FALSE(card.IsMoving());
    EXPECT_EQ(Match().calls.back(), "landed denari1");
}

TEST_F(Table, TheTableCardInPlaceOneEndsTheOpeningDeal) {
    // Place 2 lands first and must not end the deal, which shows that the place decides and not
    // the number of landings.
    for (int place : {2, 1}) {
        EXPECT_EQ(table.openingDeals, 0);
        CCard& card = *table.cardsDeck[place];
        card.isOnDesk = true;
        card.positionFluid = place;
        // The card moves from where it is to where it is, so the tween serves just to trigger its
        // callback after 0.1 s.
        card.setTweenParam(Here(card), Here(card), 0, 0.1F, CardCallback::EndFinishAnimFromDeckToTable_Single,
                           AUDIOEFFECTS::NONE);
        tester.Run(0.2);
    }
    EXPECT_EQ(table.openingDeals, 1);
    EXPECT_THAT(Match().calls, ElementsAre("start 1", "ready"));
    // The match is told that the table is ready at once, but play opens after a short delay.
    EXPECT_EQ(Match().state, STATES::NONE);
    tester.Run(0.6);
    EXPECT_EQ(Match().state, STATES::GAME);
}

TEST_F(Table, AHandClosesUpAfterAThrowAndSpreadsBeforeADraw) {
    DealUserHand();
    const CardList dealt = table.cardsUser;
    const float centre = table.card_central_x_user;
    const float spacing = table.card_min_distance_user;
    for (int thrown = 0; thrown < TestLayout::kHandSize; ++thrown) {
        SCOPED_TRACE(thrown);
        // Each round starts again from the full hand, so every place gets its turn as the gap.
        table.cardsUser = dealt;
        table.cardsUser.erase(table.cardsUser.begin() + thrown);
        table.CloseUpHand(true);
        tester.Run(1);
        // Two cards remain, so they sit half a spacing to either side of the centre, whichever
        // card was thrown.
        EXPECT_NEAR(X(table.cardsUser[0]), centre - spacing / 2, 1e-3);
        EXPECT_NEAR(X(table.cardsUser[1]), centre + spacing / 2, 1e-3);
        table.SpreadHand(true);
        tester.Run(1);
        // The cards return to the places they were dealt to, leaving the gap open: after a throw
        // from place 0 the others go back to 1 and 2, not to 0 and 1.
        for (int place = 0; place < TestLayout::kHandSize; ++place)
            EXPECT_NEAR(X(dealt[place]), table.placeholderCardsUser[place]->Position().x, 1e-3);
    }
}

TEST_F(Table, ACardThrownWhileItsHandClosesUpStaysThrown) {
    DealUserHand();
    table.cardsUser.pop_back();
    table.CloseUpHand(true);
    CCard& card = *table.cardsUser.front();
    // This move begins while the hand is still closing up and has to replace that tween; if the
    // old one ran on, it would pull the card back to the hand.
    card.setTweenParam(Here(card), At(0, 1), 0, 0.3F, CardCallback::None, AUDIOEFFECTS::NONE);
    tester.Run(1);
    EXPECT_NEAR(card.Object().Position().y, 1, 1e-3);
}

TEST_F(Table, OnlyAPressAndReleaseOnOneInteractiveCardIsATap) {
    const TestInput& input = Spawn<TestInput>("input");
    const CCard& theirs = table.Deal(false, 0);
    DealUserHand();
    const auto at = [&](int place) { return table.cardsUser[place]->CanvasRect().Centre(); };

    // The press and the release fall on different cards, so neither is tapped.
    tester.Drag(at(0), at(1));
    tester.TapAt(theirs.CanvasRect().Centre());
    CardTapInput::ENABLE_INPUT_GENERAL = false;
    tester.TapAt(at(0));
    tester.Frame();
    EXPECT_FALSE(input.AcceptsThrow());
    EXPECT_THAT(input.tapped, IsEmpty());

    CardTapInput::ENABLE_INPUT_GENERAL = true;
    tester.TapAt(at(1));
    tester.Frame();
    HandleNetwork::SINGLE_PLAYER = false;
    tester.TapAt(at(2));
    tester.Frame();
    // The opponent was dealt denari1 first, so the hand holds denari2 to denari4, and place 1 is
    // denari3.
    EXPECT_THAT(input.tapped, ElementsAre("denari3", "online denari4"));
}

TEST_F(Table, ClearingLeavesOnlyAnEmptyDeskAtOnce) {
    engine::SceneObject& desk = table.LayoutContainer().CreateChild(TestLayout::kDeskName);
    const CardRef card = table.cardsDeck.front();
    // The card is moved under the desk because the desk itself survives the clearing, while
    // whatever lies on it must go.
    card->Object().SetParent(&desk);
    table.ClearTable();
    EXPECT_THAT(table.LayoutContainer().Children(), ElementsAre(&desk));
    EXPECT_EQ(desk.ChildCount(), 0);
    EXPECT_FALSE(table.points[0]);
    // The objects leave the tree at once, but the card's reference expires after the next frame.
    tester.Frame();
    EXPECT_FALSE(card);
    EXPECT_THAT(tester.Labels(), IsEmpty());
}

TEST_F(Table, TheBannerAndCountersShowWhatTheyAreTold) {
    table.points[TestLayout::POINT_COUNTER]->SetPoint(34);
    // Markup in a caption is kept as given, whereas a localization key is turned into its
    // translated text.
    table.turnIndicator->setCaption("<b>Ada</b>");
    EXPECT_EQ(tester.TextOf("deck_counter/number"), "34");
    EXPECT_EQ(tester.TextOf("turn_text/caption"), "<b>Ada</b>");
    table.turnIndicator->setLocalizationKey("YOUR_TURN");
    table.turnIndicator->setCaption("");
    EXPECT_EQ(tester.TextOf("turn_text/caption"), "Your turn");
    EXPECT_TRUE(table.turnIndicator->Root().Get("urgent").AsBool());
}

TEST_F(Table, ATurnWaitsForTheScreenToChangeShapeUnlessItIsFromSideToSide) {
    std::vector<ORIENTATION> finished;
    CSetLayoutBase::OnEndDeviceRotation.Connect(table, [&](ORIENTATION to) { finished.push_back(to); });
    // The window is not resized, so this turn keeps waiting and is never reported as finished.
    // Going from left to right keeps the shape, so that turn has nothing to wait for and ends
    // between 0.3 and 0.8 s.
    table.CheckOrientation(DeviceOrientation::LandscapeLeft);
    tester.Run(1);
    EXPECT_THAT(finished, IsEmpty());
    table.CheckOrientation(DeviceOrientation::LandscapeRight);
    tester.Run(0.3);
    EXPECT_TRUE(table.IsRotating());
    tester.Run(0.5);
    EXPECT_THAT(finished, ElementsAre(ORIENTATION::LANDSCAPE_RIGHT));
    EXPECT_FALSE(table.IsRotating());
}

using ScreenShape = CardTableTest;

TEST_F(ScreenShape, ChoosesTheLayoutFileAndTheSizeOfItsObjects) {
    const struct {
        int width;
        int height;
        const char* table;
        const char* file;
        float ratio;
        float deckX;
    } cases[] = {{450, 1000, "free", "portrait_Single", 1.15F, 0.2F},
                 {450, 800, "premium2", "portrait_Premium", 0.78125F, 0.2F},
                 {600, 800, "premium9", "portraitIpad_Premium", 0.35F, 0.2F},
                 {1280, 800, "free", "portrait_Single", 1, 0.1F}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        tester.Resize(c.width, c.height);
        Shared::CGlobals::TYPE_TABLE_SINGLE = c.table;
        const CLayoutLoader& loader = StartTable().GetLoader();
        // The file is recognised by an object named after it, which each test layout has to
        // contain. The wide screen still finds the upright file's object, but its deck stands at
        // 0.1 instead of 0.2: wide places are laid over the upright layout.
        EXPECT_TRUE(loader.Find(c.file));
        EXPECT_FLOAT_EQ(loader.Find("deck")->position.x, c.deckX);
        EXPECT_NEAR(CSetLayoutBase::CorrectionRatio(1), c.ratio, 1e-4);
        // On an upright screen the excess over 1 is added to the ratio, as in 1.15 + 0.2 = 1.35; a
        // wide screen stays at 1.
        EXPECT_NEAR(CSetLayoutBase::CorrectionRatio(1.2F), c.width > c.height ? 1 : c.ratio + 0.2F, 1e-4);
        // Without Dispose the next start would reuse this table, and the layout would not be
        // chosen afresh for the new size.
        controller.Dispose();
        controller.Table()->Destroy();
        tester.Frame();
    }
    EXPECT_EQ(CreateBackground::Choose(1600, 1024), CreateBackground::Shape::backgroundHuge);
    EXPECT_EQ(CreateBackground::Choose(1080, 2400), CreateBackground::Shape::background16_9);
}

TEST_F(ScreenShape, AWidePlaceForAnObjectThatTheUprightFileDoesNotNameIsAFaultThatNamesBoth) {
    tester.Resize(450, 900);
    StartTable();
    // The file places "dek", a name that the upright layout lacks. It is written after the table
    // has started, so the fault arises when the resize makes the table read the wide layout.
    engine::Files::Write(engine::Files::InData("layouts/desk_landscape_Single.txt"),
                         "screen=1280;800\ndek|0.1;0.5|0;0|1;1|0\n");
    tester.Resize(1280, 800);
    tester.Run(1);
    EXPECT_THAT(engine::Console::TakeFaults(),
                ElementsAre(AllOf(HasSubstr("layouts/desk_landscape_Single places \"dek\""),
                                  HasSubstr("layouts/desk_portrait_Single"))));
}

TEST_F(ScreenShape, EveryWidePlaceOfBothGamesIsForAnObjectThatTheUprightFilesName) {
    // Mismatches are gathered over all games and kinds, so one failing run lists them all.
    std::vector<std::string> unnamed;
    for (const std::string game : {"Briscola", "Scopa"})
        for (const std::string kind : {"Single", "Premium", "Multiplayer"}) {
            const std::string folder = "Ostravelkin/" + game + "/Layout/desk_";
            CLayoutLoader wide;
            ASSERT_TRUE(wide.LoadLayout(folder + "landscape_" + kind));
            for (const std::string upright : {"portrait_", "portraitIpad_"}) {
                CLayoutLoader named;
                ASSERT_TRUE(named.LoadLayout(folder + upright + kind));
                for (const TLayoutObject& object : wide.layoutData)
                    if (!named.Find(object.name))
                        unnamed.push_back(folder + "landscape_" + kind + ": \"" + object.name + "\" is not in " +
                                          upright + kind);
            }
        }
    EXPECT_THAT(unnamed, IsEmpty());
}

TEST(LayoutFile, KeepsWhatItCanReadAndSkipsTheRest) {
    CLayoutLoader loader;
    loader.ProcessData("screen=720;1280\r\n"
                       "screen=5\n"
                       "\n"
                       "deck |p= 0.5; 1e-1|r=1;2;3|s=2;3|d=-3|more\r\n"
                       "odd|x;0.25|7|1;2;3;4|4\n"
                       "odd|9;9|0;0|1;1|d=1\n"
                       "short|0;0|0;0|1;1\n"
                       "noted|0;0|0;0|1;1|d=1 // skipped whole\n");
    // The malformed second screen line leaves the size read from the first.
    EXPECT_EQ(loader.ScreenSize, (engine::Vec2{720, 1280}));
    ASSERT_EQ(loader.layoutData.size(), 2U);

    const TLayoutObject& deck = loader.layoutData[0];
    // The name is kept with its trailing space, so it must be looked up in exactly that form.
    // Prefixes and spaces before the numbers are accepted, a missing third number becomes 0 for
    // the position and 1 for the scale, and fields after the depth are ignored.
    EXPECT_EQ(deck.name, "deck ");
    EXPECT_THAT((std::array{deck.position, deck.rotation, deck.scale}),
                ElementsAre(Vec3{0.5F, 0.1F, 0}, Vec3{1, 2, 3}, Vec3{2, 3, 1}));
    EXPECT_EQ(deck.depth, -3);

    const TLayoutObject& odd = loader.layoutData[1];
    // An unreadable number becomes 0 by itself, but a wrong count of numbers voids the whole
    // vector: the single 7 gives no rotation, and four numbers give the scale 0, 0, 1. The second
    // line named odd is dropped because the first one wins.
    EXPECT_THAT((std::array{odd.position, odd.rotation, odd.scale}),
                ElementsAre(Vec3{0, 0.25F, 0}, Vec3{0, 0, 0}, Vec3{0, 0, 1}));
    EXPECT_EQ(odd.depth, 0);
}

TEST(CellMap, ListsOnlyCardsAndMeasuresFromTheBottomLeft) {
    const DeckCells cells("denari1 = 0 0  200 300\r\n\nno cell\nback = 1 2 3 4\nTCornice = 0 0 1 1\nspade2 = x 24\n");
    // The back and the frame have cells but are no cards, so they are not listed.
    EXPECT_THAT(cells.Names(), ElementsAre("denari1", "spade2"));
    // The file measures from the top and the result from the bottom of a 2048 by 1024 atlas: 200 /
    // 2048 = 0.09765625, 300 / 1024 = 0.29296875, and the lower edge is 1 - 0.29296875.
    EXPECT_EQ(cells.UvRect("denari1"), (engine::Rect{0, 0.70703125F, 0.09765625F, 0.29296875F}));
    EXPECT_EQ(cells.SpriteRect("back"), (engine::Rect{1, 1018, 3, 4}));
    // The unreadable x and the missing width and height count as 0, which puts the cell at 1024 -
    // 24 - 0 = 1000.
    EXPECT_EQ(cells.SpriteRect("spade2"), (engine::Rect{0, 1000, 0, 0}));
    EXPECT_EQ(cells.SpriteRect("coppe1"), std::nullopt);
}
