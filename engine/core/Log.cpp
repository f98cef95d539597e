/*
 * Filters each line by level, then passes it to the installed LogCapture, to stderr, or to both.
 * gSinkMutex guards the capture pointer and the output, while a capture's own mutex guards its
 * lines. Write takes them in that order, and the capture's readers take only the second.
 */
#include "core/Log.h"

#include <atomic>
#include <cstdio>

namespace engine {

namespace {
std::atomic<LogLevel> gLevel{LogLevel::Info};
std::mutex gSinkMutex;
LogCapture* gCapture = nullptr;
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // LogLevel::None is refused as a message level because kPrefix below has entries for 0 to 2
    // only.
    if (level < gLevel.load() || level == LogLevel::None) return;
    std::lock_guard lock(gSinkMutex);
    bool print = true;
    if (gCapture) {
        gCapture->Add(level, text);
        print = gCapture->echo_;
    }
    if (print) {
        static const char* const kPrefix[] = {"", "warning: ", "error: "};
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(level)], static_cast<int>(text.size()),
                     text.data());
    }
}

void Log::SetLevel(LogLevel level) { gLevel.store(level); }
LogLevel Log::level() { return gLevel.load(); }

// Matches exact lowercase names and leaves `out` untouched on failure.
bool Log::ParseLevel(std::string_view name, LogLevel& out) {
    if (name == "info")
        out = LogLevel::Info;
    else if (name == "warning")
        out = LogLevel::Warning;
    else if (name == "error")
        out = LogLevel::Error;
    else if (name == "none")
        out = LogLevel::None;
    else
        return false;
    return true;
}

LogCapture::LogCapture(bool echo) : echo_(echo) {
    std::lock_guard lock(gSinkMutex);
    gCapture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(gSinkMutex);
    // A newer capture may have replaced this one and must stay installed.
    if (gCapture == this) gCapture = nullptr;
}

void LogCapture::Add(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

// `level` is a minimum here, whereas Count matches it exactly.
bool LogCapture::Contains(std::string_view fragment, LogLevel level) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_)
        if (l.level >= level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& l : lines_) n += l.level == level;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
