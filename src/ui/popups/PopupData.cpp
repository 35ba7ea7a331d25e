/*
 * Reads the popup definitions out of the JSON files under "popups" into one list, and looks them
 * up by name. A file's entries pass one by one through the type's name and the other fields into
 * the list, where their texts stay untranslated keys. An entry can also show itself, by handing
 * its name to the popup manager.
 */
#include "ui/popups/PopupData.h"

#include "engine/core/Console.h"
#include "engine/io/Resources.h"
#include "ui/popups/PopupManager.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace {

// The position of a name is cast to the enum, so the names must stand in the order of
// `PopupSystem::Type`: "Waiter" is at 2, which is `Waiter`. An unknown name throws.
PopupSystem::Type ReadType(const std::string& name) {
    constexpr std::array kNames{"Singlebutton", "Doublebutton",   "Waiter", "IconSingleButton", "SendReferral",
                                "GetReferral",  "CalloutBalloon", "Gift",   "GenericReward"};
    const auto* const found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end())
        throw std::invalid_argument("There is no kind of popup called " + name);
    return static_cast<PopupSystem::Type>(found - kNames.begin());
}

// Only "type" is required, and `at` throws without it; the other fields fall back to a default.
PopupData ReadDefinition(const nlohmann::ordered_json& entry) {
    PopupData data(ReadType(entry.at("type").get<std::string>()), entry.value("title", ""), entry.value("message", ""),
                   entry.value("buttons", std::vector<std::string>()));
    data.isDynamic = entry.value("isDynamic", false);
    data.destructive = entry.value("destructive", false);
    if (entry.contains("picture"))
        data.additionalData = engine::Picture::Load(entry["picture"].get<std::string>());
    return data;
}

} // namespace

PopupData::PopupData(PopupSystem::Type kind, std::string titleText, std::string messageText,
                     std::vector<std::string> buttonTexts, engine::Picture picture)
    : type(kind), title(std::move(titleText)), message(std::move(messageText)), buttons(std::move(buttonTexts)),
      additionalData(std::move(picture)) {}

void PopupInfo::ShowPopup() const {
    PopupManager::Instance().Show(name);
}

PopupDataList PopupDataList::Load() {
    PopupDataList list;
    for (const std::string& path : engine::Resources::List("popups")) {
        // Something that throws ends the reading of this file at that entry, while the entries
        // already pushed stay in the list.
        engine::Shielded([&] {
            const auto file = nlohmann::ordered_json::parse(engine::Resources::Text(path).value_or(""));
            for (const auto& entry : file.items())
                list.items.push_back({entry.key(), ReadDefinition(entry.value())});
        });
    }
    return list;
}

// Of two entries with the same name the first read is found. The pointer leads into `items`, so it
// holds only while the list lives and is not changed.
const PopupData* PopupDataList::GetData(std::string_view popUpName) const {
    const auto found = std::ranges::find(items, popUpName, &PopupInfo::name);
    if (found != items.end())
        return &found->data;
    engine::Console::Error(fmt::format("No Popup named {} found!", popUpName));
    return nullptr;
}
