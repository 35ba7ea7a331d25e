#pragma once

#include "engine/core/Console.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

/// Gives its object the components that a table needs when it runs without the app around it.
class DecouplerBase : public engine::Component {
public:
    /// By type name, what adds such a component to an object.
    using Makers = std::map<std::string, std::function<void(engine::SceneObject&)>>;

    DecouplerBase(bool decouple, std::vector<std::string> requiredComponent, Makers makers)
        : decouple_(decouple), requiredComponent_(std::move(requiredComponent)), makers_(std::move(makers)) {}

protected:
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}

private:
    void Awake() final {
        engine::Console::Info(decouple_ ? "Decoupler enabled" : "Decoupler disabled");
        if (decouple_)
            AddRequiredComponents();
        awake();
    }
    void Start() final { start(); }
    void Update() final { update(); }

    void AddRequiredComponents() {
        for (const std::string& name : requiredComponent_) {
            if (const auto maker = makers_.find(name); maker != makers_.end())
                maker->second(Object());
            else
                engine::Console::Error("No component is called " + name);
        }
    }

    bool decouple_;
    std::vector<std::string> requiredComponent_;
    Makers makers_;
};

class DecouplerTableSingle : public DecouplerBase {
public:
    using DecouplerBase::DecouplerBase;
};
