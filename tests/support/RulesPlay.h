#pragma once

#include "cardrules/briscola/MatchState.h"
#include "cardrules/online/OnlineRules.h"
#include "cardrules/scopa/CardText.h"
#include "cardrules/scopa/Scoring.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

/// A whole game of an online match as two honest apps play it from the server's seed: each seat throws the first card
/// that it may and takes that card's first capture. The tests send these throws through the real routes.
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

    static RulesPlay Briscola(std::int32_t seed) {
        RulesPlay play;
        briscola::MatchState match =
            briscola::MatchState::Deal(online::Deal(seed), Side::Player, SideOf(online::kBriscolaLeader));
        while (!match.IsOver()) {
            const Card card = match.hands[match.turn].front();
            play.Add(SeatOf(match.turn), card, 0, "");
            match.Throw(card);
        }
        play.points = {match.Points(Side::Player), match.Points(Side::Foe)};
        play.nextSeed = online::NextSeed(seed);
        return play;
    }

    /// Hands are played until the match is decided, as online it is played to one point.
    static RulesPlay Scopa(std::int32_t seed) {
        RulesPlay play;
        for (int hand = 0;; ++hand) {
            scopa::HandState state{.rules = online::kScopaRules, .deck = online::Deal(seed)};
            state.DealHands(Side::Player);
            state.DealTable();
            Side turn = hand % 2 == 0 ? SideOf(online::kScopaFirstLeader) : Other(SideOf(online::kScopaFirstLeader));
            while (!state.IsOver()) {
                const Card card = state.hands[turn].front();
                const std::vector<Cards> captures = state.CapturesOf(card).combinations;
                play.Add(SeatOf(turn), card, 0, scopa::CombinationsToString(captures));
                state.Play(turn, card, captures.empty() ? std::nullopt : std::optional(captures.front()));
                if (state.HandsAreEmpty() && !state.IsOver())
                    state.DealHands(Side::Player);
                turn = Other(turn);
            }
            state.TakeLastCards();
            const ScoreData score = scopa::CheckScore(state, play.points);
            play.points = {score.puntiTotPlayer, score.puntiTotFoe};
            play.scopas.player += score.scopePlayer;
            play.scopas.foe += score.scopeFoe;
            seed = online::NextSeed(seed);
            const auto result = scopa::MatchResult(play.points, online::kScopaTarget);
            if (result && *result != GameResult::Tie) {
                play.nextSeed = seed;
                return play;
            }
        }
    }

    static RulesPlay Of(bool scopa, std::int32_t seed) { return scopa ? Scopa(seed) : Briscola(seed); }

    /// "d7|c10|...", as the owner's app puts the deal into the match's opening state.
    static std::string CompactDeal(std::int32_t seed) {
        std::string text;
        for (const Card card : online::Deal(seed))
            text +=
                (text.empty() ? "" : "|") + std::string(1, SuitWord(card.suit).front()) + std::to_string(card.value);
        return text;
    }

private:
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
