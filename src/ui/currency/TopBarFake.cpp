/*
 * Shows remembered balances first and moves to the present ones after a delay. `SetupData` sets
 * the old values and schedules `DelayedUpdate`, which passes each currency to `UpdateCurrency` for
 * the count, bounce and burst. `ShowBalances` skips all that and cancels a waiting update.
 */
#include "ui/currency/TopBarFake.h"

#include "foundation/player/GlobalsManager.h"
#include "ui/layout/NotchSafeAreaHandler.h"
#include "ui/topbar/TopBar.h"

namespace {

constexpr float kUpdateDelay = 1.5F;
constexpr const char* kDelayedUpdate = "DelayedUpdate";

} // namespace

TopBarFake::TopBarFake(engine::Item root, engine::Item startPositionParticles, CurrencyEffects effects)
    : CurrencyCounters(std::move(root), std::move(effects)),
      startPositionParticles_(std::move(startPositionParticles)) {}

void TopBarFake::Awake() {
    // Creates the counters, which everything that shows a value relies on.
    CurrencyCounters::Awake();
    SafeAreaResize();
}

void TopBarFake::SafeAreaResize() {
    StartRoutine(NotchSafeAreaHandler::RecordSafeArea({}));
}

void TopBarFake::SetupData(bool updateCurrency) {
    const auto bar = TopBar::Instance();
    // Without a top bar both counters start from 0.
    const auto [coins, gems] = bar ? bar->GetLastCurrency() : std::pair(0, 0);
    Set(AttractorType::Base, coins);
    Set(AttractorType::Premium, gems);

    // A second call restarts the wait, and one without `updateCurrency` leaves the old balances
    // standing.
    CancelInvoke(kDelayedUpdate);
    if (updateCurrency)
        Invoke(kDelayedUpdate, kUpdateDelay, [this] { DelayedUpdate(); });
}

void TopBarFake::ShowBalances() {
    CancelInvoke(kDelayedUpdate);
    Set(AttractorType::Base, GlobalsManager::Settings().Currency1());
    Set(AttractorType::Premium, GlobalsManager::Settings().Currency2());
}

void TopBarFake::DelayedUpdate() {
    UpdateCurrency(AttractorType::Base, GlobalsManager::Settings().Currency1());
    UpdateCurrency(AttractorType::Premium, GlobalsManager::Settings().Currency2());
}

void TopBarFake::UpdateCurrency(AttractorType type, int newValue) {
    // Read before `Roll`, which may already change the label. From 100 to 150 the counter rolls,
    // bounces and draws a burst in; an equal value only bounces. A value set at once, or a hidden
    // counter, gets no burst.
    const int shown = Shown(type);
    if (!Roll(type, newValue) || !Bounce(type))
        return;
    if (shown < newValue)
        PlayCurrencyAttractor(type, startPositionParticles_, ValueDirection::Up, {});
    else if (newValue < shown)
        PlayCurrencyAttractor(type, Label(type), ValueDirection::Down, {});
}
