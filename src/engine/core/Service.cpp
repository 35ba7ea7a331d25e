/*
 * Keeps the clean-up functions on a stack and runs them last in, first out.
 */
#include "engine/core/Service.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& CleanUps() {
    static std::vector<std::function<void()>> cleanUps;
    return cleanUps;
}

} // namespace

void AtRuntimeEnd(std::function<void()> cleanUp) {
    CleanUps().push_back(std::move(cleanUp));
}

void EndServices() {
    while (!CleanUps().empty()) {
        // It is taken off before it runs, so a clean-up may register another, which this loop then
        // runs too.
        const auto cleanUp = std::move(CleanUps().back());
        CleanUps().pop_back();
        cleanUp();
    }
}

} // namespace engine
