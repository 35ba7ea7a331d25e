#pragma once

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Small operations that screens, matches and start-up steps share.
namespace Util {

/// 1234567 as "1,234,567" in English and "1.234.567" in Italian and Spanish.
std::string InserThousandInToString(long long value);
/// Groups a text of 4 to 10 digits in the same way; any other length comes back unchanged.
std::string InserThousandInToString(std::string_view digits);

/// 125 as "02:05". A negative time shows as "00:00".
std::string FormatTimeGame(int seconds);

/// At most `cutOff` characters, the last three being "..." when the text was longer; "NA" for an empty text.
std::string CutOffString(std::string_view text, int cutOff);

/// "4.1.5" as 415; nothing unless the text begins with three numbers.
std::optional<int> ConvertVersionToInt(std::string_view version);
/// Reads a number with "." before its decimals, whatever the device's language.
std::optional<float> ConvertStringToFloat(std::string_view text);

/// New match ids: "sp-" or "mp-" and a GUID.
std::string GetGUIDSingleplayer();
std::string GetGUIDMultiplayer();

/// Measures the screen into `ScreenRatio`.
void CalculateAspectRatio();

/// An element drawn uniformly. Throws for an empty collection.
template <class Collection>
typename Collection::value_type GetRandomItem(const Collection& collection) {
    if (collection.empty()) {
        throw std::out_of_range("There is no item to draw");
    }
    return *std::next(collection.begin(), engine::Random::Range(0, static_cast<int>(collection.size())));
}

/// Every `T` on the node and below it, inactive ones included, each node before its children.
template <class T>
std::vector<T*> FindAllComponentsInChildren(const engine::SceneObject& node) {
    return node.GetAllInChildren<T>(engine::Inactive::Include);
}

/// Appends the same to `found`.
template <class T>
void FindComponentsRecursive(const engine::SceneObject& node, std::vector<T*>& found) {
    const std::vector<T*> components = FindAllComponentsInChildren<T>(node);
    found.insert(found.end(), components.begin(), components.end());
}

/// Those of "id", "first_name", "last_name", "email", "token_for_business", "gender" and "age_range" (its minimum)
/// that a social network's profile reply holds.
std::map<std::string, std::string> DeserializeJSONProfile(std::string_view json);

/// The bytes of "<name>.jpg" in the data folder. Nothing when it is missing, or when the name would lead elsewhere.
std::optional<std::string> LoadImageFromFile(std::string_view name);

} // namespace Util
