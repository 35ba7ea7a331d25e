#pragma once

#include "engine/io/Picture.h"

#include <string>
#include <string_view>
#include <vector>

namespace PopupSystem {

enum class Type {
    Singlebutton,
    Doublebutton,
    Waiter,
    IconSingleButton,
    SendReferral,
    GetReferral,
    CalloutBalloon,
    Gift,
    GenericReward, ///< Has no popup.
};

} // namespace PopupSystem

/// One popup's definition. In the list its texts are keys; built by a caller they are final markup, so outside text in
/// them must be escaped.
struct PopupData {
    PopupData() = default;
    PopupData(PopupSystem::Type kind, std::string titleText, std::string messageText,
              std::vector<std::string> buttonTexts = {}, engine::Picture picture = {});

    PopupSystem::Type type = PopupSystem::Type::Singlebutton;
    /// The message takes an addition when it is shown.
    bool isDynamic = false;
    /// Its confirming button does what cannot be undone, and is coloured as a danger.
    bool destructive = false;
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    /// The icon of an `IconSingleButton`.
    engine::Picture additionalData;
};

struct PopupInfo {
    /// Shows this entry, without actions.
    void ShowPopup() const;

    std::string name;
    PopupData data;
};

struct PopupDataList {
    /// Reads every file of assets/popups/: an object of names, each with "type" (a name of `PopupSystem::Type`),
    /// "title", "message" and "buttons", and optionally "isDynamic", "destructive" and "picture".
    static PopupDataList Load();

    /// Null, after a line in the console, for an unknown name.
    const PopupData* GetData(std::string_view popUpName) const;

    std::vector<PopupInfo> items;
};
