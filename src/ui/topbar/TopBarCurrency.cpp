/*
 * Brings the player's balances and avatar into the top bar. Loaded data sets the counters
 * directly, currency updates roll them to the new value, and a table's charge starts a burst out
 * of them. The animations themselves are left to CurrencyCounters.
 */
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "ui/player/AvatarDisplay.h"
#include "ui/topbar/TopBar.h"

void TopBar::SetupData() {
    // Until an account has been loaded (an offline start), the balances are unknown, not zero.
    if (GlobalsManager::Settings().ProfileId.empty()) {
        counters_->SetUnknown(AttractorType::Base);
        counters_->SetUnknown(AttractorType::Premium);
    } else {
        SetCoins1Label(GlobalsManager::Settings().Currency1());
        SetCoins2Label(GlobalsManager::Settings().Currency2());
    }
    // The bar's own avatar is updated in both cases, with or without a loaded account.
    if (auto* avatar = Object().Get<AvatarDisplay>())
        avatar->UpdateValues();
}

void TopBar::UpdateProfile() {
    SetupData();
    // Searching from the parent also reaches the avatars outside the bar. One whose followsPlayer
    // is off keeps what it shows.
    if (const engine::SceneObject* canvas = Object().Parent())
        for (AvatarDisplay* avatar : canvas->GetAllInChildren<AvatarDisplay>())
            if (avatar->followsPlayer)
                avatar->UpdateValues();
}

void TopBar::SetCoins1Label(int value) {
    counters_->Set(AttractorType::Base, value);
}

void TopBar::SetCoins2Label(int value) {
    counters_->Set(AttractorType::Premium, value);
}

void TopBar::OnUpdateCurrency1(int coins) {
    // The bounce depends on Roll's result, so an update that Roll answers with false moves nothing
    // further.
    if (counters_->Roll(AttractorType::Base, coins))
        counters_->Bounce(AttractorType::Base);
}

void TopBar::OnUpdateCurrency2(int gems) {
    if (counters_->Roll(AttractorType::Premium, gems))
        counters_->Bounce(AttractorType::Premium);
}

void TopBar::SaveLastCurrency() {
    // Read from the settings and not from the counters, so a counter that is still rolling does
    // not distort the saved values.
    lastCurrency_ = {GlobalsManager::Settings().Currency1(), GlobalsManager::Settings().Currency2()};
}

void TopBar::DecreaseCurrency(const TableCheckData& data) {
    CLog::Log("TopBar",
              fmt::format("Decrease currency coins={}, gems={}", data.newTotalCurrency, data.newTotalCurrency2));
    const auto flyOut = [this](AttractorType type, int newTotal) {
        // Only a positive total that differs from the shown one starts a burst. With 500 coins and
        // 20 gems shown, new totals of 400 and 20 let coins fly out and leave the gems alone. The
        // totals themselves are not written to the counters here.
        if (newTotal > 0 && newTotal != counters_->Shown(type))
            PlayCurrencyAttractor(type, counters_->Label(type), ValueDirection::Down);
    };
    flyOut(AttractorType::Base, data.newTotalCurrency);
    flyOut(AttractorType::Premium, data.newTotalCurrency2);
}

void TopBar::PlayCurrencyAttractor(AttractorType attractorType, const engine::Item& particlePosition,
                                   ValueDirection direction, engine::Action onFinished) {
    counters_->PlayCurrencyAttractor(attractorType, particlePosition, direction, std::move(onFinished));
}

void TopBar::PlayCurrencyAttractor(AttractorType attractor, engine::ParticleSystem& particleSystem,
                                   engine::Action onFinished) {
    counters_->PlayCurrencyAttractor(attractor, particleSystem, std::move(onFinished));
}
