#pragma once

#include "main/AppOptions.h"

namespace platform {
class CloudClient;
}
struct OutsideServices;
class TransportPreparer;

/// The whole game for one edition: the engine, the door to the backend and the scenes.
class App {
public:
    /// Throws `engine::StartError`.
    explicit App(const AppOptions& options);
    ~App();

    engine::Runtime& Runtime() { return runtime_; }

private:
    engine::Runtime runtime_;
    std::unique_ptr<platform::CloudClient> cloud_;
    std::unique_ptr<OutsideServices> outside_;
    std::unique_ptr<TransportPreparer> preparer_;
};
