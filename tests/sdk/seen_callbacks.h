#pragma once
// What the stand-ins' handlers saw, in order, and on which thread: handlers run on a network thread while
// the test reads on the main thread.
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct Seen {
    std::mutex mutex;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
    void Add(std::string what) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(what));
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<std::string> list() {
        std::lock_guard lock(mutex);
        return events;
    }
    // True when something was seen and none of it on `main`.
    bool AllOff(std::thread::id main) {
        std::lock_guard lock(mutex);
        for (auto& t : threads)
            if (t == main) return false;
        return !threads.empty();
    }
};
