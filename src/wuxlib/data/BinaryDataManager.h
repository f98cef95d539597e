#pragma once
// One record per file in the persistent data folder: the record's indented JSON wrapped as the one string
// of a binary container (wuxlib/data/BinaryContainer.h).
//
// Saving is atomic (a temporary file in the same folder, synced, renamed over the file, folder synced) and
// keeps the previous file as "<file>.bak". Loading tries the file, then the backup, then the defaults; a
// file that cannot be read as a record is moved aside ("<file>.unreadable", never overwritten) with an
// error line. No exception escapes a load. Main thread only; reads and writes block the frame.
#include <functional>
#include <string>

#include "wuxlib/data/BinaryData.h"
#include "wuxlib/data/JsonTool.h"

namespace WUXLib {

class BinaryDataManager {
public:
    // The wrapper that the container holds.
    struct StringData {
        explicit StringData(std::string st) : St(std::move(st)) {}
        std::string St;
    };

    // persistentDataPath + "/" + fileName.
    static std::string PathFile(const std::string& fileName);
    static std::string BackupPath(const std::string& fileName) { return PathFile(fileName) + ".bak"; }

    // The saved record; a new record with its defaults (also written to the file) when there is none.
    template <class T>
    static T LoadData(const std::string& fileName) {
        T out{};
        const Outcome outcome = LoadRecord(fileName, [&out](const std::string& json, std::string& error) {
            return JsonTool::TryDeserializeObject(json, out, error);
        });
        if (outcome == Outcome::Loaded) return out;
        if (outcome == Outcome::DefaultsInMemory) {
            T fresh{};
            fresh.SetupDefault();
            return fresh;
        }
        return SetupDefaultData<T>(fileName);
    }

    // Replaces the file with `data`. False (logged) when the file could not be written; it then holds
    // what it held before.
    template <class T>
    static bool SaveData(const T& data, const std::string& fileName) {
        return WriteRecord(fileName, JsonTool::SerializeObject(data));
    }

    // A new record with its defaults, written to the file as SaveData does.
    template <class T>
    static T SetupDefaultData(const std::string& fileName) {
        T data{};
        data.SetupDefault();
        SaveData(data, fileName);
        return data;
    }

private:
    enum class Outcome { Loaded, Defaults, DefaultsInMemory };
    using Accept = std::function<bool(const std::string& json, std::string& error)>;
    static Outcome LoadRecord(const std::string& fileName, const Accept& accept);
    static bool WriteRecord(const std::string& fileName, const std::string& json);
};

}  // namespace WUXLib
