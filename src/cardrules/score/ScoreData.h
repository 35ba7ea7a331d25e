#pragma once

#include "cardrules/score/TypeGame.h"

enum class GameResult { Win, Lost, Tie };

struct GameResultData {
    GameResult result = GameResult::Win;
    int playerPoints = 0;
    int foePoints = 0;
    int coins = 0;
    int experience = 0;

    bool operator==(const GameResultData&) const = default;
};

/// The score of one hand, seen from this device. Briscola fills only `resultData`.
struct ScoreData {
    explicit ScoreData(scopa::TypeGame rules = scopa::TypeGame::Classica) : typeGame(rules) {}

    /// Records how the match ended, with the totals after this hand as its points.
    void SetResultData(GameResult result, int coins, int experience) {
        resultData = {result, puntiTotPlayer, puntiTotFoe, coins, experience};
    }

    bool operator==(const ScoreData&) const = default;

    int scopePlayer = 0, scopeFoe = 0;
    int cardsPlayer = 0, cardsFoe = 0;
    int denariPlayer = 0, denariFoe = 0;
    bool settebelloPlayer = false, settebelloFoe = false;
    int primieraPlayer = 0, primieraFoe = 0;
    bool rebelloPlayer = false, rebelloFoe = false;
    int puntiManoPlayer = 0, puntiManoFoe = 0; ///< The points of this hand.
    int puntiPrecPlayer = 0, puntiPrecFoe = 0; ///< The match totals before it.
    int puntiTotPlayer = 0, puntiTotFoe = 0;   ///< The match totals after it.
    int puntiNapolaPlayer = 0, puntiNapolaFoe = 0;
    GameResultData resultData;
    scopa::TypeGame typeGame;
};
