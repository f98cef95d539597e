#pragma once
// Whole-file reads and crash-safe replacement of a file.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class ReadResult {
    Ok,
    Missing,
    Rejected,  // not a regular file (a folder, FIFO, device) or larger than the cap: not a save file
    Failed,    // there, but it could not be read (permissions, I/O): nothing says it is damaged
};

// Far above any real save file; a bigger one is not read at all.
inline constexpr size_t kMaxSaveFileBytes = size_t{16} << 20;

// Reads the whole file into `out`: regular files only (a FIFO never blocks the read), at most `maxBytes`.
// `error` says why on Rejected and Failed. Never throws.
ReadResult ReadWholeFile(const std::filesystem::path& file, std::string& out, std::string& error,
                         size_t maxBytes = kMaxSaveFileBytes);

// Tests: the errno with which opening `file` for a read fails (0: it is opened as usual), so that a file
// there that cannot be read is reproduced even where permissions do not stop the reader (root).
void SetReadFailureHook(std::function<int(const std::filesystem::path&)> hook);

// Writes all of `bytes` to `fd`, going on after a signal cuts a write short. False on a write error (errno
// says which). Any thread.
bool WriteAll(int fd, std::string_view bytes);

// Replaces `file` with `bytes` so that a crash at any moment leaves either the old or the new contents,
// and `file` never disappears: writes a temporary file of a fresh name ("<file>.tmp-XXXXXX", created
// exclusively, so a link planted there is never followed), fsyncs it, renames it over `file`, then fsyncs
// the folder. `beforeRename`, when set, runs once the temporary file is complete; returning false stops
// there (the temporary file is left in place), which is how tests reproduce a kill between write and
// rename. Returns false with `error` set when the file was not replaced.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error,
                         const std::function<bool()>& beforeRename = {});

// Makes `copy` hold what `file` holds now, atomically and without touching `file` (a hard link, or a
// copy where links are not supported). False with `error` set when it could not.
bool KeepCopy(const std::filesystem::path& file, const std::filesystem::path& copy, std::string& error);

// The temporary files WriteFileAtomically leaves when it is stopped before its rename.
enum class WriteStep { TemporaryCreated, HalfWritten, TemporaryComplete, Replaced };
// Tests: runs at each step of every write, so a child process can end itself there as a kill would.
void SetWriteStepHook(std::function<void(WriteStep)> hook);

// A write stopped by a kill after its temporary file was complete leaves the newest save in that file.
// Looks at the leftover temporaries of `file`; the newest one that is at least as new as `file` (or any,
// when `file` is missing) and that `complete` accepts is renamed over `file`, after `beforeReplace` (when
// set) ran. Every other leftover regular file is removed. Returns whether one replaced `file`.
bool RecoverLeftover(const std::filesystem::path& file,
                     const std::function<bool(const std::string&)>& complete,
                     const std::function<void()>& beforeReplace = {});

// Removes the leftover temporary files of `file` (regular files named as WriteFileAtomically's and
// KeepCopy's temporaries), as a kill between their creation and their rename leaves them.
void RemoveLeftovers(const std::filesystem::path& file);

// Renames `file` to "<file><suffix>", or "<file><suffix>-N" after the newest copy already aside, then
// keeps only the newest `keep` copies (a folder among them is never removed), renumbered from 1 in their
// order: "<file><suffix>" is the oldest, "-2" the next. Returns the new path of `file`, or an empty path
// when nothing could be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error,
                                const std::string& suffix = ".unreadable", size_t keep = 3);

}  // namespace engine
