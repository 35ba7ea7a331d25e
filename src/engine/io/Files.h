#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The player's data folder, and whole-file reading and writing.
namespace engine::Files {

const std::filesystem::path& DataFolder();
/// A path in the data folder; a leading "/" is ignored. Check outside names with `IsPlainName` first.
std::filesystem::path InData(std::string_view relative);
/// True for a file name that cannot lead out of its folder.
bool IsPlainName(std::string_view name);

bool Exists(const std::filesystem::path& path);
std::optional<std::string> Read(const std::filesystem::path& path);
/// Replaces the file atomically, readable by its owner only, making its folders as needed.
bool Write(const std::filesystem::path& path, std::string_view bytes);
bool Append(const std::filesystem::path& path, std::string_view bytes);
/// Removes a file or a whole folder. True when it is gone afterwards.
bool Remove(const std::filesystem::path& path);
/// Renames a damaged file so that it is neither read nor overwritten.
void SetAside(const std::filesystem::path& path);

} // namespace engine::Files
