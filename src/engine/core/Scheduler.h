#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Routine.h"

#include <vector>

// Internal to the engine.
namespace engine {

/// A piece of work that is stepped every frame until it ends, is stopped or loses its owner.
struct Job {
    enum class Kind { Call, Routine, Tween };

    bool IsLive() const { return !stopped && !life.expired(); }

    Kind kind = Kind::Call;
    const Owner* owner = nullptr;
    std::weak_ptr<const void> life;
    std::string name;
    std::function<void(Job&)> step;
    long long startFrame = 0;
    bool stopped = false;
    /// Nothing is done before then; the step keeps it up to date.
    Due due;
};

class Scheduler {
public:
    std::shared_ptr<Job> Add(const Owner& owner, Job::Kind kind, std::string name, std::function<void(Job&)> step);
    /// The live jobs of one owner and kind.
    std::vector<Job*> JobsOf(const Owner& owner, Job::Kind kind) const;

    /// Steps the jobs that began in an earlier frame, the oldest first.
    void RunFrame();
    void RunEndOfFrame();
    /// Real seconds until some job has work: 0 when one has work in the next frame, infinite when none ever will
    /// unless something else happens first.
    double SecondsToWork() const;

    static void Step(Job& job);

private:
    std::vector<std::shared_ptr<Job>> jobs_;
};

} // namespace engine
