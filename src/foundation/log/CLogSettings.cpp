/*
 * Fills the logger's settings from a JSON resource, field by field and then tag by tag. It keeps
 * no copy, so each call reads the resource anew and holding the result is left to the caller.
 */
#include "foundation/log/CLogSettings.h"

#include "engine/io/Resources.h"
#include "foundation/data/JsonFields.h"
#include "foundation/util/JsonConverterColor.h"

#include <nlohmann/json.hpp>

std::optional<CLogSettings> CLogSettings::Load() {
    // A missing resource becomes empty text, so that absence and damage both take the one exit
    // below.
    const auto fields = JsonFields::Parse(engine::Resources::Text("CLogSettings").value_or(""));
    if (!fields) {
        return std::nullopt;
    }
    CLogSettings settings;
    fields->Read("isLogEnabled", settings.isLogEnabled);
    fields->Read("isStacktraceEnabled", settings.isStacktraceEnabled);
    fields->Read("canShowAllLogLength", settings.canShowAllLogLength);
    fields->Read("logLengthFilter", settings.logLengthFilter);
    fields->Read("canSaveLogs", settings.canSaveLogs);
    fields->Read("saveToPersistentPath", settings.saveToPersistentPath);
    fields->Read("logsFolder", settings.logsFolder);
    fields->Read("logsExtension", settings.logsExtension);
    for (const JsonFields& row : fields->Rows("tags")) {
        // The reference holds only until the next tag is appended, so the row has to be finished
        // within this turn of the loop.
        Tag& tag = settings.tags.emplace_back();
        row.Read("name", tag.name);
        row.Read("canBeDisplayed", tag.canBeDisplayed);
        // An unreadable colour costs only the colour: the tag stays listed with the default one.
        tag.color = JsonConverterColor::ReadJson(row.Text("color")).value_or(engine::Color{});
    }
    return settings;
}
