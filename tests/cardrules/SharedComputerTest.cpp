/*
 * Lets the computer play both sides of whole seeded deals in briscola and then in scopa. Before
 * each throw it asks again on a copy with shuffled cards and expects the same answer. Only the
 * original is played on, so the copies never influence the course of a deal.
 */
#include "cardrules/briscola/computer/Computer.h"
#include "cardrules/cards/SeededRandom.h"
#include "cardrules/scopa/computer/Computer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

constexpr int kDeals = 200;

/// Both ends of a match must work out the same throw, however each keeps its cards: the app's table and a snapshot
/// it took up may list a hand or the table in another order than the server's referee.
TEST(SharedComputer, ChoosesTheSameLegalThrowWhateverOrderTheCardsAreKeptIn) {
    // The fixed seed makes a failing deal come back on the next run.
    std::mt19937 shuffle(7);
    for (int deal = 0; deal < kDeals; ++deal) {
        briscola::MatchState match = briscola::MatchState::Deal(CardsNamed(ShuffledDeck(deal + 1)), Side::Player,
                                                                deal % 2 == 0 ? Side::Player : Side::Foe);
        while (!match.IsOver()) {
            const Card chosen = briscola::ComputerChoice(match);
            // Legality is checked before the throw is compared or played, so an illegal choice is
            // reported as such.
            ASSERT_TRUE(match.CanThrow(match.turn, chosen));
            briscola::MatchState reordered = match;
            for (const Side side : {Side::Player, Side::Foe})
                std::ranges::shuffle(reordered.hands[side], shuffle);
            ASSERT_EQ(briscola::ComputerChoice(reordered), chosen) << "deal " << deal;
            match.Throw(chosen);
        }
    }
    for (int deal = 0; deal < kDeals; ++deal) {
        scopa::HandState hand{.deck = CardsNamed(ShuffledDeck(deal + 1))};
        hand.DealHands(Side::Player);
        hand.DealTable();
        Side turn = deal % 2 == 0 ? Side::Player : Side::Foe;
        while (!hand.IsOver()) {
            const scopa::ComputerThrow chosen = scopa::ComputerChoice(hand, turn);
            ASSERT_TRUE(hand.IsLegal(turn, chosen.card, chosen.capture));
            scopa::HandState reordered = hand;
            // Here only the hand on turn and the table are mixed; the other hand keeps its order.
            std::ranges::shuffle(reordered.hands[turn], shuffle);
            std::ranges::shuffle(reordered.table, shuffle);
            const scopa::ComputerThrow again = scopa::ComputerChoice(reordered, turn);
            ASSERT_EQ(again.card, chosen.card) << "deal " << deal;
            // This must come before the next line, which reads both captures once the chosen one
            // is known to exist.
            ASSERT_EQ(again.capture.has_value(), chosen.capture.has_value());
            // The same cards may be listed in another order after the shuffle, so the captures are
            // compared as sets.
            ASSERT_TRUE(!chosen.capture || scopa::SameCards(*again.capture, *chosen.capture)) << "deal " << deal;
            hand.Play(turn, chosen.card, chosen.capture);
            // New cards are served only when both hands are empty and throws remain.
            if (hand.HandsAreEmpty() && !hand.IsOver())
                hand.DealHands(Side::Player);
            turn = Other(turn);
        }
    }
}

} // namespace
