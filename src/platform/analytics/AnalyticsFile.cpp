/*
 * Writes each event as a line of JSON at the end of a file in the data folder, first moving a full
 * file aside.
 */
#include "platform/analytics/AnalyticsFile.h"

#include "engine/core/Time.h"
#include "engine/io/Files.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr std::uintmax_t kLargestFile = 1 << 20;

/// Keeps one full file beside the current one, so that the two never grow without end.
void RotateIfFull(const std::filesystem::path& file) {
    // With an error code nothing throws: a file that does not exist yet is simply not rotated. The
    // size is checked before the append, so a file may pass the limit by one line.
    std::error_code error;
    if (const auto size = std::filesystem::file_size(file, error); !error && size > kLargestFile)
        std::filesystem::rename(file, file.string() + ".1", error);
}

} // namespace

void AnalyticsFile::CheckDependencies(std::function<void(bool)> onChecked) {
    Answer([onChecked] { onChecked(true); }, [onChecked] { onChecked(false); });
}

void AnalyticsFile::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    using Json = nlohmann::ordered_json;
    Json values = Json::object();
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    const Json line{{"time", engine::Time::EpochMilliseconds()}, {"event", name}, {"parameters", values}};

    const auto file = engine::Files::InData(kFileName);
    RotateIfFull(file);
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw and lose the event.
    engine::Files::Append(file, line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
}

} // namespace platform
