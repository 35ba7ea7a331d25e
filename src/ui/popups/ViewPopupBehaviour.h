#pragma once

#include "ui/popups/PopupBehaviour.h"

#include <optional>

/// Shows each definition in the standard popup of its kind.
class ViewPopupBehaviour : public PopupBehaviour {
public:
    /// Empty for a kind without a popup.
    static std::string GetName(PopupSystem::Type type);

    engine::Popup* Show(std::string_view popupName, const std::string& additionalMessage,
                        PopupActions actions) override;
    engine::Popup* Show(const PopupData& popupData, PopupActions actions) override;
    engine::Popup* Show(std::string_view popupName, const std::vector<std::string>& additionalText,
                        PopupActions actions) override;

private:
    std::optional<PopupData> Localised(std::string_view popupName) const;
};
