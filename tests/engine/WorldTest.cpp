/*
 * Checks how sprites in the world are drawn, picked, turned and kept sharp, and when they are
 * placed anew. Some tests compare screenshots, others read what a sprite reports about itself on
 * the canvas. Placing happens in a walk over the world's widgets, and a sprite that has just
 * changed needs a further walk before it counts as holding its size. The scale used in the
 * expected numbers is 90 canvas units for one world unit.
 */
#include "engine/system/Input.h"
#include "engine/system/Screen.h"
#include "engine/views/View.h"
#include "engine/world/Sprite.h"
#include "support/EngineTest.h"

#include <functional>

using namespace engine;

namespace {

struct WorldTest : EngineTest {
    // A card reaches 0.75 to each side and 1.25 up and down from its centre; the points picked in
    // the tests depend on this.
    Sprite& AddCard(const char* name, int order) {
        auto& sprite = Spawn<Sprite>(name, Vec2{1.5F, 2.5F}, order);
        sprite.SetFront(Picture::Load(std::string("cards/") + name));
        sprite.SetBack(Picture::Load("cards/back"));
        sprite.SetPickable(true);
        return sprite;
    }

    // Encoded so that two drawings can be compared byte for byte.
    std::string Drawn() { return runtime.Screenshot().EncodePng(); }
};

TEST_F(WorldTest, DrawingAndPickingFollowTheOrderNotTheTree) {
    Sprite& top = AddCard("denari7", 2);
    // Taken before the second card exists, to compare with later.
    const Picture alone = runtime.Screenshot().Cut({200, 400, 50, 100});
    Sprite& child = AddCard("spade1", 1);
    // As a child it would come after its parent in a walk of the tree, but its lower order keeps
    // it beneath.
    child.Object().SetParent(&top.Object());

    EXPECT_EQ(runtime.Screenshot().Cut({200, 400, 50, 100}).EncodePng(), alone.EncodePng());
    EXPECT_EQ(Sprite::Pick({0.7F, 1.2F}), &top);
    top.SetPickable(false);
    EXPECT_EQ(Sprite::Pick({0.7F, 1.2F}), &child);
    // The child turns with its parent. Lying on its side it reaches 1.25 across and 0.75 up, so
    // 0.7, 1.2 is now outside and 1.2, 0.7 inside.
    top.Object().SetLocalRotation(Quat::Euler(0, 0, 90));
    EXPECT_EQ(Sprite::Pick({0.7F, 1.2F}), nullptr);
    EXPECT_EQ(Sprite::Pick({1.2F, 0.7F}), &child);
}

TEST_F(WorldTest, AHalfTurnNarrowsACardAndShowsItsOtherFaceUnmirrored) {
    Sprite& card = AddCard("coppe9", 0);
    const std::string faceUp = Drawn();
    card.Object().SetLocalRotation(Quat::Euler(0, 60, 0));
    // The cosine of 60 degrees is one half: 1.5 * 90 / 2 = 67.5.
    EXPECT_NEAR(card.CanvasRect().width, 1.5 * 90 / 2, 0.1);

    card.Object().SetLocalRotation(Quat::Euler(0, 180, 360));
    EXPECT_NE(Drawn(), faceUp);
    // With the same picture on both sides, a mirrored back would differ from the drawing made face
    // up.
    card.SetBack(card.Front());
    EXPECT_EQ(Drawn(), faceUp);
}

TEST_F(WorldTest, OnlyACardThatHoldsItsSizeAndLiesSquareIsCopiedUnfiltered) {
    Sprite& card = AddCard("bastoni3", 0);
    // Draws first, because the value belongs to the last drawing.
    const auto sharp = [&] {
        Drawn();
        return card.Root().Get("sharp").AsBool();
    };
    struct Case {
        const char* pose;
        Quat rotation;
        Vec3 scale;
        bool sharp;
    };
    const Case cases[] = {
        {"upright", Quat::Euler(0, 0, 0), {1, 1, 1}, true},
        {"face down", Quat::Euler(0, 180, 0), {1, 1, 1}, true},
        {"turned on the table", Quat::Euler(0, 0, 10), {1, 1, 1}, false},
        {"turning over", Quat::Euler(0, 40, 0), {1, 1, 1}, false},
        {"stretched", Quat::Euler(0, 0, 0), {1.2F, 1, 1}, false},
        {"upside down", Quat::Euler(0, 0, 180), {1, 1, 1}, false},
    };
    for (const Case& test : cases) {
        card.Object().SetLocalRotation(test.rotation);
        card.Object().SetLocalScale(test.scale);
        // The first drawing sees the new pose as a change; the one after it shows whether the card
        // is sharp at rest.
        sharp();
        EXPECT_EQ(sharp(), test.sharp) << test.pose;
    }

    card.Object().SetLocalRotation(Quat::Euler(0, 0, 0));
    for (const float scale : {1.1F, 1.2F, 1.3F}) {
        card.Object().SetLocalScale({scale, scale, 1});
        EXPECT_FALSE(sharp()) << "growing to " << scale;
    }
    // The same scale as in the last round, drawn a second time, so the card now holds its size.
    EXPECT_TRUE(sharp()) << "grown";
}

/// Counts the walks that reach it.
class CountedSprite : public Sprite {
public:
    using Sprite::Sprite;

    int placed = 0;

protected:
    void Place() override {
        ++placed;
        Sprite::Place();
    }
};

TEST_F(WorldTest, TheTableIsWalkedAgainOnlyOnceSomethingOnItHasChanged) {
    auto& card = Spawn<CountedSprite>("card", Vec2{1.5F, 2.5F}, 0);
    card.SetFront(Picture::Load("cards/denari7"));
    auto& other = Spawn<Sprite>("other", Vec2{1.5F, 2.5F}, 0);
    // Tells how often one walk places the card: 0 if nothing has changed since the last.
    const auto walks = [&] {
        const int before = card.placed;
        WorldWidget::PlaceAll();
        return card.placed - before;
    };
    // The walk that moves it and the one in which it holds its size.
    walks();
    walks();
    EXPECT_EQ(walks(), 0);

    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a move",
         [&] {
             card.Object().SetLocalPosition({1, 0, 0});
         }},
        {"a move of another object", [&] { other.Object().SetLocalRotation(Quat::Euler(0, 0, 30)); }},
        {"a turned face", [&] { card.SetFront(Picture::Load("cards/spade1")); }},
        {"a new size",
         [&] {
             card.SetSize({1, 2});
         }},
        {"a new drawing order", [&] { card.SetOrder(5); }},
        {"a hidden object shown again",
         [&] {
             card.Object().SetActive(false);
             // Lets a walk see the object hidden, so that showing it again is a change of its own.
             WorldWidget::PlaceAll();
             card.Object().SetActive(true);
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_EQ(walks(), 1) << change;
        // Uses up the walk in which the card settles; after it there must be rest again.
        walks();
        EXPECT_EQ(walks(), 0) << "after " << change;
    }
    // The centre of a canvas 450 wide, plus one world unit to the right.
    EXPECT_NEAR(card.CanvasRect().x + card.CanvasRect().width / 2, 225 + 90, 0.5) << "it was placed where it went";
    EXPECT_EQ(card.Root().Get("z").AsInt(), 5) << "it is drawn in its new order";
}

TEST_F(WorldTest, OnlyTouchesThatNoViewTakesReachTheTable) {
    Sprite& card = AddCard("denari7", 0);
    card.Object().SetLocalPosition({1, -3, 0});
    std::vector<Sprite*> touched;
    // Picks at the place of the current touch, if there is one, on each call. The list has to hold
    // exactly two picks of the card after both taps.
    card.InvokeRepeating("", 0, 0, [&] {
        if (const auto touch = Input::CurrentTouch())
            touched.push_back(Sprite::Pick(touch->world));
    });
    tester.Tap(card);
    Spawn<View>("Cover", Route{"Test", "Cover"}, "engine/Kit/View.qml").InstantShow();
    tester.Tap(card);
    EXPECT_EQ(touched, (std::vector{&card, &card}));
}

} // namespace
