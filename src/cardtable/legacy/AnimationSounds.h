#pragma once

#include "cardtable/audio/AudioManager.h"

#include <string>

// Ways to attach sounds to the events and states of an animation. `ignoreSound` is the animator's "IgnoreSound".

struct AudioAnimationEvent {
    static void PlayAudio(const std::string& name) { AudioManager::Play(name); }
    static void StopAudio(const std::string& name) { AudioManager::Stop(name); }
};

/// Starts or stops a named sound when a state is entered or left.
struct PlaySoundSMB {
    enum class EPlaySoundSMBState { OnStateEnter, OnStateExit };
    enum class EPlaySoundSMBAction { Play, Stop };

    void OnStateChange(EPlaySoundSMBState change, bool ignoreSound) const {
        if (ignoreSound || change != triggerState)
            return;
        if (action == EPlaySoundSMBAction::Play)
            AudioManager::Play(audio);
        else
            AudioManager::Stop(audio);
    }

    EPlaySoundSMBState triggerState = EPlaySoundSMBState::OnStateEnter;
    std::string audio;
    EPlaySoundSMBAction action = EPlaySoundSMBAction::Play;
};

/// Plays a clip when a state is left, outside the audio manager's channels and volume.
struct PlaySoundOnExitStateSMB {
    void OnStateExit(bool ignoreSound) const {
        if (!ignoreSound)
            engine::SoundChannel::PlayOnce(stateExitSound);
    }

    engine::SoundClip stateExitSound;
};
