/*
 * Keeps the mute state in three places: the stored preference, the avatar's view and the listeners
 * of muteChanged. Enabling and pressing both go through Show.
 */
#include "cardtable/avatar/MuteCharacter.h"

#include "cardtable/audio/AudioManager.h"
#include "engine/io/Preferences.h"
#include "engine/views/Controls.h"

namespace Preferences = engine::Preferences;

bool MuteCharacter::IsMutedByPlayer() {
    return Preferences::GetInt(IS_MUTED_PREFS_KEY) == 1;
}

void MuteCharacter::Awake() {
    avatar_.Find<engine::Button>("mute").OnClick(*this, [this] { MuteButtonTrigger(); });
}

void MuteCharacter::OnEnable() {
    if (!Preferences::Has(IS_MUTED_PREFS_KEY))
        Preferences::SetInt(IS_MUTED_PREFS_KEY, 0);
    Show(IsMutedByPlayer());
}

void MuteCharacter::MuteButtonTrigger() {
    // Show changes isMuted_ first, so the lines below use the new state: muting stores 1 and plays
    // "MuteGlassDown".
    Show(!isMuted_);
    Preferences::SetInt(IS_MUTED_PREFS_KEY, isMuted_ ? 1 : 0);
    AudioManager::Play(isMuted_ ? "MuteGlassDown" : "MuteGlassUp");
}

void MuteCharacter::Show(bool muted) {
    isMuted_ = muted;
    avatar_.Set("muted", muted);
    muteChanged.Emit(muted);
}
