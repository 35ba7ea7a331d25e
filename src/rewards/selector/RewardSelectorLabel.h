/*
 * Sets the amount, colour and visibility of one prize by writing to its QML item, and keeps no
 * copy of them.
 */
#pragma once

#include "ui/ItemComponent.h"

/// One prize of the reward selector.
class RewardSelectorLabel : public ItemComponent {
public:
    static constexpr const char* kQmlFile = "rewards/selector/RewardSelectorLabel.qml";

    using ItemComponent::ItemComponent;

    void SetLabelValue(double value) const;
    void SetActive(bool active) const { Root().SetVisible(active); }
    void SetColorContainer(engine::Color color) const { Root().Set("color", color); }
};
