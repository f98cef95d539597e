#pragma once
// Threads that help the software renderer draw a frame's bands. Run hands out the bands one at a time to
// the threads and to the caller, who draws too, and returns when every band is drawn; between runs the
// threads sleep. With no threads (a single core) Run draws every band on the caller. Owned by one device
// and run from one thread at a time; the job must not throw.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class BandWorkers {
public:
    explicit BandWorkers(int threads);
    ~BandWorkers();  // wakes the threads and joins them
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    int threads() const { return static_cast<int>(threads_.size()); }
    // Calls job(band) once for every band in [0, bands) and returns when all calls have returned.
    void Run(int bands, const std::function<void(int)>& job);

    // One thread fewer than the processor has cores (the caller is one), at most three: the pixel work is
    // bound by memory, which more threads do not widen.
    static int DefaultThreads();

private:
    void Serve();
    // Draws bands while any are left; `lock` holds mutex_ on entry and on return.
    void Take(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    // Under mutex_: the current run and how far it got.
    const std::function<void(int)>* job_ = nullptr;
    uint64_t run_ = 0;  // counts runs, so that a thread takes part in each once
    int bands_ = 0, next_ = 0, finished_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
