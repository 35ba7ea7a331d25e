#pragma once

#include "ui/ItemComponent.h"

#include <optional>

/// Shows a developer the counters with which the hand was started. Players never see its button.
class GameSingleDebugPanel : public ItemComponent {
public:
    using ItemComponent::ItemComponent;

    void TogglePanel() const;
    /// A label whose value is absent stays as it is.
    void UpdateDebugInfo(const std::optional<std::string>& origin, std::optional<int> gamePlayed,
                         std::optional<int> roundPlayed, std::optional<int> consecutiveGame) const;

protected:
    void Awake() override;
};
