#pragma once

#include "engine/views/Controls.h"
#include "engine/views/Widget.h"

/// The developer's panel, behind a faint tab at the left edge. It exists only in a run with --developer.
class DebugWindow : public engine::Widget {
public:
    DebugWindow();

    /// Shows or hides the panel. The first showing builds its buttons.
    void EnableWindow();

protected:
    void Awake() override;

private:
    using Operation = std::function<void(const engine::Button&)>;

    void Setup();
    void AddButton(std::string_view name, Operation operation) const;
    void SchedulePushNotification();
    void EndMatch(int scorePlayer, int scoreFoe);

    bool isInitialised_ = false;
};
