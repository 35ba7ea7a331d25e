#pragma once

#include "ui/ItemComponent.h"
#include "ui/currency/CurrencyEffects.h"

class CounterAnimator;
class ParticleAttractorHandler;

/// The coin and gem counters of a bar, with their bursts. The root holds two `CurrencyCounter` items, whose `currency`
/// is "coins" and "gems".
class CurrencyCounters : public ItemComponent {
public:
    enum class AttractorType {
        Base,    ///< Coins.
        Premium, ///< Gems.
    };
    enum class ValueDirection {
        Up,   ///< Into the counter.
        Down, ///< Out of it.
    };

    CurrencyCounters(engine::Item root, CurrencyEffects effects);

    /// "12.500" as 12500; 0 for what is no number.
    /// What a counter or a level shows before the account is known.
    static constexpr std::string_view kUnknownValue = "–";

    static int Parse(std::string_view text);

    engine::Label Label(AttractorType type) const { return Of(type).label; }
    int Shown(AttractorType type) const;
    /// Shows the value at once, and ends a count on its way to another.
    void Set(AttractorType type, int value);
    void SetUnknown(AttractorType type);
    /// Counts to the value once a burst has had time to arrive. False when the value was set at once instead.
    bool Roll(AttractorType type, int newValue);
    /// False, and no bounce, while the counter is off the screen.
    bool Bounce(AttractorType type) const;

    /// Both call `onFinished` exactly once, in a later frame, even when there is nothing to play.
    void PlayCurrencyAttractor(AttractorType attractorType, const engine::Item& particlePosition,
                               ValueDirection direction, engine::Action onFinished);
    void PlayCurrencyAttractor(AttractorType attractor, engine::ParticleSystem& particleSystem,
                               engine::Action onFinished);

    /// Decreases are counted too.
    bool downAnimationEnabled = true;

protected:
    void Awake() override;

private:
    struct Counter {
        engine::Label label;
        engine::Animator animator;
        engine::Weak<CounterAnimator> count;
        engine::Weak<ParticleAttractorHandler> upHandler;
        engine::Weak<ParticleAttractorHandler> downHandler;
    };

    Counter MakeCounter(const std::string& name);
    const Counter& Of(AttractorType type) const { return type == AttractorType::Premium ? gems_ : coins_; }
    const std::optional<engine::ParticleSystem::Settings>& Effect(AttractorType type, ValueDirection direction) const;

    CurrencyEffects effects_;
    Counter coins_;
    Counter gems_;
};
