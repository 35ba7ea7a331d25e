#pragma once

#include "engine/views/Popup.h"
#include "ui/popups/PopupData.h"

/// One action a button, in order. An empty one only closes the popup; wrap the others in their owner's `Guard`.
using PopupActions = std::vector<engine::Action>;

/// Puts popup definitions on the screen for the `PopupManager` beside it. Each call gives the popup, or null.
class PopupBehaviour : public engine::Component {
public:
    virtual engine::Popup* Show(std::string_view popupName, const std::string& additionalMessage,
                                PopupActions actions) = 0;
    virtual engine::Popup* Show(const PopupData& popupData, PopupActions actions) = 0;
    virtual engine::Popup* Show(std::string_view popupName, const std::vector<std::string>& additionalText,
                                PopupActions actions) = 0;

    std::shared_ptr<const PopupDataList> dataList;
};
