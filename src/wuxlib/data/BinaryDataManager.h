#pragma once
// One record per file in the persistent data folder: the record's indented JSON wrapped as the one string
// of a binary container (wuxlib/data/BinaryContainer.h).
//
// Saving is atomic (a temporary file of a fresh name in the same folder, synced, renamed over the file,
// folder synced; the file is never absent meanwhile) and keeps the file it replaces as "<file>.bak".
// Loading first takes a save that a stopped write had finished in its temporary file, then tries the
// file, then the backup, then the defaults. A file that cannot be read as a record, is not a regular file
// or is larger than engine::kMaxSaveFileBytes is moved aside ("<file>.unreadable", never overwritten); one
// that reads but that its judge finds suspect is moved aside as "<file>.suspect" and the backup is taken
// when it is whole (with what the caller carries over from the suspect record), else the suspect record,
// as read. A file that could not be read at all (permissions)
// or moved stays where it is, and nothing in that run writes over it: its saves return false, and the
// run keeps its progress in memory only (said once, at the load). Every such case logs an error line. No
// exception escapes a load. Main thread only; reads and writes block the frame.
#include <exception>
#include <functional>
#include <string>

#include "core/Log.h"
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

    // How a record read from a file looks to its reader.
    enum class Verdict {
        Whole,       // as this program writes it
        Suspect,     // it reads, but lacks what this program always writes or needed repairs
        Unreadable,  // not a record
    };

    // persistentDataPath + "/" + fileName.
    static std::string PathFile(const std::string& fileName);
    static std::string BackupPath(const std::string& fileName) { return PathFile(fileName) + ".bak"; }

    // The saved record; a new record with its defaults (also written to the file) when there is none.
    // Fields absent from the text keep their defaults.
    template <class T>
    static T LoadData(const std::string& fileName) {
        return LoadData<T>(fileName, [](const std::string& json, T& out, std::string& error) {
            return JsonTool::TryDeserializeObject(json, out, error) ? Verdict::Whole : Verdict::Unreadable;
        });
    }

    // The same with a reader of its own: `judge(json, out, reason)` fills `out` and says how it looks.
    template <class T, class Judge>
    static T LoadData(const std::string& fileName, Judge judge) {
        return LoadData<T>(fileName, judge, [](T&, const T&) {});
    }

    // The same, and when a suspect file gives way to its whole backup, `keepNewer(backup, suspect)` carries
    // into the backup's record what the newer, suspect one holds that must not be lost.
    template <class T, class Judge, class KeepNewer>
    static T LoadData(const std::string& fileName, Judge judge, KeepNewer keepNewer) {
        try {
            T fromFile{}, fromBackup{};
            const Outcome outcome = LoadRecord(
                fileName,
                [&](const std::string& json, std::string& error) { return judge(json, fromFile, error); },
                [&](const std::string& json, std::string& error) { return judge(json, fromBackup, error); });
            switch (outcome) {
                case Outcome::File:
                    return fromFile;
                case Outcome::BackupOverSuspect:
                    keepNewer(fromBackup, static_cast<const T&>(fromFile));
                    return fromBackup;
                case Outcome::Backup:
                    return fromBackup;
                case Outcome::Defaults:
                    return SetupDefaultData<T>(fileName);
            }
        } catch (const std::exception& e) {
            engine::Log::Error("Save file " + fileName + " not loaded: " + e.what() + "; using the defaults");
        }
        T fresh{};
        fresh.SetupDefault();
        return fresh;
    }

    // Replaces the file with `data`. False when the file could not be written (logged) or is not written
    // over in this run; it then holds what it held before.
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
    // File, Backup: the record read from there; BackupOverSuspect: the backup's, the file's read as
    // suspect.
    enum class Outcome { File, Backup, BackupOverSuspect, Defaults };
    using Accept = std::function<Verdict(const std::string& json, std::string& error)>;
    static Outcome LoadRecord(const std::string& fileName, const Accept& fromFile, const Accept& fromBackup);
    static bool WriteRecord(const std::string& fileName, const std::string& json);
};

}  // namespace WUXLib
