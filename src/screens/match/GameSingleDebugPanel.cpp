/*
 * Fills and toggles a panel of debug values. Awake shows the root item only in developer mode and
 * wires the button that opens and closes the inner container.
 */
#include "screens/match/GameSingleDebugPanel.h"

#include "engine/system/Device.h"

#include <fmt/format.h>

void GameSingleDebugPanel::Awake() {
    Root().SetVisible(engine::Application::IsDeveloper());
    Find<engine::Button>("toggleDebug").OnClick(*this, [this] { TogglePanel(); });
}

void GameSingleDebugPanel::TogglePanel() const {
    const engine::Item panel = Find("panelContainer");
    panel.SetVisible(!panel.IsVisible());
}

void GameSingleDebugPanel::UpdateDebugInfo(const std::optional<std::string>& origin, std::optional<int> gamePlayed,
                                           std::optional<int> roundPlayed, std::optional<int> consecutiveGame) const {
    // The generic lambda serves both the optional string and the optional numbers. A `roundPlayed`
    // of 3 writes "Round played: 3"; an empty optional writes nothing.
    const auto write = [this](const char* label, const char* caption, const auto& value) {
        if (value)
            Find<engine::Label>(label).SetText(fmt::format("{}: {}", caption, *value));
    };
    write("origin", "Origin", origin);
    write("gamePlayed", "Game played", gamePlayed);
    write("roundPlayed", "Round played", roundPlayed);
    write("consecutiveGame", "Consecutive game", consecutiveGame);
}
