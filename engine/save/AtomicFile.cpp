/*
 * Reads whole files under a size cap, and replaces files by renaming a finished temporary over
 * them. The temporaries' names are built from the target's name plus ".tmp", which is how
 * RecoverLeftover and RemoveLeftovers find what a stopped process left behind. MoveAside works on
 * names of its own and keeps a short numbered row of old copies. The two test hooks are plain
 * globals shared by all reads and writes, so they must be set while no other thread is in these
 * functions.
 */
#include "save/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace engine {

namespace {

std::function<void(WriteStep)> gStepHook;
std::function<int(const std::filesystem::path&)> gReadFailureHook;

void Step(WriteStep step) {
    // Calling an empty std::function throws, hence the check.
    if (gStepHook) gStepHook(step);
}

// Callers build this message before they call close or unlink, since those may overwrite errno.
std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// The rename of an entry is durable only once the folder is on disk.
void SyncFolderOf(const std::filesystem::path& file) {
    std::filesystem::path dir = file.parent_path();
    // A bare name such as "save.json" has an empty parent path, which open would refuse.
    if (dir.empty()) dir = ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the rename has already taken effect, so a failure here is not reported.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// Appends to `out`, which must come in empty because its size is what the cap is checked against.
// The descriptor stays open and partial text may remain on failure; ReadWholeFile deals with both.
ReadResult ReadOpen(int fd, std::string& out, std::string& error, size_t maxBytes) {
    struct stat st {};
    // Asks the descriptor, not the path, so the checks hold for the file that was opened even if
    // the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        error = Errno("stat");
        return ReadResult::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "not a regular file";
        return ReadResult::Rejected;
    }
    auto tooLarge = [&] {
        error = "larger than " + std::to_string(maxBytes) + " bytes";
        return ReadResult::Rejected;
    };
    // Checked before the reserve, so an oversized file costs no memory. A file of exactly
    // `maxBytes` still passes.
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) return tooLarge();
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = Errno("read");
            return ReadResult::Failed;
        }
        if (n == 0) return ReadResult::Ok;
        if (out.size() + static_cast<size_t>(n) > maxBytes) return tooLarge();  // it grew meanwhile
        out.append(buf, static_cast<size_t>(n));
    }
}

}  // namespace

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than offered: if it takes 4 of 10, the next round offers the
        // remaining 6. Empty input succeeds without a call.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

ReadResult ReadWholeFile(const std::filesystem::path& file, std::string& out, std::string& error,
                         size_t maxBytes) {
    out.clear();
    const int injected = gReadFailureHook ? gReadFailureHook(file) : 0;
    // An injected errno follows the same path as a real failure: EACCES ends as Failed, ENOENT as
    // Missing.
    if (injected != 0) errno = injected;
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    int fd = injected != 0 ? -1 : ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // `error` is left untouched here, so a caller that wants a text for a missing file
        // supplies its own.
        if (errno == ENOENT) return ReadResult::Missing;
        // These codes speak of what the path is (a socket, a loop of links, a device without a
        // driver), not of a passing read problem.
        const bool odd = errno == ENXIO || errno == ELOOP || errno == ENODEV;
        error = Errno("open");
        return odd ? ReadResult::Rejected : ReadResult::Failed;
    }
    ReadResult result;
    // Growing `out` can run out of memory; catching that here lets the descriptor still be closed.
    try {
        result = ReadOpen(fd, out, error, maxBytes);
    } catch (const std::bad_alloc&) {
        error = "out of memory";
        result = ReadResult::Failed;
    }
    ::close(fd);
    // Partial contents never reach the caller, and the swap gives the memory back, which clear()
    // need not do.
    if (result != ReadResult::Ok) std::string().swap(out);
    return result;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error,
                         const std::function<bool()>& beforeRename) {
    // In the same folder as the target, because rename cannot cross file systems. mkostemp writes
    // the chosen name over the X's in this buffer.
    std::string tmp = file.string() + ".tmp-XXXXXX";
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = Errno("create temporary file");
        return false;
    }
    Step(WriteStep::TemporaryCreated);
    // Written in two halves only where a test stops the write between them.
    const size_t half = gStepHook ? bytes.size() / 2 : 0;
    // Without a hook `half` is 0 and this writes nothing; with one, 9 bytes go out as 4 and then
    // 5.
    bool written = WriteAll(fd, bytes.substr(0, half));
    if (written) {
        Step(WriteStep::HalfWritten);
        // The data must be on disk before the rename, or a power loss could leave the final name
        // on an incomplete file.
        written = WriteAll(fd, bytes.substr(half)) && ::fsync(fd) == 0;
    }
    if (!written) {
        error = Errno("write temporary file");
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    // Some file systems report a delayed write error only at close, so the result counts before
    // the rename.
    if (::close(fd) != 0) {
        error = Errno("close temporary file");
        ::unlink(tmp.c_str());
        return false;
    }
    Step(WriteStep::TemporaryComplete);
    if (beforeRename && !beforeRename()) {
        error = "interrupted before rename";
        return false;
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        error = Errno("rename");
        ::unlink(tmp.c_str());
        return false;
    }
    Step(WriteStep::Replaced);
    SyncFolderOf(file);
    return true;
}

// A hard link cannot be made over an existing name, so the link gets a fresh name first and is
// then renamed over `copy`. Both names share the same data afterwards: `copy` keeps the old
// contents because `file` is later replaced by rename, and a write in place would change both.
bool KeepCopy(const std::filesystem::path& file, const std::filesystem::path& copy, std::string& error) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name =
            copy.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        if (::link(file.c_str(), name.c_str()) == 0) {
            if (::rename(name.c_str(), copy.c_str()) != 0) {
                error = Errno("rename");
                ::unlink(name.c_str());
                return false;
            }
            SyncFolderOf(copy);
            return true;
        }
        // The name was taken, perhaps left by an earlier process with the same id; the next round
        // counts on.
        if (errno == EEXIST) continue;
        // These codes mean that a link cannot be made here, though the bytes may still be copied.
        // Others, such as a missing `file`, are final.
        if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != EXDEV) {
            error = Errno("link");
            return false;
        }
        // No hard links here: a copy of the bytes does the same job.
        std::string bytes;
        if (ReadWholeFile(file, bytes, error) != ReadResult::Ok) return false;
        return WriteFileAtomically(copy, bytes, error);
    }
    error = "no free name for the copy";
    return false;
}

void SetWriteStepHook(std::function<void(WriteStep)> hook) { gStepHook = std::move(hook); }

void SetReadFailureHook(std::function<int(const std::filesystem::path&)> hook) {
    gReadFailureHook = std::move(hook);
}

namespace {

// A leftover and its modification time, by which RecoverLeftover puts the newest first.
struct Leftover {
    std::filesystem::path path;
    std::filesystem::file_time_type time;
};

// The temporary files of `file` that a stopped write left: regular files only, never a planted link.
std::vector<Leftover> LeftoversOf(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path dir = file.parent_path();
    if (dir.empty()) dir = ".";
    const std::string prefix = file.filename().string() + ".tmp";
    std::vector<Leftover> leftovers;
    // With the error_code forms, a folder that cannot be listed ends the loop instead of throwing.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // For "a.json" this takes "a.json.tmp" and "a.json.tmp-x1", but not "a.json.tmpx".
        if (name != prefix && name.rfind(prefix + "-", 0) != 0) continue;
        std::error_code e;
        // is_regular_file follows links, so a link to a regular file has to be ruled out
        // separately.
        if (!it->is_regular_file(e) || it->is_symlink(e)) continue;
        leftovers.push_back({it->path(), it->last_write_time(e)});
    }
    return leftovers;
}

}  // namespace

bool RecoverLeftover(const std::filesystem::path& file,
                     const std::function<bool(const std::string&)>& complete,
                     const std::function<void()>& beforeReplace) {
    namespace fs = std::filesystem;
    std::vector<Leftover> leftovers = LeftoversOf(file);
    if (leftovers.empty()) return false;
    std::sort(leftovers.begin(), leftovers.end(),
              [](const Leftover& a, const Leftover& b) { return a.time > b.time; });
    std::error_code statError, ec;
    const bool haveFile = fs::exists(fs::symlink_status(file, statError));
    // Without a file the time is the lowest possible, so every leftover is new enough.
    const fs::file_time_type fileTime =
        haveFile ? fs::last_write_time(file, statError) : fs::file_time_type::min();
    bool recovered = false;
    for (const Leftover& l : leftovers) {
        std::string bytes, error;
        // The cheap age test comes first, so a leftover older than the file is never read. Equal
        // times pass.
        if (!recovered && l.time >= fileTime && ReadWholeFile(l.path, bytes, error) == ReadResult::Ok &&
            complete(bytes)) {
            if (beforeReplace) beforeReplace();
            if (::rename(l.path.c_str(), file.c_str()) == 0) {
                SyncFolderOf(file);
                recovered = true;
                // This leftover has become `file`, so it skips the removal below.
                continue;
            }
        }
        fs::remove(l.path, ec);
    }
    return recovered;
}

// Contents are not looked at, so a finished newer save is removed too; RecoverLeftover has to run
// first where that matters.
void RemoveLeftovers(const std::filesystem::path& file) {
    std::error_code ec;
    for (const Leftover& l : LeftoversOf(file)) std::filesystem::remove(l.path, ec);
}

namespace {

// 1 for "<base>", n for "<base>-n" (n from 2, no leading zero), 0 for any other name.
int AsideNumber(const std::string& name, const std::string& base) {
    if (name == base) return 1;
    if (name.size() <= base.size() + 1 || name.compare(0, base.size(), base) != 0 || name[base.size()] != '-')
        return 0;
    const std::string digits = name.substr(base.size() + 1);
    // At most four digits keep stoi within range. "-2" gives 2, while "-02" and "-x" give 0.
    if (digits.size() > 4 || digits[0] == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    const int n = std::stoi(digits);
    // "-1" is refused because the bare base already stands for number 1.
    return n >= 2 ? n : 0;
}

std::filesystem::path AsideName(const std::filesystem::path& dir, const std::string& base, int n) {
    return dir / (n == 1 ? base : base + "-" + std::to_string(n));
}

}  // namespace

// With copies 1, 2 and 3 aside and `keep` 3, the file first becomes "-4". Copy 1 is then removed,
// 2, 3 and 4 become 1, 2 and 3, and the path returned ends in "-3".
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error,
                                const std::string& suffix, size_t keep) {
    namespace fs = std::filesystem;
    constexpr int kMaxNumber = 1000;
    fs::path dir = file.parent_path();
    if (dir.empty()) dir = ".";
    const std::string base = file.filename().string() + suffix;
    std::vector<int> numbers;  // of the copies already aside
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (const int n = AsideNumber(it->path().filename().string(), base); n > 0) numbers.push_back(n);
    std::sort(numbers.begin(), numbers.end());
    // After the newest; a name that is taken, or not known to be free (a planted link), is skipped.
    int next = numbers.empty() ? 1 : numbers.back() + 1;
    while (next <= kMaxNumber &&
           fs::symlink_status(AsideName(dir, base, next), ec).type() != fs::file_type::not_found)
        ++next;
    if (next > kMaxNumber) {
        error = "no free name to move it to";
        return {};
    }
    const fs::path target = AsideName(dir, base, next);
    fs::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    numbers.push_back(next);
    // Only the newest few stay, renumbered from 1 in their order (a folder is never removed).
    std::vector<int> kept;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const fs::path copy = AsideName(dir, base, numbers[i]);
        // With four copies and `keep` 3, index 0 gives 3, below 4, and goes; indexes 1 to 3 stay.
        if (i + keep >= numbers.size() || fs::symlink_status(copy, ec).type() == fs::file_type::directory)
            kept.push_back(numbers[i]);
        else
            fs::remove(copy, ec);
    }
    fs::path moved = target;
    // Lowest first, so each copy moves into a number already given up: renaming 3 to 2 before 2 to
    // 1 would overwrite a copy.
    for (size_t i = 0; i < kept.size(); ++i) {
        const int want = static_cast<int>(i) + 1;
        if (kept[i] == want) continue;
        fs::rename(AsideName(dir, base, kept[i]), AsideName(dir, base, want), ec);
        // Follows the file only when its rename worked; otherwise it still has its earlier name.
        if (!ec && kept[i] == next) moved = AsideName(dir, base, want);
    }
    return moved;
}

}  // namespace engine
