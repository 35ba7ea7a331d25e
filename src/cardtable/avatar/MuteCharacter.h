#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/views/Item.h"

/// The button that silences the opponent's character by lowering a glass dome over it. The choice is remembered.
class MuteCharacter : public engine::Component {
public:
    static constexpr const char* IS_MUTED_PREFS_KEY = "IS_CHARACTER_MUTED";

    static bool IsMutedByPlayer();

    /// `avatar` is the character's Avatar.qml.
    explicit MuteCharacter(engine::Item avatar) : avatar_(std::move(avatar)) {}

    void MuteButtonTrigger();

    /// Told whether the voice is to be muted, when the button is shown and whenever it is pressed.
    engine::Signal<bool> muteChanged;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Show(bool muted);

    engine::Item avatar_;
    bool isMuted_ = false;
};
