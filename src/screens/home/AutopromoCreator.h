#pragma once

#include "ui/ItemComponent.h"

#include <vector>

/// A promotion banner: its looks, and what a tap on it does.
struct AutopromoTemplate {
    /// Makes the banner in `container`, on a new child of `owner` that takes it along when destroyed.
    engine::SceneObject& Instantiate(engine::SceneObject& owner, const engine::Item& container) const;

    std::string name; ///< As analytics report it.
    std::string art;
    std::string titleKey;
    std::string messageKey;
    std::function<void(engine::SceneObject& banner, const engine::Button& button)> furnish;
};

/// Keeps one of several banners in its item.
class AutopromoCreator : public ItemComponent {
public:
    AutopromoCreator(engine::Item container, std::vector<AutopromoTemplate> autopromos);

    /// A random one when the remote configuration says so, else the first.
    void CreateAutopromo();
    void AddAutopromo(AutopromoTemplate autopromo) { autopromos_.push_back(std::move(autopromo)); }
    /// Shows each banner in turn.
    void DebugSetNewAutopromo();

private:
    void Show(const AutopromoTemplate& autopromo);

    std::vector<AutopromoTemplate> autopromos_;
    engine::Weak<engine::SceneObject> banner_;
    std::size_t debugIndexAutopromo_ = 0;
};
