/*
 * The open descriptor carries the lock: a negative fd_ means none is held.
 */
#include "save/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

bool FolderLock::Lock(const std::string& folder, std::string& error) {
    // flock treats a second open of the same folder as another holder, even within one process, so
    // the old descriptor goes first. A failed call therefore leaves nothing locked.
    Release();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open " + folder + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno == EWOULDBLOCK ? folder + " is in use by another copy of the game"
                                     : "cannot lock " + folder + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void FolderLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the last descriptor releases the lock
    fd_ = -1;
}

}  // namespace engine
