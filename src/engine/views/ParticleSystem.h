#pragma once

#include "engine/scene/Component.h"
#include "engine/views/Item.h"

namespace engine {

/// A burst of small pictures on the canvas, on unscaled time. Distances are canvas units, y down.
class ParticleSystem : public Component {
public:
    /// Each particle draws its own value between the two.
    struct Range {
        float low = 0;
        float high = 0;
    };

    struct Settings {
        /// Art names; each particle takes one at random.
        std::vector<std::string> pictures;
        int count = 12;
        /// The seconds over which the particles are born; 0 for all at once.
        float emitTime = 0;
        Range lifetime{1, 1};
        Range size{28, 28};
        Range speed{100, 200};
        /// In degrees, clockwise from straight up.
        Range direction{0, 360};
        /// In degrees a second.
        Range spin;
        /// Half the width and height of the box in which they are born.
        Vec2 spread;
        float gravity = 0;
        /// The share of its speed that a particle loses in a second.
        float drag = 0;
        bool fadeOut = false;
    };

    struct Particle {
        float startLifetime = 0;
        float remainingLifetime = 0;
        Vec2 position;
    };

    /// The particles are drawn as children of `parent`.
    ParticleSystem(Settings settings, Item parent);
    ~ParticleSystem() override;

    void SetOrigin(Vec2 canvasPoint) { origin_ = canvasPoint; }
    /// Pulls every particle so that it reaches the item's centre as its life ends. An empty item pulls nothing.
    void SetAttractor(Item target) { attractor_ = std::move(target); }

    /// Starts the burst afresh.
    void Play();
    void Stop();
    /// Some particle is alive or still to be born.
    bool IsPlaying() const { return unborn_ > 0 || !flying_.empty(); }

    int MaxParticles() const { return settings_.count; }
    std::vector<Particle> Particles() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Flying {
        Particle particle;
        /// Where it would be without the attractor.
        Vec2 free;
        Vec2 velocity;
        float angle = 0;
        float spin = 0;
        Item item;
    };

    void Emit();
    void Move(Flying& flying, float seconds) const;

    Settings settings_;
    Item parent_;
    Item attractor_;
    Vec2 origin_;
    std::vector<Flying> flying_;
    int unborn_ = 0;
    float age_ = 0;
};

} // namespace engine
