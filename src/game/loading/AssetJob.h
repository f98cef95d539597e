#pragma once
// A scene's asset work split by thread. Its plan, made on the main thread when the work begins, holds
// `steps` that run on worker threads (pixel and sample work, each on data of its own, touching none of the
// engine's objects) and an `upload` that runs on the main thread once every step has run and hands the
// results to the engine (Resources, clips). As the scene's preload its progress is the share of steps
// done, and 1 only once the upload is made. A synchronous completion (Complete) runs steps on the main
// thread too, beside the workers, instead of waiting idle for them to be scheduled.
//
// Headless runs (tests, benchmarks, captures) have no clock of their own: a frame is 1/60 s however long it
// takes, so the workers would end after a different number of frames on every machine. There the first poll
// waits for them instead, which keeps `--frames N` and every frame count the same everywhere.
//
// Stopping it (Stop, or destroying it: engine shutdown, also when the game quits during loading) throws its
// work away: no step begins any more, the running ones end at their next look at the stop token they are
// given (a step of long work looks between its small pieces: pictures, notes), and the upload never runs,
// so nothing half-made is ever handed over. Destroying it joins the workers, which takes no longer than
// the pieces they are in. Main thread only, but for the steps and Stop.
#include <atomic>
#include <functional>
#include <stop_token>
#include <thread>
#include <vector>

#include "core/ScenePreload.h"

namespace Game {

class AssetJob : public engine::ScenePreload {
public:
    // A step may return early, its work unfinished, once `stop` is requested.
    using Step = std::function<void(const std::stop_token& stop)>;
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
    // After a stop: 1 once the workers have left, with nothing uploaded (the scene's builder makes what
    // it lacks, as a start without the job does).
    float Advance() override;
    void Complete() override;

    // Throws the work away (see above). Any thread.
    void Stop() { _stop.request_stop(); }
    bool stopped() const { return _stop.stop_requested(); }
    // Blocks until every step has run or left at a stop (beginning first if need be); the upload is left
    // to the next Advance or Complete.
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
    std::stop_source _stop;
    std::vector<std::thread> _workers;
};

}  // namespace Game
