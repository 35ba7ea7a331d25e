#pragma once

#include "engine/core/Owner.h"

namespace platform {

/// The base of what takes the place of an outside service. A test finds it by name and decides how it answers.
class StandIn : public engine::Owner {
public:
    enum class Behaviour { Succeed, Fail, Silent };

    explicit StandIn(std::string name);
    ~StandIn() override;

    /// Null when there is none of that name.
    static StandIn* Named(std::string_view name);

    Behaviour behaviour = Behaviour::Succeed;

protected:
    /// Calls one of the two on a later frame, or neither while silent.
    void Answer(engine::Action onSuccess, engine::Action onFailure);

private:
    std::string name_;
};

} // namespace platform
