#pragma once

#include "engine/scene/Component.h"

#include <functional>

/// Measures the screen and makes the backdrop that was drawn for its shape.
class CreateBackground : public engine::Component {
public:
    enum class Shape { background16_9, background16_10, background4_3, background3_2, backgroundHuge };

    /// For a screen of that many pixels, held either way. An unusual shape gets 16:9.
    static Shape Choose(int width, int height);

    explicit CreateBackground(std::function<void(Shape)> create) : create_(std::move(create)) {}

protected:
    void Awake() override;

private:
    std::function<void(Shape)> create_;
};

namespace scopa {
using ::CreateBackground;
}
namespace briscola {
using ::CreateBackground;
}
