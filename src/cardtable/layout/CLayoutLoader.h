#pragma once

#include "engine/core/Math.h"
#include "engine/core/Owner.h"

#include <string>
#include <string_view>
#include <vector>

class CCard;

/// One placed object of a table layout.
struct TLayoutObject {
    std::string name;
    engine::Vec3 position; ///< x and y are fractions of the screen from its bottom left corner.
    engine::Vec3 rotation; ///< In degrees.
    engine::Vec3 scale = engine::Vec3::One();
    int depth = 0;
    engine::Weak<CCard> cardObject;
};

/// Reads the table layout files of both games:
///
///     screen=450;900
///     deck|position=0.15;0.5|rotation=0;0;90|scale=1;1|depth=3
class CLayoutLoader {
public:
    static constexpr char LINESEPARATOR = '\n';
    static constexpr char FIELDSEPARATOR = '|';
    static constexpr char PARAMSEPARATOR = '=';
    static constexpr char VALUESEPARATOR = ';';

    /// Reads the resource at that path ("<path>.txt" under assets/). When there is none, nothing changes.
    bool LoadLayout(std::string_view resourcePath);
    /// Replaces the objects. An unreadable number is 0, and of a repeated name the first line counts.
    void ProcessData(std::string_view text);

    /// Null for a name that the layout lacks.
    TLayoutObject* Find(std::string_view name);
    const TLayoutObject* Find(std::string_view name) const;

    static engine::Vec3 String2Vector(std::string_view field, float defaultZ);
    static int String2Int(std::string_view field, int fallback);

    std::vector<TLayoutObject> layoutData; ///< In the order of the file.
    engine::Vec2 ScreenSize{1, 1};         ///< The screen that the file was designed for.

private:
    void ReadScreenLine(std::string_view line);
    void ReadObjectLine(std::string_view line);
};

namespace scopa {
using ::CLayoutLoader;
}
namespace briscola {
using ::CLayoutLoader;
}
