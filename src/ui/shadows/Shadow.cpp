/*
 * Keeps a shadow's look in two places: the live component, whose item shows it, and a preset that
 * can add the shadow again later. UpdateData copies the look from the live shadow, and Cast builds
 * a new one from that copy.
 */
#include "ui/shadows/Shadow.h"

#include "engine/scene/SceneObject.h"

Shadow::Shadow(const engine::Item& caster, const Look& look) : item_(caster.Create("ui/shadows/Shadow.qml")) {
    SetLook(look);
}

Shadow::~Shadow() {
    item_.Destroy();
}

void Shadow::SetLook(const Look& look) {
    look_ = look;
    item_.Set("inset", look.inset);
    item_.Set("angle", look.angle);
    item_.Set("color", look.color);
    item_.Set("size", look.presetData.size);
    item_.Set("spread", look.presetData.spread);
    item_.Set("distance", look.presetData.distance);
    item_.Set("strength", look.presetData.alpha);
}

void ShadowPreset::UpdateData() {
    if (const auto* shadow = Object().Get<Shadow>())
        look = shadow->GetLook();
}

// Changes only the stored look, so a live shadow keeps its old one until Apply or a new Cast.
// "Floating" stores size 20, spread 2, distance 10 and alpha 0.4, while angle, color and inset
// stay as they were.
void ShadowPreset::ApplyGlobalPreset(std::string_view name) {
    for (const QuickPreset& preset : {QuickPreset{"Soft", 6, 0, 2, 0.25F}, QuickPreset{"Raised", 10, 0, 4, 0.35F},
                                      QuickPreset{"Floating", 20, 2, 10, 0.4F}})
        if (preset.name == name)
            look.presetData = preset;
}

void ShadowPreset::Cast() {
    Object().Add<Shadow>(caster_, look);
}
