#pragma once

#include "ui/ItemComponent.h"

enum class WinningPlayer { Left, Right, Both, None };

enum class RibbonVisibilityBehaviour {
    Default,
    GreatherThanZeroActive, ///< The side that scored less keeps a ribbon too.
};

enum class RibbonVisibilityBothWinningBehaviour { BothWinningActive, BothWinningInactive };

/// One row of the end-of-hand summary: two scores, with a ribbon behind the winning one. RowPoints.qml takes the row's
/// name as `key`.
class RowPoints : public ItemComponent {
public:
    using Behaviour = RibbonVisibilityBehaviour;
    using BothBehaviour = RibbonVisibilityBothWinningBehaviour;

    static constexpr const char* kQmlFile = "ui/choices/RowPoints.qml";

    using ItemComponent::ItemComponent;

    /// "Yes" or "No" in the player's language.
    static std::string GetBoolLabel(bool value);

    void Init(int leftScore, int rightScore, Behaviour behaviour, BothBehaviour bothBehaviour);
    void Init(bool left, bool right, Behaviour behaviour, BothBehaviour bothBehaviour);
    void Init(std::string_view leftText, std::string_view rightText, WinningPlayer winner, Behaviour behaviour,
              BothBehaviour bothBehaviour);
};
