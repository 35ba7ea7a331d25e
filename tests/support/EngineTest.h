#pragma once

#include "engine/core/Console.h"
#include "engine/scene/Scene.h"
#include "support/TemporaryFolder.h"
#include "support/Tester.h"

#include <gtest/gtest.h>

/// A fresh headless runtime with an empty data folder, a fixed seed and the virtual clock. The test fails if it leaves
/// a fault behind; one that provokes a fault takes it with `engine::Console::TakeFaults`.
class EngineTest : public testing::Test {
protected:
    ~EngineTest() override {
        runtime.EndScenes();
        EXPECT_EQ(engine::Console::TakeFaults(), std::vector<std::string>());
    }

    /// Adds a component to a new object of its own.
    template <class T, class... Arguments>
    T& Spawn(std::string name, Arguments&&... arguments) {
        return engine::Scene::Create(std::move(name)).Add<T>(std::forward<Arguments>(arguments)...);
    }

    TemporaryFolder data;
    engine::Runtime runtime{{.dataFolder = data.Path(), .headless = true, .seed = 1}};
    Tester tester{runtime};
};
