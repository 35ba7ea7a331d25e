/*
 * Declares the component that a match drives through MatchExclamations and the layout through
 * IAspectRatioValuesChanged, so callers need to know neither its item nor its library.
 */
#pragma once

#include "cardtable/avatar/OnomatopeeLibrary.h"
#include "cardtable/match/MatchHost.h"
#include "ui/ItemComponent.h"
#include "ui/layout/AspectRatioUtils.h"

/// Bursts "Scopa!" and "Settebello!" over the table (Exclamations.qml), each with its sound.
class AnimationManager_Onomatopee : public ItemComponent, public MatchExclamations, public IAspectRatioValuesChanged {
public:
    explicit AnimationManager_Onomatopee(engine::Item root);

    float GetDelay() const override;
    void PlayAnim(EGameManagerRelevantAction action) override;
    void OnAspectRatioValuesChanged(AspectRatioType type, const AspectRatioValues& values) override;

private:
    // Filled by the constructor and only searched afterwards.
    OnomatopeeLibrary onomatopeeLibrary_;
};
