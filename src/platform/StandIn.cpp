#include "platform/StandIn.h"

#include <vector>

namespace platform {
namespace {

std::vector<StandIn*> standIns;

} // namespace

StandIn::StandIn(std::string name) : name_(std::move(name)) {
    standIns.push_back(this);
}

StandIn::~StandIn() {
    std::erase(standIns, this);
}

StandIn* StandIn::Named(std::string_view name) {
    // Of two with the same name, the one constructed first is found.
    for (StandIn* standIn : standIns)
        if (standIn->name_ == name)
            return standIn;
    return nullptr;
}

void StandIn::Answer(engine::Action onSuccess, engine::Action onFailure) {
    // `behaviour` is read now, so changing it later does not alter an answer already under way.
    if (behaviour != Behaviour::Silent)
        InvokeUnscaled("Answer", 0, behaviour == Behaviour::Succeed ? std::move(onSuccess) : std::move(onFailure));
}

} // namespace platform
