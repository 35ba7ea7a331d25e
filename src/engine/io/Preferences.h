#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The key-value preference store. Changes reach the disk at the end of the frame. A key read as another type than it
/// was stored with gives the fallback.
namespace engine::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();
/// Writes pending changes now.
void Save();

} // namespace engine::Preferences

/// Small secrets, kept apart from the preferences in a file that only its owner can read. Changes are written at once.
namespace engine::SecureStorage {

std::optional<std::string> Get(std::string_view key);
void Set(std::string_view key, std::string_view value);
void Delete(std::string_view key);

} // namespace engine::SecureStorage
