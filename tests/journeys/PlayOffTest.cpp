#include "cardrules/online/OnlineRules.h"
#include "cardrules/scopa/Scoring.h"
#include "journeys/Duel.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace {

using scopa::HandState;
using scopa::PlayedThrow;

/// The hand as the leader sees it.
HandState OpeningHand(const Player& leader) {
    return {.deck = CardsNamed(CardsIn(leader, "deck")),
            .hands = {CardsNamed(CardsIn(leader, "hand")), CardsNamed(CardsIn(leader, "foeHand"))},
            .table = CardsNamed(CardsIn(leader, "desk"))};
}

/// Tries random lines of play until one ends level. No throw in it has a choice of captures: each throws one of the
/// cards that has none.
std::optional<std::vector<PlayedThrow>> LineToATie(const HandState& opening, Side dealtFirst) {
    constexpr int kMostAttempts = 100'000;
    std::minstd_rand random;
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        HandState hand = opening;
        std::vector<PlayedThrow> line;
        while (!hand.IsOver()) {
            if (hand.HandsAreEmpty())
                hand.DealHands(dealtFirst);
            const Side side = line.size() % 2 == 0 ? Side::Player : Side::Foe;
            Cards plain;
            std::ranges::copy_if(hand.hands[side], std::back_inserter(plain),
                                 [&](Card card) { return !hand.CapturesOf(card).NeedsChoice(); });
            if (plain.empty())
                break;
            const Card card = plain.at(random() % plain.size());
            const auto& found = hand.CapturesOf(card).combinations;
            line.push_back(hand.Play(side, card, found.empty() ? std::nullopt : std::optional(found.front())));
        }
        hand.TakeLastCards();
        if (const ScoreData score = scopa::CheckScore(hand, {});
            hand.IsOver() && score.puntiTotPlayer == score.puntiTotFoe)
            return line;
    }
    return std::nullopt;
}

/// The first hand of the seed's deal, as the owner, who is served first and leads it, sees it.
HandState DealOf(std::int32_t seed) {
    HandState hand{.rules = online::kScopaRules, .deck = online::Deal(seed)};
    hand.DealHands(Side::Player);
    hand.DealTable();
    return hand;
}

/// Some deals cannot be tied without a choice of captures: the server is made to deal one that can.
std::int32_t SeedOfATiableDeal() {
    std::int32_t seed = 1;
    while (!LineToATie(DealOf(seed), Side::Player))
        ++seed;
    return seed;
}

/// Both players are at the summary of a tied hand.
class ScopaPlayOff : public testing::Test {
protected:
    void SetUp() override {
        duel.MeetAtRandom();
        firstDeck = CardsIn(owner, "deck");
        Player& leader = HasTurn(owner) ? owner : guest;
        const Side ownersSide = &leader == &owner ? Side::Player : Side::Foe;
        const auto line = LineToATie(OpeningHand(leader), ownersSide);
        ASSERT_TRUE(line) << "the app deals as the shared rules do";
        for (const PlayedThrow& played : *line)
            duel.Tap(played.side == ownersSide ? owner : guest, "card/" + played.card.Name());
        duel.Await("the summary", [&] { return owner.CanTap(kPlayOff) && guest.CanTap(kPlayOff); });
        tiedAt = owner.State().at("score").at("me");
    }

    void FinishAboveTheTie() {
        duel.Finish();
        const Player::Json& score = owner.State().at("score");
        EXPECT_GE(std::min(score.at("me"), score.at("foe")), tiedAt);
        EXPECT_GT(std::max(score.at("me"), score.at("foe")), tiedAt);
    }

    static constexpr const char* kPlayOff = "EndMatch/tiebreak";
    Duel duel{"scopa", false, SeedOfATiableDeal()};
    Player& owner = duel.owner;
    Player& guest = duel.guest;
    CardNames firstDeck;
    int tiedAt = 0;
};

TEST_F(ScopaPlayOff, ItWaitsForBothPlayersAndKeepsItsTotalsThroughARejoin) {
    duel.Tap(guest, kPlayOff);
    duel.Run(10);
    EXPECT_TRUE(guest.HasPopup());
    duel.Tap(owner, kPlayOff);
    duel.AwaitSameTable();
    EXPECT_NE(CardsIn(owner, "deck"), firstDeck);

    duel.PlayUntil("the second deal", [&] { return CardsIn(owner, "deck").size() < 30; });
    duel.Kill(owner);
    duel.Rejoin(owner);
    FinishAboveTheTie();
}

TEST_F(ScopaPlayOff, TheComputerPlaysItForAnOpponentWhoVanishesAtTheSummary) {
    duel.Kill(guest);
    duel.Run(2);
    FinishAboveTheTie();
}

TEST_F(ScopaPlayOff, AnOpponentWhoComesBackWhileTheOtherReadsTheSummaryIsOfferedThePlayOff) {
    duel.Kill(guest);
    duel.Restart(guest);
    duel.Run(3);
    duel.Tap(owner, kPlayOff);
    duel.Tap(guest, "PopupRequester/confirm");
    duel.AwaitSameTable();
    FinishAboveTheTie();
}

} // namespace
