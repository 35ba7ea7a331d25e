#pragma once

/// Rations the offer to multiply a win: a countdown of results, and then a draw at each one until a win is lucky.
class MultiplierOffer {
public:
    static constexpr int kRewardStep = 2;
    static constexpr int kOneIn = 5;

    /// A negative countdown never offers.
    explicit MultiplierOffer(int step = 0) : step_(step) {}

    /// Counts one result. `forced` makes the draw lucky.
    bool Decide(bool playerWon, bool forced);

private:
    int step_;
};
