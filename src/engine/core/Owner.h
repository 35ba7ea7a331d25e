#pragma once

#include "engine/core/Ease.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

using Action = std::function<void()>;

class Routine;
struct Job;

/// A handle on a delayed call, routine or tween. Dropping the handle does not stop the work.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<Job> job_;
};

struct TweenOptions {
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    /// Keeps moving at time scale 0.
    bool unscaled = false;
};

/// The base of whatever starts work that outlives a call. Its delayed calls, routines, tweens and guarded callbacks
/// end with it, and a `Weak` handle on it reads as empty from then on.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    /// Calls `action` after `delay` seconds of scaled time, and never before the next frame.
    Task Invoke(float delay, Action action);
    /// The same, under a name to cancel it by. Several calls may share a name.
    Task Invoke(std::string name, float delay, Action action);
    Task InvokeUnscaled(std::string name, float delay, Action action);
    Task InvokeRepeating(std::string name, float delay, float period, Action action);
    bool IsInvoking(std::string_view name) const;
    void CancelInvoke(std::string_view name);
    /// Cancels every delayed call, named or not.
    void CancelInvoke();

    /// Runs `routine` at once, up to its first wait.
    Task StartRoutine(Routine routine);
    void StopAllRoutines();

    /// From the next frame on, calls `step` with the eased progress, last of all with exactly 1, and then `done`.
    Task Tween(TweenOptions options, std::function<void(float)> step, Action done = {});
    void StopAllTweens();

    /// Wraps a callback so that it does nothing once this owner is gone.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [life = Life(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (!life.expired())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    std::weak_ptr<const void> Life() const { return life_; }

protected:
    /// Ends this owner ahead of its destructor.
    void Expire() { life_.reset(); }

private:
    std::shared_ptr<const void> life_;
};

[[noreturn]] void ThrowEmptyHandle();

/// A pointer to an `Owner` that reads as empty once the object is gone. Going through an empty one throws.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object), life_(object ? object->Life() : std::weak_ptr<const void>()) {}
    Weak(T& object) : Weak(&object) {}
    /// For an interface that is not itself an `Owner`: the handle lasts as long as `owner`.
    Weak(T* object, const Owner& owner) : object_(object), life_(owner.Life()) {}

    T* Get() const { return life_.expired() ? nullptr : object_; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get())
            ThrowEmptyHandle();
        return *object_;
    }

    bool operator==(const Weak& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace engine
