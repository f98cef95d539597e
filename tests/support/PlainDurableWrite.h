#pragma once
// The system calls of a durable replacement of a file, made with plain POSIX calls and nothing else: the
// reference the save benchmarks put beside the game's own saves (same bytes, same calls, same order).
//   write: open a fresh temporary file, write, fsync, close;
//   backup (when asked): link the current file to a temporary name, rename that over "<file>.bak",
//     open the folder, fsync, close;
//   replace: rename the temporary file over the file, open the folder, fsync, close.
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace testing_support {

inline bool PlainDurableWrite(const std::string& file, std::string_view bytes, bool keepBackup) {
    static unsigned counter = 0;
    const std::string tmp = file + ".tmp-" + std::to_string(++counter);
    auto syncFolder = [&] {
        const std::string dir = file.substr(0, file.rfind('/'));
        const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd < 0) return false;
        const bool ok = ::fsync(dfd) == 0;
        return ::close(dfd) == 0 && ok;
    };
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written =
        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written) return false;
    if (keepBackup) {
        const std::string link = file + ".bak.tmp-" + std::to_string(counter);
        if (::link(file.c_str(), link.c_str()) == 0 &&
            (::rename(link.c_str(), (file + ".bak").c_str()) != 0 || !syncFolder()))
            return false;
    }
    return ::rename(tmp.c_str(), file.c_str()) == 0 && syncFolder();
}

}  // namespace testing_support
