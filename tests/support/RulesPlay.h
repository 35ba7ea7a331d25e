#pragma once

#include "cardrules/briscola/MatchState.h"
#include "cardrules/briscola/computer/Computer.h"
#include "cardrules/online/OnlineRules.h"
#include "cardrules/scopa/CardText.h"
#include "cardrules/scopa/HandState.h"
#include "cardrules/scopa/computer/Computer.h"
#include "support/CardFacts.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// A whole game of an online match as two honest apps play it from the server's seed: one seat throws as the computer
/// that both ends share would, so that any of its throws may be the computer's for an absent member, and the other
/// throws the first card that it may and takes that card's first capture. The tests send these throws through the
/// real routes. The points
/// are counted here from the games' rules, trick by trick and capture by capture, so that a fault of the rules module
/// shows as a count of the server's that differs from this one.
struct RulesPlay {
    struct Turn {
        online::Seat seat;
        nlohmann::ordered_json record;
    };

    std::vector<Turn> turns;
    PerSide<int> points; ///< The owner's side is the player's.
    PerSide<int> scopas;
    std::int32_t nextSeed = 0; ///< Deals the game after this one.

    online::Seat Winner() const { return points.player > points.foe ? online::Seat::Owner : online::Seat::Guest; }

    static RulesPlay Briscola(std::int32_t seed, online::Seat computer = online::Seat::Guest) {
        RulesPlay play;
        briscola::MatchState match =
            briscola::MatchState::Deal(online::Deal(seed), Side::Player, SideOf(online::kBriscolaLeader));
        std::optional<std::pair<Side, Card>> led;
        while (!match.IsOver()) {
            const Side thrower = match.turn;
            const Card card =
                thrower == SideOf(computer) ? briscola::ComputerChoice(match) : match.hands[thrower].front();
            play.Add(SeatOf(thrower), card, 0, "");
            match.Throw(card);
            if (!led) {
                led = {thrower, card};
                continue;
            }
            const Side winner = AnswerTakesTheTrick(led->second, card, match.faceUp.suit) ? thrower : led->first;
            play.points[winner] += FactsOf(led->second).briscolaPoints + FactsOf(card).briscolaPoints;
            led.reset();
        }
        play.nextSeed = online::NextSeed(seed);
        return play;
    }

    /// Hands are played until the match is decided, as online it is played to one point.
    static RulesPlay Scopa(std::int32_t seed, online::Seat computer = online::Seat::Guest) {
        RulesPlay play;
        for (int hand = 0;; ++hand) {
            scopa::HandState state{.rules = online::kScopaRules, .deck = online::Deal(seed)};
            state.DealHands(Side::Player);
            state.DealTable();
            Side turn = hand % 2 == 0 ? SideOf(online::kScopaFirstLeader) : Other(SideOf(online::kScopaFirstLeader));
            ScopaPiles piles;
            while (!state.IsOver()) {
                const scopa::ComputerThrow chosen =
                    turn == SideOf(computer) ? scopa::ComputerChoice(state, turn) : FirstThrow(state, turn);
                const std::vector<Cards> captures = state.CapturesOf(chosen.card).combinations;
                const auto choice = std::ranges::find_if(captures, [&](const Cards& capture) {
                    return chosen.capture && scopa::SameCards(capture, *chosen.capture);
                });
                play.Add(SeatOf(turn), chosen.card,
                         choice == captures.end() ? 0 : static_cast<int>(choice - captures.begin()),
                         scopa::CombinationsToString(captures));
                if (chosen.capture && !chosen.capture->empty())
                    piles.Capture(turn, chosen.card, *chosen.capture, state.table.size(), state.throwedCards);
                state.Play(turn, chosen.card, chosen.capture);
                if (state.HandsAreEmpty() && !state.IsOver())
                    state.DealHands(Side::Player);
                turn = Other(turn);
            }
            piles.TakeWhatIsLeft(state.table);
            state.TakeLastCards();
            const PerSide<int> points = piles.Points();
            play.points = {play.points.player + points.player, play.points.foe + points.foe};
            play.scopas = {play.scopas.player + piles.scopas.player, play.scopas.foe + piles.scopas.foe};
            seed = online::NextSeed(seed);
            const bool reached = std::max(play.points.player, play.points.foe) >= online::kScopaTarget;
            if (reached && play.points.player != play.points.foe) {
                play.nextSeed = seed;
                return play;
            }
        }
    }

    static RulesPlay Of(bool scopa, std::int32_t seed, online::Seat computer = online::Seat::Guest) {
        return scopa ? Scopa(seed, computer) : Briscola(seed, computer);
    }

    /// "d7|c10|...", as the owner's app puts the deal into the match's opening state.
    static std::string CompactDeal(std::int32_t seed) {
        std::string text;
        for (const Card card : online::Deal(seed))
            text +=
                (text.empty() ? "" : "|") + std::string(1, SuitWord(card.suit).front()) + std::to_string(card.value);
        return text;
    }

private:
    static scopa::ComputerThrow FirstThrow(const scopa::HandState& state, Side side) {
        const Card card = state.hands[side].front();
        const std::vector<Cards> captures = state.CapturesOf(card).combinations;
        return {.card = card, .capture = captures.empty() ? std::nullopt : std::optional(captures.front())};
    }

    /// What each side has captured in a Scopa hand of the online rules, which have no extras.
    struct ScopaPiles {
        static constexpr int kThrowsThatMaySweep = 35;
        static constexpr int kMoreThanHalfTheCards = 21;
        static constexpr int kMoreThanHalfTheCoins = 6;

        PerSide<Cards> piles;
        PerSide<int> scopas;
        Side lastCapturer = Side::Player;

        void Capture(Side side, Card card, const Cards& capture, std::size_t onTable, int throwsBefore) {
            piles[side].push_back(card);
            piles[side].insert(piles[side].end(), capture.begin(), capture.end());
            if (capture.size() == onTable && throwsBefore < kThrowsThatMaySweep)
                ++scopas[side];
            lastCapturer = side;
        }
        void TakeWhatIsLeft(const Cards& table) {
            piles[lastCapturer].insert(piles[lastCapturer].end(), table.begin(), table.end());
        }

        PerSide<int> Points() const {
            PerSide<int> points = scopas;
            const auto coins = [&](Side side) {
                return static_cast<int>(std::ranges::count(piles[side], Suit::Denari, &Card::suit));
            };
            for (const Side side : {Side::Player, Side::Foe}) {
                const bool settebello = std::ranges::count(piles[side], Card{Suit::Denari, 7}) > 0;
                points[side] += (piles[side].size() >= kMoreThanHalfTheCards ? 1 : 0) +
                                (coins(side) >= kMoreThanHalfTheCoins ? 1 : 0) + (settebello ? 1 : 0) +
                                (Primiera(piles[side]) > Primiera(piles[Other(side)]) ? 1 : 0);
            }
            return points;
        }
        /// The best card of each suit, or 0 for a pile that lacks a suit.
        static int Primiera(const Cards& pile) {
            int sum = 0;
            for (const Suit suit : kSuits) {
                int best = 0;
                for (const Card card : pile)
                    best = card.suit == suit ? std::max(best, FactsOf(card).primiera) : best;
                if (best == 0)
                    return 0;
                sum += best;
            }
            return sum;
        }
    };

    static constexpr Side SideOf(online::Seat seat) { return online::SideOf(seat, true); }
    static constexpr online::Seat SeatOf(Side side) {
        return side == Side::Player ? online::Seat::Owner : online::Seat::Guest;
    }

    void Add(online::Seat seat, Card card, int choice, std::string captures) {
        const int thrower = seat == online::Seat::Owner ? 1 : 2;
        turns.push_back(
            {seat,
             online::Write({.card = card, .choice = choice, .thrower = thrower, .captures = std::move(captures)})});
    }
};
