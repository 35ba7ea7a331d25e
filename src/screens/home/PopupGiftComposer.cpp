/*
 * Fills the gift popup with an amount of "currency2" and leaves the crediting to the popup's
 * action, so a popup that is merely shown changes no balance.
 */
#include "screens/home/PopupGiftComposer.h"

#include "cardtable/tables/Constants.h"
#include "engine/scene/SceneObject.h"
#include "engine/views/Popup.h"
#include "foundation/player/GlobalsManager.h"
#include "ui/rewards/RewardIconController.h"
#include "ui/topbar/TopBar.h"

#include <fmt/format.h>

void PopupGiftComposer::Init(std::string_view currencyType, int amount) {
    if (currencyType == "currency2")
        InitGiftCurrency2(amount);
}

void PopupGiftComposer::InitGiftCurrency2(int amount) {
    auto* popup = Object().Get<engine::Popup>();
    // Without a popup on the same object, nothing is shown or credited.
    if (!popup)
        return;
    const auto label = popup->Find<engine::Label>("labelGift");
    const auto icon = popup->Find<engine::Image>("iconGift");
    label.Set("color", RewardIconController::BuiltIn().GetTextColor("currency2"));
    label.SetMarkup(fmt::format("+{} {}", amount, Constants::CURRENCY_ICON_EARN[1]));
    icon.SetArt("piles/gems_4");
    // Amount and icon are captured by value, as the action runs after this method has returned.
    popup->SetActions({[amount, icon] {
        UserSettings& player = GlobalsManager::Settings();
        player.SetCurrency2(player.Currency2() + amount);
        TopBar::Instance()->PlayCurrencyAttractor(TopBar::AttractorType::Premium, icon);
    }});
}
