#include "firebase/AnalyticsLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/Log.h"
#include "save/AtomicFile.h"

namespace sdk::firebase::detail {

void AnalyticsLog::Append(const std::filesystem::path& folder, std::string_view line) {
    if (folder / FileName != path_) {
        Close();
        path_ = folder / FileName;
    }
    if (refused_ || (fd_ < 0 && !Open())) return;
    std::string bytes(line);
    bytes += '\n';
    if (size_ > 0 && size_ + bytes.size() > kMaxBytes && !Rotate()) return;
    if (!engine::WriteAll(fd_, bytes)) {
        Refuse(std::strerror(errno));
        return;
    }
    size_ += bytes.size();
}

void AnalyticsLog::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = 0;
    refused_ = false;
}

bool AnalyticsLog::Open() {
    fd_ = ::open(path_.c_str(),
                 O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        // ELOOP: a link; ENXIO: a FIFO nobody reads; EISDIR: a folder.
        Refuse(std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        Refuse("not a regular file");
        return false;
    }
    size_ = static_cast<size_t>(st.st_size);
    return true;
}

bool AnalyticsLog::Rotate() {
    ::close(fd_);
    fd_ = -1;
    const std::filesystem::path rotated = path_.string() + RotatedSuffix;
    // rename() replaces whatever entry is at the second name, a link included, without following it.
    if (::rename(path_.c_str(), rotated.c_str()) != 0) {
        Refuse(std::string("cannot move it to ") + rotated.filename().string() + ": " + std::strerror(errno));
        return false;
    }
    return Open();
}

void AnalyticsLog::Refuse(const std::string& why) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    refused_ = true;
    engine::Log::Warning("sdk::firebase: cannot write analytics events to " + path_.string() + " (" + why +
                         "); they are dropped");
}

}  // namespace sdk::firebase::detail
