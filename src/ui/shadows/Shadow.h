#pragma once

#include "engine/scene/Component.h"
#include "engine/views/Item.h"

/// The measures of a shadow, in canvas units.
struct QuickPreset {
    std::string name;
    float size = 8;
    float spread = 0;
    float distance = 4;
    float alpha = 0.3F;
};

/// A soft shadow under a rectangular item, for as long as this component lives.
class Shadow : public engine::Component {
public:
    struct Look {
        bool inset = false;
        /// The direction of its offset in degrees, clockwise from the right.
        float angle = 90;
        engine::Color color{0, 0, 0, 1};
        QuickPreset presetData;
    };

    Shadow(const engine::Item& caster, const Look& look);
    ~Shadow() override;

    const Look& GetLook() const { return look_; }
    void SetLook(const Look& look);

private:
    engine::Item item_;
    Look look_;
};

/// Remembers an item's shadow, so that a `ShadowHandler` can bring it back.
class ShadowPreset : public engine::Component {
public:
    ShadowPreset(engine::Item caster, Shadow::Look preset) : look(std::move(preset)), caster_(std::move(caster)) {}

    void Apply(Shadow& shadow) const { shadow.SetLook(look); }
    /// Takes over the look of the shadow on its object.
    void UpdateData();
    /// Takes the measures of "Soft", "Raised" or "Floating"; another name changes nothing.
    void ApplyGlobalPreset(std::string_view name);
    /// Gives its object the shadow.
    void Cast();

    Shadow::Look look;

private:
    engine::Item caster_;
};
