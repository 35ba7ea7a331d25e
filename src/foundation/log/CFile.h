#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace CFile {

/// Makes `data` the whole content of that file, creating the folder when it is missing. A failure is reported on the
/// console and gives false.
bool WriteLine(const std::filesystem::path& folder, const std::string& fileName, std::string_view data,
               const std::string& fileExtension);

} // namespace CFile
