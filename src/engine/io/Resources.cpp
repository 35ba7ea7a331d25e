/*
 * Finds installed files relative to the running program and looks up text settings in JSON files.
 * Setting asks the data folder first and then goes through the sorted result of List, so the first
 * file by name that has the key wins.
 */
#include "engine/io/Resources.h"

#include "engine/io/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

// Unreadable or damaged text parses to a discarded value, in which find meets the end, so it
// counts as a missing key, as does a value that is not a string.
std::optional<std::string> SettingIn(const fs::path& file, std::string_view key) {
    const auto settings = nlohmann::json::parse(Files::Read(file).value_or(""), nullptr, false);
    const auto found = settings.find(std::string(key));
    if (found == settings.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

} // namespace

const fs::path& Folder() {
    // A program at /usr/bin/app gets a folder under /usr/share. The link is read once, on the
    // first call.
    static const fs::path folder =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "fenwaldo";
    return folder;
}

std::optional<std::string> Text(std::string_view path) {
    for (const char* extension : {"", ".txt", ".json"})
        if (auto text = Files::Read(Folder() / (std::string(path) + extension)))
            return text;
    return std::nullopt;
}

// The paths keep the folder in front, as in "settings/a.json", so they can be passed to Text. A
// missing folder gives an empty list.
std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(Folder() / folder, ignored))
        if (entry.is_regular_file())
            paths.push_back((fs::path(folder) / entry.path().filename()).string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string Setting(std::string_view key) {
    if (auto value = SettingIn(Files::InData("app-settings.json"), key))
        return *value;
    for (const auto& file : List("settings"))
        if (auto value = SettingIn(Folder() / file, key))
            return *value;
    return {};
}

} // namespace engine::Resources
