#pragma once

#include "engine/core/Owner.h"

namespace engine {

class SceneObject;

/// One behaviour of a scene object. Design-time values come in through the constructor, where `Object()` is not yet
/// available; work starts in `Awake`. Deactivating the object stops the component's routines, but not its delayed
/// calls.
class Component : public Owner {
public:
    SceneObject& Object() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return running_; }

    /// Removes this component alone, at the end of the frame.
    void Destroy();

protected:
    /// Once, as soon as the object is active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After every update, delayed call, routine and tween of the frame.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    /// The app went to the background (it was minimised) or came back.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class SceneGraph;

    void Refresh();
    void End();

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool listed_ = false;
    bool ended_ = false;
};

} // namespace engine
