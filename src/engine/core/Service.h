#pragma once

#include <functional>

namespace engine {

void AtRuntimeEnd(std::function<void()> cleanUp);
/// Destroys every service, the youngest first.
void EndServices();

/// The state behind a group of the engine's free functions. It is made on first use and ends with the runtime, so that
/// each test starts afresh.
template <class T>
T& Service() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        AtRuntimeEnd([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace engine
