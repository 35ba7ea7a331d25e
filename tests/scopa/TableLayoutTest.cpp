/*
 * Checks where the cards of a Scopa table lie, from the row arithmetic up to a running match. The
 * TableRows tests feed a small row file to the portrait calculation and compare plain numbers.
 * FullTable plays a match to a crowded table in several window sizes, measures the card
 * rectangles, then turns the screen and measures again. TurnedTable changes the orientation
 * directly and expects everything to come back to its old place.
 */
#include "cardtable/tables/SharedGlobals.h"
#include "engine/system/Screen.h"
#include "scopa/ScopaTableTest.h"

#include <fmt/core.h>

namespace scopa {
namespace {

using engine::Rect;

// The first two entries give a step of 2 from x -4, so five cards fill a row up to x 4. The rows
// lie at y 3 and y 1, and a single row goes midway, at y 2. One line ends in a carriage return,
// which the parser has to accept.
const RowFile kRows = RowFile::Parse("screen=500;1000\ncard_desk_1|p=-4;3\r\ncard_desk_2|p=-2;3\ncard_desk_6|p=-4;1");

bool Overlap(Rect a, Rect b) {
    // Strict comparisons let rectangles that merely share an edge count as clear of each other.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(TableRows, AreCentredAndNeverWiderThanAFullRow) {
    const TableRows rows = TableRows::Portrait(kRows, {500, 1000});
    const auto placesOf = [&](int count) {
        std::string places;
        for (int index = 0; index < count; ++index)
            places +=
                fmt::format("{:g},{:g} ", rows.PlaceOf(index, count).position.x, rows.PlaceOf(index, count).position.y);
        return places;
    };
    EXPECT_EQ(placesOf(4), "-3,2 -1,2 1,2 3,2 ");
    // Five cards fill the upper row and the other two are centred below, at -1 and 1.
    EXPECT_EQ(placesOf(7), "-4,3 -2,3 0,3 2,3 4,3 -1,1 1,1 ");
    // With 13 cards the second row holds eight, indexes 5 to 12. They are squeezed between the
    // ends of a full row, -4 and 4, instead of running past them.
    EXPECT_FLOAT_EQ(rows.PlaceOf(5, 13).position.x, -4);
    EXPECT_FLOAT_EQ(rows.PlaceOf(12, 13).position.x, 4);
}

TEST(TableRows, SpreadWithTheScreenButKeepTheirHeight) {
    const TableRows phone = TableRows::Portrait(kRows, {1080, 1920});
    // The screen's ratio is 1080 / 1920 = 0.5625, which is 1.125 times the file's 500 / 1000.
    EXPECT_FLOAT_EQ(phone.stepXPositionFluid, 1.125F);
    // The product is about 3.006, so the upper row stays close to the 3 of the file although the
    // width has grown by an eighth.
    EXPECT_FLOAT_EQ(phone.cY1_Fluid_TwoRow, 3 * 1.125F * 0.9375F * 0.95F);

    // Here the ratio is 0.75, so the width factor is 1.5. The upper row still comes to about 3.17
    // rather than 4.5.
    const TableRows tablet = TableRows::Portrait(kRows, {768, 1024});
    EXPECT_FLOAT_EQ(tablet.cY_Fuid_OneRow, 2 * 1.5F * 0.7F);
    EXPECT_FLOAT_EQ(tablet.cY1_Fluid_TwoRow, 3 * 1.5F * 0.75F * 0.94F);
    EXPECT_FLOAT_EQ(tablet.cY2_Fluid_TwoRow, 1.5F * 0.75F * 0.75F);
}

class FullTable : public ScopaTableTest,
                  public testing::WithParamInterface<std::tuple<std::pair<int, int>, std::string>> {};

/// Every card in play, and the deck, lies on the screen, clear of the bars and of everything else on the table, and the
/// hand is a quarter of an upright screen's width, or of a wide one's height.
void ExpectCardsInPlayClear(CSetLayoutScopaSingle& layout) {
    constexpr float kTopBar = 64;
    constexpr float kAdvert = 50;
    const engine::Vec2 canvas = engine::Screen::CanvasSize();
    const auto widgets = layout.LayoutContainer().GetAllInChildren<engine::WorldWidget>();
    for (const CardList* cards : {&layout.cardsTable, &layout.cardsUser, &layout.cardsFoe}) {
        for (const CardRef& card : *cards) {
            const Rect rect = card->CanvasRect();
            EXPECT_TRUE(rect.x >= 0 && rect.x + rect.width <= canvas.x) << card->cardName;
            EXPECT_TRUE(rect.y >= kTopBar && rect.y + rect.height <= canvas.y - kAdvert) << card->cardName;
            for (const engine::WorldWidget* other : widgets) {
                // The foe's cards may overlap other things, and a card may overlap the hand's
                // light and the widgets that belong to the card itself. Without the last exception
                // each card would collide with its own face.
                const bool mayOverlap = cards == &layout.cardsFoe || other->Object().Name() == "hand_light" ||
                                        card == other->Object().GetInParents<CCard>();
                EXPECT_TRUE(mayOverlap || !Overlap(rect, other->CanvasRect()))
                    << card->cardName << " and " << other->Object().Name();
            }
        }
    }
    // The deck lies crosswise by the left edge, and shows whole however narrow the screen.
    if (!layout.cardsDeck.empty()) {
        const Rect deck = layout.cardsDeck.back()->CanvasRect();
        EXPECT_TRUE(deck.x >= 0 && deck.x + deck.width <= canvas.x) << "the deck lies at " << deck.x;
    }
    const engine::Rect hand = layout.cardsUser.at(0)->CanvasRect();
    // The first card stands for the hand. On a canvas of 450 by 900 it must be at least 112.5
    // wide.
    EXPECT_GE(canvas.x > canvas.y ? hand.height : hand.width, std::min(canvas.x, canvas.y) / 4);
}

TEST_P(FullTable, KeepsEveryCardInPlayClearOfTheOthersAndOfTheBars) {
    const auto [window, table] = GetParam();
    tester.Resize(window.first, window.second);
    Shared::CGlobals::TYPE_TABLE_SINGLE = table;
    // Six throws that can take nothing leave ten cards on the table.
    StartAgainstComputer(Side::Foe, "d5s8c4b7s3c6b10c10s9d9");
    // The user holds d5, c4 and s3, the first, third and fifth cards of the deck, and the computer
    // throws before each of them.
    for (const char* card : {"d5", "c4", "s3"}) {
        AwaitTurn();
        TapCard(CardOf(card));
    }
    // The first deal takes ten of the 40 cards and the second takes six, which leaves 24. Waiting
    // for the computer's turn catches the table before an eleventh card is thrown.
    ASSERT_TRUE(tester.RunUntil([this] { return Hand().deck.size() == 24 && Match().state == STATES::AI_TURN; }));
    tester.Run(0.15);
    ASSERT_EQ(Hand().table.size(), 10U);
    EXPECT_EQ(Layout().getCurrentOrientation() == ORIENTATION::PORTRAIT, window.first < window.second);
    ExpectCardsInPlayClear(Layout());

    // Turned the other way, the same table is laid out again.
    const bool wide = window.first > window.second;
    // A wide window becomes upright and an upright one wide, so each case covers both layouts and
    // the change between them.
    tester.Resize(wide ? 450 : 1280, wide ? 900 : 800);
    ASSERT_TRUE(AwaitTurn());
    tester.Run(1);
    EXPECT_EQ(Layout().getCurrentOrientation() == ORIENTATION::PORTRAIT, wide);
    ExpectTableShowsHand();
    ExpectCardsInPlayClear(Layout());
}

// Six windows, four upright and two wide, times two tables give twelve cases.
INSTANTIATE_TEST_SUITE_P(Scopa, FullTable,
                         testing::Combine(testing::Values(std::pair(450, 900), std::pair(360, 780), std::pair(450, 800),
                                                          std::pair(768, 1024), std::pair(1280, 800),
                                                          std::pair(1920, 1080)),
                                          testing::Values("free", "premium1")));

using TurnedTable = ScopaTableTest;

TEST_F(TurnedTable, LaysTwoRowsOutAsOneAndBack) {
    StartAgainstComputer(Side::Foe, "d5s8c4b7s3c6b10c10s9d9");
    AwaitTurn();
    TapCard(CardOf("d5"));
    AwaitTurn();
    // Four dealt cards, two throws by the computer and the user's d5 make seven, so this is the
    // seventh card. An upright row holds five, which puts it second in the second row; the wide
    // layout has it seventh in the first.
    const CCard& last = *Layout().cardsTable.back();
    const engine::Vec3 upright = last.Object().Position();
    // The user deals, so the deck has come down to them and slid aside after the deal.
    const engine::Vec3 deck = Layout().placeHolderDeck->Position();
    const engine::Vec3 counter = Layout().DeckCounter().Object().Position();

    Layout().ChangeOrientation(ORIENTATION::LANDSCAPE_LEFT);
    EXPECT_EQ(std::pair(last.row, last.positionFluid), std::pair(1, 7));
    Layout().ChangeOrientation(ORIENTATION::PORTRAIT);
    EXPECT_EQ(std::pair(last.row, last.positionFluid), std::pair(2, 2));
    EXPECT_LT((last.Object().Position() - upright).Length(), 0.001F);
    EXPECT_LT((Layout().placeHolderDeck->Position() - deck).Length(), 0.001F);
    EXPECT_LT((Layout().DeckCounter().Object().Position() - counter).Length(), 0.001F);
}

} // namespace
} // namespace scopa
