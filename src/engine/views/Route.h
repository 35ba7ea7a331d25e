#pragma once

#include <string>

namespace engine {

/// A navigation signal or a button's id. QML spells it "category/name".
struct Route {
    std::string category;
    std::string name;

    /// The id of every back button.
    static Route Back() { return {"Navigation", "Back"}; }

    bool operator==(const Route&) const = default;
    bool IsEmpty() const { return category.empty() && name.empty(); }
};

} // namespace engine
