#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventSystem.h"

/// Makes a component class a subscriber of the bus while it is enabled. An override of `OnEnable` or `OnDisable`
/// must call the one here.
template <class Base>
class Subscribed : public Base, public virtual IGlobalEvent {
public:
    using Base::Base;

protected:
    void OnEnable() override {
        Base::OnEnable();
        EventSystem::Subscribe(this);
    }

    void OnDisable() override {
        EventSystem::Unsubscribe(this);
        Base::OnDisable();
    }
};

/// `class Counter : public SubscribedComponent, public IUpdateBaseCurrencyCallback { ... };`
using SubscribedComponent = Subscribed<engine::Component>;
