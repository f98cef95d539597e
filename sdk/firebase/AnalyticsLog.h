#pragma once
// Internal: the desktop analytics file, "analytics.jsonl" in the data folder, one event a line. Opened as
// the saves are: never through a link (a planted one would send the lines, or create a file, outside the
// folder), a regular file only and without waiting (a FIFO there would block the game for ever), created
// with mode 0600. Anything else at that name is warned about once and the events are dropped. Bounded:
// a line that would take the file past kMaxBytes first moves it to "analytics.jsonl.1" (replacing the
// one before), so the two files hold at most about twice that. Not thread-safe: the service serialises.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace sdk::firebase::detail {

class AnalyticsLog {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr const char* RotatedSuffix = ".1";
    static constexpr size_t kMaxBytes = size_t{1} << 20;

    AnalyticsLog() = default;
    ~AnalyticsLog() { Close(); }
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    // Appends `line` and a line break to the file in `folder` (opened on first use, and again when the
    // folder changes).
    void Append(const std::filesystem::path& folder, std::string_view line);
    // Closes the file and forgets a refusal, so that the next Append tries again.
    void Close();

private:
    bool Open();
    bool Rotate();
    void Refuse(const std::string& why);

    std::filesystem::path path_;
    int fd_ = -1;
    size_t size_ = 0;
    bool refused_ = false;  // warned once; the events go nowhere until Close
};

}  // namespace sdk::firebase::detail
