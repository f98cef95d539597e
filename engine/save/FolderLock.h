#pragma once
// Holds an exclusive lock on a folder for as long as it lives, so that a second copy of the game cannot
// save into the data folder the first one is using. The lock is the system's (flock on the folder): it
// goes with the process, also when the process is killed.
#include <string>

namespace engine {

class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { Release(); }

    // Takes the lock without waiting. False, with `error` saying why, when another holder has it or the
    // folder cannot be opened.
    bool Lock(const std::string& folder, std::string& error);
    void Release();
    bool locked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
