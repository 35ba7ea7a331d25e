#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 text, counted and cut by code point, and numbers read without the locale.
namespace engine::Text {

std::size_t Length(std::string_view text);
/// The first `count` code points.
std::string Left(std::string_view text, std::size_t count);
std::vector<std::string> CodePoints(std::string_view text);

std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);
bool Contains(std::string_view text, std::string_view part);

std::string Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view what, std::string_view with);

enum class Empties { Keep, Drop };
std::vector<std::string> Split(std::string_view text, char separator, Empties empties = Empties::Keep);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// The whole text, less surrounding white space, must be the number; a sign is allowed.
std::optional<int> ToInt(std::string_view text);
std::optional<long long> ToLong(std::string_view text);
std::optional<double> ToDouble(std::string_view text);

/// Lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);
std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);

} // namespace engine::Text
