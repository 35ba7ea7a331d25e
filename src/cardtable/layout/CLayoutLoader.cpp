/*
 * Reads a table layout from text into a list of placed objects and the screen size it was designed
 * for. LoadLayout fetches the text, ProcessData sorts its lines, and ReadScreenLine or
 * ReadObjectLine takes each one apart. Broken lines are skipped and broken numbers replaced, so a
 * faulty file still gives a layout. Find searches the list by name, and ReadObjectLine uses it to
 * refuse duplicates.
 */
#include "cardtable/layout/CLayoutLoader.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/io/Resources.h"

#include <algorithm>
#include <utility>

namespace Text = engine::Text;

namespace {

// The order of the fields within an object line. FieldCount is the least number of fields that a
// line needs.
enum Field { Name, Position, Rotation, Scale, Depth, FieldCount };

float ReadNumber(std::string_view text, std::string_view complaint) {
    const std::optional<double> number = Text::ToDouble(text);
    if (!number)
        engine::Console::Info(complaint);
    return static_cast<float>(number.value_or(0));
}

} // namespace

bool CLayoutLoader::LoadLayout(std::string_view resourcePath) {
    const std::optional<std::string> text = engine::Resources::Text(resourcePath);
    if (text)
        ProcessData(*text);
    return text.has_value();
}

void CLayoutLoader::ProcessData(std::string_view text) {
    // Only the objects are cleared: ScreenSize keeps its earlier value when the new text has no
    // usable screen line.
    layoutData.clear();
    for (const std::string& untrimmed : Text::Split(text, LINESEPARATOR, Text::Empties::Drop)) {
        const std::string line = Text::Trim(untrimmed);
        // The marker counts anywhere in the line, so a remark behind an object's data drops that
        // object too.
        if (Text::Contains(line, "//"))
            continue;
        // This also matches inside a name, so an object whose name contains "screen" would never
        // reach the list.
        if (Text::Contains(line, "screen"))
            ReadScreenLine(line);
        else
            ReadObjectLine(line);
    }
}

void CLayoutLoader::ReadScreenLine(std::string_view line) {
    const std::vector<std::string> sides = Text::Split(line, PARAMSEPARATOR);
    if (sides.size() < 2)
        return;
    const std::vector<std::string> values = Text::Split(sides[1], VALUESEPARATOR);
    if (values.size() >= 2)
        ScreenSize = {ReadNumber(values[0], "Error screen size X"), ReadNumber(values[1], "Error screen size Y")};
}

void CLayoutLoader::ReadObjectLine(std::string_view line) {
    const std::vector<std::string> fields = Text::Split(line, FIELDSEPARATOR);
    if (fields.size() < FieldCount || Find(fields[Name]))
        return;
    layoutData.push_back({fields[Name], String2Vector(fields[Position], 0), String2Vector(fields[Rotation], 0),
                          String2Vector(fields[Scale], 1), String2Int(fields[Depth], 0)});
}

const TLayoutObject* CLayoutLoader::Find(std::string_view name) const {
    const auto found = std::find_if(layoutData.begin(), layoutData.end(),
                                    [name](const TLayoutObject& object) { return object.name == name; });
    return found == layoutData.end() ? nullptr : &*found;
}

TLayoutObject* CLayoutLoader::Find(std::string_view name) {
    // The cast only takes back the const that as_const added. The pointer leads into layoutData
    // and lasts until that vector changes.
    return const_cast<TLayoutObject*>(std::as_const(*this).Find(name));
}

engine::Vec3 CLayoutLoader::String2Vector(std::string_view field, float defaultZ) {
    // The label is optional here: "position=0.15;0.5" and "0.15;0.5" read the same.
    if (const size_t label = field.find(PARAMSEPARATOR); label != std::string_view::npos)
        field.remove_prefix(label + 1);
    const std::vector<std::string> values = Text::Split(field, VALUESEPARATOR);
    // Two values take defaultZ as the third, so "scale=1;1" read with a default of 1 gives (1, 1,
    // 1). Any other count gives (0, 0, defaultZ).
    if (values.size() != 2 && values.size() != 3)
        return {0, 0, defaultZ};
    return {ReadNumber(values[0], "Error String2Vector X"), ReadNumber(values[1], "Error String2Vector Y"),
            values.size() == 3 ? ReadNumber(values[2], "Error String2Vector Z") : defaultZ};
}

int CLayoutLoader::String2Int(std::string_view field, int fallback) {
    // Unlike String2Vector, this needs the label: "depth=3" gives 3, but a bare "3" gives the
    // fallback.
    const std::vector<std::string> sides = Text::Split(field, PARAMSEPARATOR);
    return sides.size() == 2 ? Text::ToInt(sides[1]).value_or(fallback) : fallback;
}
