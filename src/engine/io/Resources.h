#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files installed beside the program. What lies in assets/ keeps its path here.
namespace engine::Resources {

const std::filesystem::path& Folder();
/// The file's text. A path without an extension also finds ".txt" and ".json".
std::optional<std::string> Text(std::string_view path);
/// The paths of the files directly in a folder, sorted.
std::vector<std::string> List(std::string_view folder);

/// A value that whoever installs the app may change (service keys, addresses): from "app-settings.json" in the data
/// folder, else from the objects in assets/settings/. Empty when unknown.
std::string Setting(std::string_view key);

} // namespace engine::Resources
