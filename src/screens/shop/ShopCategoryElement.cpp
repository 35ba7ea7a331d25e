/*
 * Fills a category's section: Setup stores the category and applies its accent, and UpdateVisuals
 * translates the headings from the stored keys, so it can run again alone after a change of
 * language.
 */
#include "screens/shop/ShopCategoryElement.h"

#include "foundation/text/Lang.h"

void ShopCategoryElement::Setup(ShopCategory category) {
    category_ = std::move(category);
    // A code that does not parse leaves the accent as it was.
    if (const auto accent = engine::Color::Parse(category_.iconsColorCode))
        Root().Set("accent", *accent);
    UpdateVisuals();
}

void ShopCategoryElement::UpdateVisuals() {
    Find<engine::Label>("sectionTitle").SetText(Lang::TranslateIfKey(category_.keyTitle));
    Find<engine::Label>("sectionDescription").SetText(Lang::TranslateIfKey(category_.keyDescription));
    Find<engine::Label>("sectionDisclaimer").SetText(Lang::TranslateIfKey(category_.keyDisclaimer));
}
