#pragma once
// Builds deferred clips off the main thread: each job takes its samples from
// the clip cache, or synthesizes them and writes them to the cache, then
// publishes them through the clip's DeferredSamples. Jobs run in the order
// queued on a few worker threads; the main thread never waits for them.
// Problems (a damaged cache file, a failed write) are kept for the main
// thread, which logs them (TakeProblems), since logging is not thread-safe.
// One queue serves the process; it is stopped (workers joined after their
// current job) when the program ends.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Quorvel::Engine {

struct SynthesisJob {
    std::shared_ptr<DeferredSamples> target;
    /// Makes the samples (the synthesizer); runs on a worker thread.
    std::function<std::vector<float>()> render;
    int sampleRate = 44100;
    int channels = 1;
    std::uint64_t key = 0;
    /// Empty: no cache (the samples are only synthesized).
    std::filesystem::path cacheFile;
};

class SynthesisQueue {
public:
    static SynthesisQueue& Shared();
    ~SynthesisQueue();

    void Push(SynthesisJob job);
    /// Jobs queued or running.
    int Pending() const;
    /// Blocks until every queued job has finished (tools and tests; the game never waits).
    void Drain();
    /// Problems found by the workers since the last call.
    std::vector<std::string> TakeProblems();

private:
    SynthesisQueue() = default;
    void Work();
    void Run(SynthesisJob& job);

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<SynthesisJob> jobs;
    std::vector<std::string> problems;
    std::vector<std::thread> workers;
    int running = 0;
    bool stopping = false;
};

}  // namespace Quorvel::Engine
