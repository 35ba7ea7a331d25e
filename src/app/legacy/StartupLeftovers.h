#pragma once

#include "engine/core/Signal.h"
#include "foundation/events/Subscribed.h"
#include "foundation/startup/CInitialiser.h"

struct IInitialiser {
    virtual ~IInitialiser() = default;
    virtual void Init() = 0;
};

/// A step that does not start by itself: it ends when something calls `Init`.
class InitialisationProcessSubscriber : public CInitialiser, public IInitialiser {
public:
    void Init() override { Done(); }
    void TriggetEvents() const { InitialisationCompleteEvent.Emit(); }

    engine::Signal<> InitialisationCompleteEvent;

protected:
    void Awake() override {}
};

/// A completion listener for a chain whose end needs no action.
class CompleteLogic : public engine::Component {
public:
    void OnComplete() {}
};

/// Marks an object that shows a balance.
class CurrencyCounter : public engine::Component {};

struct IGameSingleStarterCallback : virtual IGlobalEvent {
    virtual void OnGameStartRequest() = 0;
};

/// Loads the single-player table as a scene of its own.
class GameSingleStarter : public SubscribedComponent, public IGameSingleStarterCallback {
public:
    void OnGameStartRequest() override;
};
