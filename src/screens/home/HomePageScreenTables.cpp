/*
 * Takes the player from the chosen table to a match, and announces newly unlocked tables. Play
 * sets a flag and raises a table check; the answer clears the flag, then starts the match, offers
 * the shop or shakes the lock. Separately, unlocked tables that have not been played get a popup,
 * with a reward to collect or without one. The player's balances grow only when the redeem
 * response arrives.
 */
#include "cardtable/layout/CSetLayoutBase.h"
#include "cardtable/online/HandleNetwork.h"
#include "cardtable/tables/ConfigTables.h"
#include "cardtable/tables/Constants.h"
#include "cardtable/tables/SharedGlobals.h"
#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "engine/views/Flow.h"
#include "engine/views/Popup.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "foundation/util/Util.h"
#include "screens/home/HomePageScreen.h"
#include "screens/home/PopupUnlockTable.h"
#include "ui/animation/Attention.h"
#include "ui/carousel/CarouselTable.h"
#include "ui/carousel/TableParchment.h"
#include "ui/popups/DirectPopup.h"
#include "ui/popups/StandardPopups.h"
#include "ui/topbar/TopBar.h"
#include "ui/views/ViewModels.h"

using Lang::_L;
using ErrorType = TableCheckData::ErrorType;

namespace {

constexpr float kPlayButtonShake = 5;

// A short code "ab" gives the key "unlockab". popupUnlockTable writes it on confirmation and
// checkTablesUnlocked looks it up, so another prefix would announce tables again that the player
// has already confirmed.
std::string UnlockSeenKey(const DataTables& table) {
    return "unlock" + table.shortCode;
}

// Both switches test the original error. With both on, a locked table therefore comes out as None,
// not as InsufficientCurrency, while the free table is never refused for lack of currency.
ErrorType AfterDeveloperSwitches(const TableCheckData& check) {
    const DebugSettings& debug = GlobalsManager::Debug();
    if (debug.simulateNoCurrency && check.errorType == ErrorType::None && check.tableCode != ConfigTables::FREE_KEY)
        return ErrorType::InsufficientCurrency;
    if (debug.overrideLocks && check.errorType == ErrorType::IsLocked)
        return ErrorType::None;
    return check.errorType;
}

// The check is stored and the end-of-match model reset before the flow event is sent, so that
// whatever the event opens finds both ready.
void StartMatch(const TableCheckData& check) {
    GlobalsManager::Settings().lastTableData = check;
    UIViewExtensions::GetViewModel<EndMatchViewModel>().NewGame();
    TopBar::Instance()->DecreaseCurrency(check);
    CSetLayoutBase::DecodeFeltAhead();
    engine::Flow::Send("Homepage", "StartGameSingle");
}

/// Nothing was charged for a stake that stands from an unfinished match, which the player would not otherwise know.
void StartMatchTellingOfTheStake(const TableCheckData& check) {
    if (!check.stakeCarried)
        return StartMatch(check);
    // The check is captured by copy, because the button may be tapped after the caller's reference
    // is gone.
    DirectPopup::Show(DirectPopup::Type::Singlebutton,
                      {_L("Popup_stakeCarriedTitle"), _L("Popup_stakeCarried"), _L("OK")},
                      {[check] { StartMatch(check); }});
}

void OfferShop() {
    const UserSettings& player = GlobalsManager::Settings();
    std::vector<long long> balances{player.Currency1(), player.Currency2()};
    // A simulated shortage must also be seen here, or the real balances would decide which
    // currency the popup names.
    if (GlobalsManager::Debug().simulateNoCurrency)
        balances = {0, 0};
    // This one result picks both the popup's text and the shop section, so the two always agree:
    // coins lead to "CURRENCY BASE", everything else to "GEM".
    const bool onlyCoins = ConfigTables::GetInsufficientCurrencyType(Shared::CGlobals::TYPE_TABLE_SINGLE, balances) ==
                           ConfigTables::Currency1;
    const auto openShop = [onlyCoins] {
        EventSystem::Raise(&IShopOpenerCallback::OpenShop, onlyCoins ? "CURRENCY BASE" : "GEM");
    };
    DirectPopup::Show(DirectPopup::Type::Doublebutton,
                      {_L("HEADER_LOST"), _L(onlyCoins ? "Popup_notEnoughCoinsTable" : "Popup_notEnoughGemsTable"),
                       _L("CLOSE"), _L("Popup_goToTheShop")},
                      {nullptr, openShop});
}

/// A table that takes a stake spends the player's coins or gems, which Enter alone never does.
bool TakesAStake(const CarouselSlot* slot) {
    // No slot, or a slot without table data, counts as no stake. A bet of 0 with an extra bet of 5
    // gems does count as one.
    const auto table = slot ? ConfigTables::GetTableData(TableParchment::TableCode(slot->ItemIndex())) : nullptr;
    return table && (table->bet > 0 || table->getExtraBet("currency2", 0) > 0);
}

std::string WithIcon(int amount, const char* icon) {
    return fmt::format("{} {}", Util::InserThousandInToString(amount), icon);
}

} // namespace

void HomePageScreen::PlayGameSingleButton() {
    CLog::Log("Game", "PlayGameSingleButton()");
    TopBar::Instance()->ShowLoader(true, "Unavailable_Action");
    TopBar::Instance()->SaveLastCurrency();
    HandleNetwork::SetRole(true, 1);
    // While the backend checks the table: the felt takes longer to decode than the table takes to open.
    CSetLayoutBase::DecodeFeltAhead();
    const std::string tableCode = Shared::CGlobals::TYPE_TABLE_SINGLE;
    // Set before the request, since OnTableIsValid drops an answer that comes while the flag is
    // down.
    awaitsTableCheck_ = true;
    EventSystem::Raise(&ITableCheckRequest::OnCheckTable, tableCode);
}

void HomePageScreen::OnTableIsValid(const TableCheckData& check) {
    // Only the first answer after a tap counts. Others return before they can start a match or
    // hide a loader that belongs to something else.
    if (!std::exchange(awaitsTableCheck_, false))
        return;
    switch (AfterDeveloperSwitches(check)) {
    case ErrorType::None: StartMatchTellingOfTheStake(check); break;
    case ErrorType::InsufficientCurrency: OfferShop(); break;
    case ErrorType::NetworkError:
    case ErrorType::IsLocked: ShakeLock(); break;
    }
    // Reached after each outcome, so a refused table does not leave the loader up.
    TopBar::Instance()->ShowLoader(false);
}

void HomePageScreen::ShakeLock() const {
    if (CarouselSlotTable* table = carousel_->SelectedSlotTable())
        table->DoLockAnimation();
}

/// A locked table's button only looks off, so that a tap on it can point at the lock.
void HomePageScreen::RefreshPlayButton() {
    const CarouselSlot* slot = carousel_->SelectedSlot();
    const CarouselSlotTable* table = carousel_->SelectedSlotTable();
    // Offline, only the slot at index 0 stays reachable. Online, a locked table is interactable
    // but not "playable", which lets the tap through while the button looks off.
    const bool reachable = carousel_->OnlineMode() || (slot && slot->ItemIndex() == 0);
    const auto play = Find<engine::Button>("play");
    play.SetInteractable(reachable);
    play.Set("playable", reachable && table && !table->IsLocked());
    play.Set("spendsMoney", TakesAStake(slot));
}

void HomePageScreen::OnCarouselItemClicked(const CarouselSlot& slot) {
    const CarouselSlotTable* table = carousel_->SelectedSlotTable();
    // Compares addresses: a tap on a slot other than the selected one does nothing here.
    if (&slot != carousel_->SelectedSlot() || !table)
        return;
    if (table->IsLocked())
        return ShakeLock();
    // Ends a punch that is still running, so that quick taps do not set two animations on the same
    // button.
    playButtonPunch_.Stop();
    playButtonPunch_ = PunchAndShake(*this, Find("play"), kPlayButtonShake);
}

void HomePageScreen::checkTablesUnlocked() {
    for (const auto& table : ConfigTables::ToArray()) {
        if (table->gamePlayed != 0 || !table->isUnlocked || table->PremiumIndex() <= 0)
            continue;
        // A table with a reward is announced until its reward counts as redeemed, one without
        // until its key is saved. Either way the first game played on it ends the announcements,
        // as the check above skips it.
        if (table->hasReward() && !table->unlockRewardRedeem)
            popupUnlockTableWithReward(table);
        else if (!table->hasReward() && !engine::Preferences::Has(UnlockSeenKey(*table)))
            popupUnlockTable(*table);
    }
}

void HomePageScreen::popupUnlockTableWithReward(const std::shared_ptr<DataTables>& table) {
    engine::Popup* popup = engine::Popup::Get(PopupUnlockTable::kWithReward);
    if (!popup)
        return;
    const int gems = table->GetExtraUnlockReward("currency2", 0);
    const PopupUnlockTable::Rewards rewards{.Currency1 = table->unlockReward > 0, .Currency2 = gems > 0};
    // Holding the shared pointer keeps the table alive until the player taps. The attractors play
    // at once, without waiting for the answer; OnTableRewardsRedeemResponse later adds the amounts
    // and hides the loader.
    const auto collect = [this, table, rewards] {
        const auto bar = TopBar::Instance();
        bar->ShowLoader(true, "Unavailable_Action");
        EventSystem::Raise(&ITableRewardRequest::OnTableRewardRedeemRequest, *table);
        if (rewards.Currency1)
            bar->PlayCurrencyAttractor(TopBar::AttractorType::Base, Root());
        if (rewards.Currency2)
            bar->PlayCurrencyAttractor(TopBar::AttractorType::Premium, Root());
        CLog::Log("Game", fmt::format("Unlock table with reward {}", table->PremiumIndex()));
        carousel_->Initialize(table->PremiumIndex());
    };
    popup->Object().Get<PopupUnlockTable>()->Initialize(rewards, table->shortCode);
    StandardPopups::Present(*popup,
                            {_L(table->NameKey()), WithIcon(table->unlockReward, Constants::CURRENCY_ICON_EARN[0]),
                             WithIcon(gems, Constants::CURRENCY_ICON_EARN[1])},
                            {Guard(collect)});
}

void HomePageScreen::popupUnlockTable(const DataTables& table) {
    engine::Popup* popup = engine::Popup::Get(PopupUnlockTable::kPlain);
    if (!popup)
        return;
    // Copies the key and the index instead of capturing the table, which is only a reference here
    // and need not outlive this call.
    const auto confirm = [this, key = UnlockSeenKey(table), index = table.PremiumIndex()] {
        engine::Preferences::SetInt(key, 1);
        CLog::Log("Game", fmt::format("Unlock table {}", index));
        carousel_->Initialize(index);
    };
    popup->Object().Get<PopupUnlockTable>()->Initialize({}, table.shortCode);
    StandardPopups::Present(*popup, {_L(table.NameKey())}, {Guard(confirm)});
}

void HomePageScreen::OnTableRewardsRedeemResponse(bool isRedeemed, const std::map<std::string, int>& rewards) {
    // Hidden before the result is looked at, so that a failed redemption also gives the page back.
    TopBar::Instance()->ShowLoader(false);
    if (!isRedeemed)
        return;
    UserSettings& player = GlobalsManager::Settings();
    // Amounts are added to the current balances: 500 coins and an answer of "Currency1" with 100
    // give 600. Keys other than the two currencies are skipped.
    for (const auto& [key, amount] : rewards) {
        if (engine::Text::EqualsIgnoringCase(key, "currency1"))
            player.SetCurrency1(player.Currency1() + amount);
        else if (engine::Text::EqualsIgnoringCase(key, "currency2"))
            player.SetCurrency2(player.Currency2() + amount);
    }
}
