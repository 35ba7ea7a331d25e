/*
 * Turns delayed calls, routines and tweens into jobs that the shared `Scheduler` holds for their
 * owner. Calls and tweens compare the clock with their own due time at each step and do nothing
 * before it. Ending work, from inside or through a `Task`, means setting the job's `stopped` flag.
 * A `Task` refers to its job weakly, so it may outlive it.
 */
#include "engine/core/Owner.h"

#include "engine/core/Clock.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

using TimeSource = double (*)();

Task CallOnce(const Owner& owner, std::string name, TimeSource now, float delay, Action action) {
    const double due = now() + delay;
    auto step = [now, due, action = std::move(action)](Job& job) {
        // Sixty frames of 1/60 s can add up to slightly less than 1; without the tolerance a call
        // due at 1 would slip by a frame.
        if (now() + Clock::kTolerance < due)
            return;
        // Set before the action runs, so the job is already marked as stopped if the action
        // throws.
        job.stopped = true;
        action();
    };
    const auto job = Service<Scheduler>().Add(owner, Job::Kind::Call, std::move(name), std::move(step));
    job->due = {due, now == &Time::Unscaled};
    return Task(job);
}

void StopAll(const Owner& owner, Job::Kind kind) {
    for (Job* job : Service<Scheduler>().JobsOf(owner, kind))
        job->stopped = true;
}

} // namespace

bool Task::IsRunning() const {
    const auto job = job_.lock();
    return job && job->IsLive();
}

void Task::Stop() {
    if (const auto job = job_.lock())
        job->stopped = true;
}

// The char is never read: guards and weak handles only watch whether it still exists.
Owner::Owner() : life_(std::make_shared<char>()) {}

Owner::~Owner() = default;

Task Owner::Invoke(float delay, Action action) {
    return Invoke("", delay, std::move(action));
}

Task Owner::Invoke(std::string name, float delay, Action action) {
    return CallOnce(*this, std::move(name), &Time::Now, delay, std::move(action));
}

Task Owner::InvokeUnscaled(std::string name, float delay, Action action) {
    return CallOnce(*this, std::move(name), &Time::Unscaled, delay, std::move(action));
}

Task Owner::InvokeRepeating(std::string name, float delay, float period, Action action) {
    auto step = [period, action = std::move(action)](Job& job) {
        if (Time::Now() + Clock::kTolerance < job.due.at)
            return;
        // Counts from the planned time, so late frames add no drift: due at 1.0 with period 0.5
        // and run at 1.2, it is next due at 1.5. Run as late as 3.0, it is next due at 3.0, so the
        // missed periods are not all made up.
        job.due.at = std::max(job.due.at + period, Time::Now());
        action();
    };
    const auto job = Service<Scheduler>().Add(*this, Job::Kind::Call, std::move(name), std::move(step));
    // The step reads its due time from the job, unlike that of a single call, which captures it.
    job->due = {Time::Now() + delay};
    return Task(job);
}

bool Owner::IsInvoking(std::string_view name) const {
    const auto jobs = Service<Scheduler>().JobsOf(*this, Job::Kind::Call);
    return std::any_of(jobs.begin(), jobs.end(), [&](const Job* job) { return job->name == name; });
}

void Owner::CancelInvoke(std::string_view name) {
    for (Job* job : Service<Scheduler>().JobsOf(*this, Job::Kind::Call))
        if (job->name == name)
            job->stopped = true;
}

void Owner::CancelInvoke() {
    StopAll(*this, Job::Kind::Call);
}

Task Owner::StartRoutine(Routine routine) {
    // Copies of this step share one routine through the pointer, and with it the point it has
    // reached.
    auto step = [running = std::make_shared<Routine>(std::move(routine))](Job& job) {
        if (!running->Advance())
            job.stopped = true;
        job.due = running->Next();
    };
    const auto job = Service<Scheduler>().Add(*this, Job::Kind::Routine, "", std::move(step));
    // Runs the part before the first wait now. A routine that never waits ends here, and the
    // returned task refers to a job already stopped.
    Scheduler::Step(*job);
    return Task(job);
}

void Owner::StopAllRoutines() {
    StopAll(*this, Job::Kind::Routine);
}

Task Owner::Tween(TweenOptions options, std::function<void(float)> step, Action done) {
    const TimeSource now = options.unscaled ? &Time::Unscaled : &Time::Now;
    auto advance = [options, now, start = now() + options.delay, step = std::move(step),
                    done = std::move(done)](Job& job) {
        // Negative during the delay. With a delay of 1 and a duration of 2, started at 10, the
        // time 12 gives 1 and thus a progress of 0.5.
        const double elapsed = now() - start + Clock::kTolerance;
        if (elapsed < 0)
            return;
        // A duration of 0 is over on its first step, so the division below never sees it.
        const bool last = elapsed >= options.duration;
        job.stopped = last;
        step(last ? 1.0F : Eased(options.ease, static_cast<float>(elapsed / options.duration)));
        // The last `step` may have destroyed the owner, and then `done` must not run.
        if (last && done && !job.life.expired())
            done();
    };
    const auto job = Service<Scheduler>().Add(*this, Job::Kind::Tween, "", std::move(advance));
    job->due = {now() + options.delay, options.unscaled};
    return Task(job);
}

void Owner::StopAllTweens() {
    StopAll(*this, Job::Kind::Tween);
}

void ThrowEmptyHandle() {
    throw std::logic_error("A handle was used after its object had gone");
}

} // namespace engine
