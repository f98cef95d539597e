#pragma once
// A scene's asset work split by thread. Its plan, made on the main thread when the work begins, holds
// `steps` that run on worker threads (pixel and sample work, each on data of its own, touching none of the
// engine's objects) and an `upload` that runs on the main thread once every step has run and hands the
// results to the engine (Resources, clips). As the scene's preload its progress is the share of steps
// done, and 1 only once the upload is made.
//
// Headless runs (tests, benchmarks, captures) have no clock of their own: a frame is 1/60 s however long it
// takes, so the workers would end after a different number of frames on every machine. There the first poll
// waits for them instead, which keeps `--frames N` and every frame count the same everywhere.
//
// Destroying it (engine shutdown, also when the game quits during loading) skips the steps not yet started
// and joins the workers. Main thread only, but for the steps.
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "core/ScenePreload.h"

namespace Game {

class AssetJob : public engine::ScenePreload {
public:
    using Step = std::function<void()>;
    struct Plan {
        std::vector<Step> steps;
        std::function<void()> upload;
    };
    enum class Polling { WaitWhenHeadless, NeverWait };

    explicit AssetJob(std::function<Plan()> makePlan, Polling polling = Polling::WaitWhenHeadless);
    ~AssetJob() override;
    AssetJob(const AssetJob&) = delete;
    AssetJob& operator=(const AssetJob&) = delete;

    void Begin() override;
    float Advance() override;
    void Complete() override;

    // Steps not yet started are skipped from now on (those running go on to their end). Any thread.
    void Cancel() { _cancelled = true; }
    // Blocks until every step has run (beginning first if need be); the upload is left to the next
    // Advance or Complete.
    void Wait();
    bool uploaded() const { return _uploaded; }

private:
    void Work();
    void Upload();

    std::function<Plan()> _makePlan;
    Polling _polling;
    Plan _plan;
    bool _begun = false;
    bool _uploaded = false;
    std::atomic<size_t> _next = 0;  // the next step a worker takes
    std::atomic<size_t> _done = 0;  // steps run or skipped
    std::atomic<bool> _cancelled = false;
    std::vector<std::thread> _workers;
};

}  // namespace Game
