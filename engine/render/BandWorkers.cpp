/*
 * Shares the bands of a run between sleeping threads and the caller. Run publishes the job under
 * the mutex, wakes the threads and joins in through Take, which claims bands under the lock and
 * draws them without it.
 */
#include "render/BandWorkers.h"

#include <algorithm>

namespace engine {

BandWorkers::BandWorkers(int threads) {
    threads_.reserve(static_cast<size_t>(std::max(0, threads)));
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
}

BandWorkers::~BandWorkers() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so a thread about to sleep cannot miss the wake-up.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

int BandWorkers::DefaultThreads() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, 3);
}

void BandWorkers::Run(int bands, const std::function<void(int)>& job) {
    if (threads_.empty() || bands <= 1) {
        for (int band = 0; band < bands; ++band) job(band);
        return;
    }
    std::unique_lock lock(mutex_);
    job_ = &job;
    bands_ = bands, next_ = 0, finished_ = 0;
    ++run_;
    wake_.notify_all();
    Take(lock);
    // An exhausted next_ only means that all bands are handed out; others may still be drawing
    // through job_, which points at the caller's function.
    done_.wait(lock, [this] { return finished_ == bands_; });
    job_ = nullptr;
}

void BandWorkers::Take(std::unique_lock<std::mutex>& lock) {
    while (next_ < bands_) {
        const int band = next_++;
        const std::function<void(int)>& job = *job_;
        lock.unlock();
        job(band);
        lock.lock();
        if (++finished_ == bands_) done_.notify_one();
    }
}

void BandWorkers::Serve() {
    uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || run_ != seen; });
        if (stopping_) return;
        seen = run_;
        Take(lock);  // a thread that wakes after the run is done finds no band left
    }
}

}  // namespace engine
