/*
 * Drives a coin and a gem counter, each a label with its own count animation, bounce and two
 * particle handlers. `Awake` must run first, since it fills the `Counter` records that the other
 * methods reach through `Of`. The label's text is the only record of the shown value: `Shown`
 * parses it back, and `Roll` starts counting from there. Bursts are separate from the numbers, so
 * a caller that wants both has to start both.
 */
#include "ui/currency/CurrencyCounters.h"

#include "cardtable/audio/AudioManager.h"
#include "cardtable/audio/AudioManagerHelper.h"
#include "engine/core/Text.h"
#include "foundation/log/CLog.h"
#include "foundation/util/Util.h"
#include "ui/currency/ParticleAttractorHandler.h"
#include "ui/rewards/CounterAnimator.h"

namespace {

// Lies within the 0.9 to 1.1 lifetime of the built-in `FlyIn` particles, so the number moves about
// when they arrive. Keep the two in step.
constexpr float kRollDelay = 1;

} // namespace

CurrencyCounters::CurrencyCounters(engine::Item root, CurrencyEffects effects)
    : ItemComponent(std::move(root)), effects_(std::move(effects)) {}

void CurrencyCounters::Awake() {
    coins_ = MakeCounter("coins");
    gems_ = MakeCounter("gems");
}

// The items are found by name: "coins" needs "coins", "coinsMotion" and "coinsIcon". The up
// handler pulls particles to the icon; the down handler gets an empty item so that they can fall
// freely.
CurrencyCounters::Counter CurrencyCounters::MakeCounter(const std::string& name) {
    const auto label = Find<engine::Label>(name);
    return {label, Find<engine::Animator>(name + "Motion"), Object().Add<CounterAnimator>(label),
            Object().Add<ParticleAttractorHandler>(Find(name + "Icon")),
            Object().Add<ParticleAttractorHandler>(engine::Item())};
}

// Removes both separators, so "12.500" and "12,500" both give 12500. This suits whole numbers
// only. The unknown mark gives 0, so a roll from it starts at 0.
int CurrencyCounters::Parse(std::string_view text) {
    // Whichever separator the language groups the digits with.
    return engine::Text::ToInt(engine::Text::Replace(engine::Text::Replace(text, ".", ""), ",", "")).value_or(0);
}

int CurrencyCounters::Shown(AttractorType type) const {
    return Parse(Label(type).Text());
}

void CurrencyCounters::Set(AttractorType type, int value) {
    // A count still running would otherwise overwrite the new text.
    Of(type).count->Stop();
    Label(type).SetText(Util::InserThousandInToString(value));
}

void CurrencyCounters::SetUnknown(AttractorType type) {
    Of(type).count->Stop();
    Label(type).SetText(std::string(kUnknownValue));
}

bool CurrencyCounters::Roll(AttractorType type, int newValue) {
    const int shown = Shown(type);
    // With down animation off, going from 500 to 300 is set at once and returns false. An equal
    // value still goes through the animator and returns true.
    if (newValue < shown && !downAnimationEnabled) {
        Set(type, newValue);
        return false;
    }
    Of(type).count->Setup(shown, newValue);
    Of(type).count->StartAnimationCoinsCounter(kRollDelay);
    return true;
}

bool CurrencyCounters::Bounce(AttractorType type) const {
    if (!Label(type).IsVisible())
        return false;
    Of(type).animator.Trigger("bounce");
    return true;
}

const std::optional<engine::ParticleSystem::Settings>& CurrencyCounters::Effect(AttractorType type,
                                                                                ValueDirection direction) const {
    if (direction == ValueDirection::Down)
        return type == AttractorType::Premium ? effects_.premiumDown : effects_.baseDown;
    return type == AttractorType::Premium ? effects_.premiumUp : effects_.baseUp;
}

void CurrencyCounters::PlayCurrencyAttractor(AttractorType attractorType, const engine::Item& particlePosition,
                                             ValueDirection direction, engine::Action onFinished) {
    AudioManager::Play(AudioManagerHelper::Coins());
    const auto& effect = Effect(attractorType, direction);
    if (!effect) {
        CLog::Log("Game",
                  fmt::format("Unable to get a particle of for Attractor of type {} for {}!",
                              attractorType == AttractorType::Premium ? "Premium" : "Base", particlePosition.Name()));
        // Deferred even with no delay, so the caller never gets the callback before this method
        // returns.
        if (onFinished)
            InvokeUnscaled("BurstFinished", 0, std::move(onFinished));
        return;
    }

    const engine::Item layer = engine::Item::Of(engine::Layer::Bar);
    // Each burst gets an object of its own, so overlapping bursts do not disturb each other and
    // one can be destroyed whole.
    const engine::Weak<engine::SceneObject> burst = Object().CreateChild("Burst");
    auto& particles = burst->Add<engine::ParticleSystem>(*effect, layer);
    // Without a start item the burst comes from the middle of the bar layer.
    particles.SetOrigin((particlePosition ? particlePosition : layer).CanvasRect().Centre());

    const Counter& counter = Of(attractorType);
    const auto handler = direction == ValueDirection::Down ? counter.downHandler : counter.upHandler;
    // The weak reference covers a burst object that is already gone; `onFinished` is called either
    // way.
    handler->PlayEffect(particles, {}, [burst, onFinished = std::move(onFinished)] {
        if (burst)
            burst->Destroy();
        if (onFinished)
            onFinished();
    });
}

// Plays particles the caller supplies, always towards the icon, and leaves their object in place
// afterwards.
void CurrencyCounters::PlayCurrencyAttractor(AttractorType attractor, engine::ParticleSystem& particleSystem,
                                             engine::Action onFinished) {
    AudioManager::Play(AudioManagerHelper::Coins());
    Of(attractor).upHandler->PlayEffect(particleSystem, {}, std::move(onFinished));
}
