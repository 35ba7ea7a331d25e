/*
 * Holds the engine's jobs and steps them in the order they were added. `RunFrame` steps those
 * begun in earlier frames; `RunEndOfFrame` then gives routines a further step and drops the jobs
 * that are no longer live. `SecondsToWork` looks through the same list to tell how long nothing
 * will be due.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <limits>

namespace engine {

std::shared_ptr<Job> Scheduler::Add(const Owner& owner, Job::Kind kind, std::string name,
                                    std::function<void(Job&)> step) {
    jobs_.push_back(
        std::make_shared<Job>(Job{kind, &owner, owner.Life(), std::move(name), std::move(step), Time::Frame()}));
    return jobs_.back();
}

std::vector<Job*> Scheduler::JobsOf(const Owner& owner, Job::Kind kind) const {
    std::vector<Job*> found;
    for (const auto& job : jobs_)
        if (job->owner == &owner && job->kind == kind && job->IsLive())
            found.push_back(job.get());
    return found;
}

void Scheduler::RunFrame() {
    const long long frame = Time::Frame();
    // A step may add jobs and so move the vector's storage, which an index survives and an
    // iterator would not. Jobs added meanwhile carry the current frame number and are passed over.
    for (std::size_t index = 0; index < jobs_.size(); ++index)
        if (jobs_[index]->startFrame < frame)
            Step(*jobs_[index]);
}

void Scheduler::RunEndOfFrame() {
    // The start frame is not checked here, so a routine begun in this frame is stepped too.
    for (std::size_t index = 0; index < jobs_.size(); ++index)
        if (jobs_[index]->kind == Job::Kind::Routine)
            Step(*jobs_[index]);

    // What an ended job captured may touch the scheduler as it is destroyed, so that waits until the list is whole.
    std::vector<std::shared_ptr<Job>> ended;
    std::erase_if(jobs_, [&](const auto& job) {
        if (job->IsLive())
            return false;
        ended.push_back(job);
        return true;
    });
}

double Scheduler::SecondsToWork() const {
    const auto& clock = Service<Clock>();
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& job : jobs_) {
        if (!job->IsLive())
            continue;
        const double ahead = job->due.at - (job->due.unscaled ? clock.unscaled : clock.now);
        if (ahead <= Clock::kTolerance)
            return 0;
        if (job->due.unscaled)
            soonest = std::min(soonest, ahead);
        else if (clock.scale > 0)
            soonest = std::min(soonest, ahead / clock.scale);
    }
    return soonest;
}

void Scheduler::Step(Job& job) {
    // A job may have been stopped, or have lost its owner, through a job stepped before it.
    if (job.IsLive())
        Shielded([&] { job.step(job); });
}

} // namespace engine
