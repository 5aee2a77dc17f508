/*
 * Builds clip samples on background threads that share one mutex-guarded queue. Push adds a job
 * and, while there are too few workers, a thread. Work takes jobs from the front and calls Run
 * without the lock; Run fills the target's samples and then raises its ready flag. A job counts as
 * running until Run returns, so once Drain is over the problems of the finished jobs can be taken.
 */
#include "platform/audio/SynthesisQueue.h"

#include <algorithm>

#include "platform/audio/ClipCache.h"

namespace Quorvel::Engine {

namespace {
// Enough to build the shipped set in a fraction of the time, while leaving a core to the game.
int WorkerCount() {
    // hardware_concurrency may return 0, which counts as one core; 8 cores give 7, clamped to 4.
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u));
}
}  // namespace

SynthesisQueue& SynthesisQueue::Shared() {
    static SynthesisQueue queue;
    return queue;
}

SynthesisQueue::~SynthesisQueue() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        // Jobs still queued are dropped and their targets never become ready; a running job
        // finishes before its thread is joined.
        jobs.clear();
    }
    wake.notify_all();
    for (std::thread& t : workers) t.join();
}

void SynthesisQueue::Push(SynthesisJob job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        if (static_cast<int>(workers.size()) < WorkerCount()) workers.emplace_back([this] { Work(); });
    }
    wake.notify_one();
}

int SynthesisQueue::Pending() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(jobs.size()) + running;
}

void SynthesisQueue::Drain() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return jobs.empty() && running == 0; });
}

std::vector<std::string> SynthesisQueue::TakeProblems() {
    std::lock_guard lock(mutex);
    std::vector<std::string> out;
    out.swap(problems);
    return out;
}

void SynthesisQueue::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (stopping) return;
        SynthesisJob job = std::move(jobs.front());
        jobs.pop_front();
        ++running;
        lock.unlock();
        // Run must be called unlocked: it locks the same non-recursive mutex to add a problem, and
        // other workers need it to take jobs.
        Run(job);
        lock.lock();
        --running;
        if (jobs.empty() && running == 0) idle.notify_all();
    }
}

void SynthesisQueue::Run(SynthesisJob& job) {
    DeferredSamples& target = *job.target;
    std::string problem;
    std::optional<CachedClip> cached;
    if (!job.cacheFile.empty()) {
        cached = ClipCache::Load(job.cacheFile, job.key, job.sampleRate, job.channels, target.frames, problem);
    }
    if (cached) {
        target.samples = std::move(cached->samples);
    } else {
        target.samples = job.render();
        // The length was promised when the clip was handed out; voices read exactly that much.
        target.samples.resize(static_cast<std::size_t>(target.frames) * static_cast<std::size_t>(job.channels), 0.0f);
        if (!job.cacheFile.empty()) {
            const std::string error =
                ClipCache::Store(job.cacheFile, job.key, job.sampleRate, job.channels, target.samples);
            if (!error.empty()) {
                if (!problem.empty()) problem += "; ";
                problem += "cannot keep the synthesized clip: " + error;
            } else if (!problem.empty()) {
                problem += "; made again and replaced";
            }
        }
    }
    // The release store follows the last write to samples, so a thread that reads ready with
    // acquire order sees them whole.
    target.ready.store(true, std::memory_order_release);
    if (!problem.empty()) {
        std::lock_guard lock(mutex);
        problems.push_back(std::move(problem));
    }
}

}  // namespace Quorvel::Engine
