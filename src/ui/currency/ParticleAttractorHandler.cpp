/*
 * Starts a burst towards the handler's item and adds a watcher that passes births, deaths and the
 * end on to the optional sound component and the caller's callbacks.
 */
#include "ui/currency/ParticleAttractorHandler.h"

#include "cardtable/audio/AudioParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "ui/currency/ParticleLifetimeEvents.h"

void ParticleAttractorHandler::PlayEffect(engine::ParticleSystem& newParticle, engine::Action onAttracted,
                                          engine::Action onFinished) {
    newParticle.SetAttractor(attractor_);
    newParticle.Play();

    const engine::Weak<AudioParticleSystem> audio = newParticle.Object().Get<AudioParticleSystem>();
    auto& watcher = Object().Add<ParticleLifetimeEvents>();
    // Comes after `Play`, because a watcher that finds its particles not playing and none alive
    // takes the burst as over.
    watcher.SetParticleSystem(&newParticle);
    if (audio)
        watcher.ParticleWasBorn.Connect(*audio, [audio](const auto&) { audio->OnParticleBorn(); });
    watcher.onParticleDied = [audio, onAttracted = std::move(onAttracted)] {
        if (audio)
            audio->OnParticleDied();
        if (onAttracted)
            onAttracted();
    };
    // Capturing the watcher by reference is enough, as it owns this callback. It is used for one
    // burst and removes itself here.
    watcher.onFinished = [&watcher, audio, onFinished = std::move(onFinished)] {
        watcher.Destroy();
        if (audio)
            audio->OnFinished();
        if (onFinished)
            onFinished();
    };
}
