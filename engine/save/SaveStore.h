#pragma once
// The keyed save store: typed values and lists of them under text keys, kept in one file.
//
//   SaveStore::Default().Save("sessionCount", 3);
//   int n = SaveStore::Default().Load("sessionCount", 0);
//
// Kinds: bool, int, long long, float, double, std::string, Vector2, Vector3, Vector4, Quaternion, Color and
// std::vector of each. Every Save and DeleteKey rewrites the file at once, atomically (see AtomicFile.h);
// a file of the earlier form (StoreFile.h) is rewritten in the current one as soon as it has been read.
// The file is read on first use. A missing file reads as no keys; a truncated or damaged one, or one that
// is not a regular file or is larger than engine::kMaxSaveFileBytes, is moved aside ("<file>.unreadable")
// with an error line and the store starts empty; if it cannot be moved, or it could not be read at all
// (permissions), the store keeps its values in memory only and never overwrites it. A store that a
// stopped write had finished in its temporary file is taken from there. A key stored as another kind
// loads as the default, with a warning. Main thread only.
#include <filesystem>
#include <functional>
#include <string>

#include "save/StoreCodec.h"
#include "save/StoreFile.h"

namespace engine {

class SaveStore {
public:
    // The store's file name inside Application::persistentDataPath().
    static constexpr const char* kFileName = "store.keys";

    // The default store, in the current persistentDataPath(): when that folder changes, the next call
    // opens the store there (values of the old folder stay in its file).
    static SaveStore& Default();

    // A store kept in `file` (read on first use).
    explicit SaveStore(std::filesystem::path file);
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    const std::filesystem::path& path() const { return path_; }

    template <class T>
    void Save(const std::string& key, const T& value) {
        Put(key, store::StoredValue{store::Payload<T>::tag, store::Payload<T>::ToJson(value)});
    }
    void Save(const std::string& key, const char* value) { Save(key, std::string(value)); }

    template <class T>
    T Load(const std::string& key, const T& defaultValue) {
        const store::StoredValue* v = Find(key);
        if (!v) return defaultValue;
        if (v->tag != store::Payload<T>::tag) {
            WarnKind(key, v->tag, store::Payload<T>::tag);
            return defaultValue;
        }
        return store::Payload<T>::FromJson(v->value);  // its kind was checked when the file was read
    }
    std::string Load(const std::string& key, const char* defaultValue) {
        return Load(key, std::string(defaultValue));
    }

    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);

    // Tests: runs between the complete temporary file and the rename of every write; returning false
    // abandons the write there, as if the process had been killed.
    void SetWriteInterrupt(std::function<bool()> beforeRename) { beforeRename_ = std::move(beforeRename); }

private:
    SaveStore() = default;
    void Open(std::filesystem::path file);
    void EnsureLoaded();
    const store::StoredValue* Find(const std::string& key);
    void Put(const std::string& key, store::StoredValue value);
    void Write();
    void WarnKind(const std::string& key, uint8_t stored, uint8_t asked) const;

    std::filesystem::path path_;
    store::Entries entries_;
    bool loaded_ = false;
    bool writable_ = true;  // false when a file that could not be read stays in the way
    std::function<bool()> beforeRename_;
};

}  // namespace engine
