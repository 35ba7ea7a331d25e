#pragma once

#include "engine/scene/Component.h"

/// Fills the gift popup on its object with a prize, which is credited when the player collects it.
class PopupGiftComposer : public engine::Component {
public:
    /// Only "currency2" is a gift; any other type changes nothing.
    void Init(std::string_view currencyType, int amount);

private:
    void InitGiftCurrency2(int amount);
};
