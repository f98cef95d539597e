/*
 * Keeps the entries in memory and rewrites the whole file on each change. Find, Put and DeleteKey
 * go through EnsureLoaded, which on first use recovers a finished leftover, reads the file and
 * moves an unreadable one aside. Once writable_ is false, changes stay in memory so that the file
 * on disk is left alone.
 */
#include "save/SaveStore.h"

#include "core/Application.h"
#include "core/Log.h"
#include "save/AtomicFile.h"

namespace engine {

SaveStore& SaveStore::Default() {
    static SaveStore store;
    std::filesystem::path want = std::filesystem::path(Application::persistentDataPath()) / kFileName;
    // Reopened only when the data path changes, since Open drops the loaded entries.
    if (store.path_ != want) store.Open(std::move(want));
    return store;
}

SaveStore::SaveStore(std::filesystem::path file) { Open(std::move(file)); }

// Reads nothing yet; the first access does.
void SaveStore::Open(std::filesystem::path file) {
    path_ = std::move(file);
    entries_.clear();
    loaded_ = false;
    writable_ = true;
}

void SaveStore::EnsureLoaded() {
    if (loaded_) return;
    // Set before the work, so a failed load is not tried again on each access.
    loaded_ = true;
    // Runs before the read below, so that a recovered store is the one loaded. Only a leftover
    // that Parse accepts can replace the file.
    if (RecoverLeftover(path_, [](const std::string& bytes) {
            store::Entries entries;
            std::string reason;
            return store::Parse(bytes, entries, reason);
        }))
        Log::Warning("Save store " + path_.string() + ": kept the newer store a stopped write had finished");
    std::string bytes, error;
    switch (ReadWholeFile(path_, bytes, error)) {
        // The store starts empty and stays writable; the first Put creates the file.
        case ReadResult::Missing:
            return;
        case ReadResult::Ok: {
            store::FileForm form = store::FileForm::Current;
            // A text that does not parse goes on to the move below, as a rejected file does.
            if (!store::Parse(bytes, entries_, error, &form)) break;
            if (form == store::FileForm::Earlier) {
                Log::Info("Save store " + path_.string() +
                          " is in the earlier form; writing it in the current one");
                Write();
            }
            return;
        }
        case ReadResult::Rejected:
            break;
        case ReadResult::Failed:
            // Nothing says it is damaged, so it is neither moved nor written over.
            writable_ = false;
            Log::Error("Save store " + path_.string() + " could not be read (" + error +
                       "); keeping values in memory only");
            return;
    }
    std::string moveError;
    std::filesystem::path moved = MoveAside(path_, moveError);
    if (moved.empty()) {
        // The unreadable file is still in place, and a write would replace it.
        writable_ = false;
        Log::Error("Save store " + path_.string() + " is unreadable (" + error +
                   ") and could not be moved aside (" + moveError + "); keeping values in memory only");
        return;
    }
    Log::Error("Save store " + path_.string() + " is unreadable (" + error + "); moved to " + moved.string() +
               ", starting empty");
}

const store::StoredValue* SaveStore::Find(const std::string& key) {
    EnsureLoaded();
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

bool SaveStore::HasKey(const std::string& key) { return Find(key) != nullptr; }

void SaveStore::Put(const std::string& key, store::StoredValue value) {
    EnsureLoaded();
    entries_[key] = std::move(value);
    Write();
}

void SaveStore::DeleteKey(const std::string& key) {
    EnsureLoaded();
    // Deleting an absent key causes no write.
    if (entries_.erase(key) > 0) Write();
}

void SaveStore::Write() {
    if (!writable_) return;
    std::string error;
    // A failure is only logged: the entries stay in memory, and the next change tries to write all
    // of them again.
    if (!WriteFileAtomically(path_, store::Serialize(entries_), error, beforeRename_))
        Log::Error("Save store " + path_.string() + " not written: " + error);
}

void SaveStore::WarnKind(const std::string& key, uint8_t stored, uint8_t asked) const {
    Log::Warning("Save store key \"" + key + "\" holds a " + store::KindName(stored) + ", not a " +
                 store::KindName(asked) + "; using the default");
}

}  // namespace engine
