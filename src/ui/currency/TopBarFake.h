#pragma once

#include "ui/currency/CurrencyCounters.h"

/// A view's own coin and gem bar (TopBarFake.qml). It shows the balances from before the match, and then counts to the
/// present ones with bursts.
class TopBarFake : public CurrencyCounters {
public:
    /// Gains fly in from `startPositionParticles`.
    TopBarFake(engine::Item root, engine::Item startPositionParticles,
               CurrencyEffects effects = CurrencyEffects::BuiltIn());

    /// Shows what `TopBar::SaveLastCurrency` remembered; with `updateCurrency`, moves on a moment later.
    void SetupData(bool updateCurrency);
    /// Shows what the player holds now.
    void ShowBalances();
    /// Count the coins or the gems to a value, without a burst.
    void CounterCurrency1(int newValue) { Roll(AttractorType::Base, newValue); }
    void CounterCurrency2(int newValue) { Roll(AttractorType::Premium, newValue); }

    void SafeAreaResize();

protected:
    void Awake() override;

private:
    void DelayedUpdate();
    void UpdateCurrency(AttractorType type, int newValue);

    engine::Item startPositionParticles_;
};
