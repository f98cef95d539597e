#include "wuxlib/data/BinaryDataManager.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "core/Application.h"
#include "core/StaticServices.h"
#include "save/AtomicFile.h"
#include "wuxlib/data/BinaryContainer.h"

namespace WUXLib {

namespace {

using Verdict = BinaryDataManager::Verdict;

// Files that a load left where they were because they could not be read or moved: nothing in this run
// writes over them, so a save that could not be read is still there, unchanged, at the next start.
std::set<std::filesystem::path>& HeldInPlace() {
    static std::set<std::filesystem::path> held;
    return held;
}
const bool kHeldInPlaceReset =
    engine::StaticServices::Register("WUXLib::BinaryDataManager", [] { HeldInPlace().clear(); });

bool IsHeldInPlace(const std::filesystem::path& file) { return HeldInPlace().count(file) > 0; }

enum class FileState {
    Whole,
    Suspect,  // moved aside; its record was read
    Missing,
    MovedAside,  // unreadable, moved out of the way
    InPlace,     // could not be read, or could not be moved: left as it is
};

FileState MoveOutOfTheWay(const std::filesystem::path& file, const std::string& suffix) {
    std::string moveError;
    const std::filesystem::path aside = engine::MoveAside(file, moveError, suffix);
    if (aside.empty()) {
        engine::Log::Error("Save file " + file.string() + " could not be moved aside: " + moveError);
        return FileState::InPlace;
    }
    engine::Log::Warning("Save file moved aside to " + aside.string());
    return FileState::MovedAside;
}

Verdict ReadRecord(const std::string& bytes,
                   const std::function<Verdict(const std::string&, std::string&)>& accept,
                   std::string& error) {
    std::string json;
    if (!container::Read(bytes, json, error)) return Verdict::Unreadable;
    return accept(json, error);
}

// `moveSuspect`: a suspect file is moved aside (the main file) or left as it is (the backup).
FileState TryFile(const std::filesystem::path& file,
                  const std::function<Verdict(const std::string&, std::string&)>& accept, bool moveSuspect) {
    std::string bytes, error;
    switch (engine::ReadWholeFile(file, bytes, error)) {
        case engine::ReadResult::Missing:
            return FileState::Missing;
        case engine::ReadResult::Failed:
            engine::Log::Error("Save file " + file.string() + " could not be read (" + error +
                               "); left as it is");
            return FileState::InPlace;
        case engine::ReadResult::Rejected:
            engine::Log::Error("Save file " + file.string() + " is unreadable (" + error + ")");
            return MoveOutOfTheWay(file, ".unreadable");
        case engine::ReadResult::Ok:
            break;
    }
    switch (ReadRecord(bytes, accept, error)) {
        case Verdict::Whole:
            return FileState::Whole;
        case Verdict::Suspect:
            engine::Log::Error("Save file " + file.string() + " looks damaged (" + error + ")");
            if (moveSuspect && MoveOutOfTheWay(file, ".suspect") == FileState::InPlace)
                return FileState::InPlace;
            return FileState::Suspect;
        case Verdict::Unreadable:
            break;
    }
    engine::Log::Error("Save file " + file.string() + " is unreadable (" + error + ")");
    return MoveOutOfTheWay(file, ".unreadable");
}

// The file being replaced becomes the backup; the file itself stays in place until the rename. Only a
// regular file is kept: a link there (dangling, or to a file elsewhere) would replace a good backup with
// itself.
void KeepBackup(const std::filesystem::path& file, const std::filesystem::path& backup) {
    if (IsHeldInPlace(backup)) return;
    std::error_code ec;
    const std::filesystem::file_type type = std::filesystem::symlink_status(file, ec).type();
    if (type == std::filesystem::file_type::not_found) return;
    if (type != std::filesystem::file_type::regular) {
        engine::Log::Warning("Save file " + file.string() +
                             " is not a regular file; the backup stays as it is");
        return;
    }
    std::string error;
    if (!engine::KeepCopy(file, backup, error))
        engine::Log::Warning("Save file " + file.string() + ": backup not kept: " + error);
}

}  // namespace

std::string BinaryDataManager::PathFile(const std::string& fileName) {
    return engine::Application::persistentDataPath() + "/" + fileName;
}

BinaryDataManager::Outcome BinaryDataManager::LoadRecord(const std::string& fileName, const Accept& fromFile,
                                                         const Accept& fromBackup) {
    const std::filesystem::path file = PathFile(fileName), backup = BackupPath(fileName);
    engine::RemoveLeftovers(backup);  // a kill while the backup was being kept
    const bool recovered = engine::RecoverLeftover(
        file,
        [&](const std::string& bytes) {
            std::string error;
            return ReadRecord(bytes, fromFile, error) == Verdict::Whole;
        },
        [&] { KeepBackup(file, backup); });
    if (recovered)
        engine::Log::Warning("Save file " + fileName + ": kept the newer save a stopped write had finished");

    const FileState main = TryFile(file, fromFile, true);
    if (main == FileState::InPlace) {
        HeldInPlace().insert(file);
        engine::Log::Error("Save file " + fileName +
                           " is not written over in this run: its progress is kept in memory only");
    }
    if (main == FileState::Whole) return Outcome::File;
    const FileState second = TryFile(backup, fromBackup, false);
    if (second == FileState::InPlace) {
        HeldInPlace().insert(backup);
        engine::Log::Warning("Save file " + fileName + ": its backup is left as it is; no new one is kept");
    }
    if (second == FileState::Whole) {
        if (main != FileState::Missing)
            engine::Log::Warning("Save file " + fileName + " restored from its backup");
        return main == FileState::Suspect ? Outcome::BackupOverSuspect : Outcome::Backup;
    }
    if (main == FileState::Suspect) {
        engine::Log::Warning("Save file " + fileName + ": no whole backup, keeping what could be read");
        return Outcome::File;
    }
    if (second == FileState::Suspect) {
        engine::Log::Warning("Save file " + fileName + ": keeping what could be read from its backup");
        return Outcome::Backup;
    }
    return Outcome::Defaults;
}

bool BinaryDataManager::WriteRecord(const std::string& fileName, const std::string& json) {
    const std::filesystem::path file = PathFile(fileName), backup = BackupPath(fileName);
    if (IsHeldInPlace(file)) return false;  // said once, at the load
    std::string bytes;
    try {
        bytes = container::Write(json);
    } catch (const std::length_error& e) {
        engine::Log::Error("Save file " + fileName + " not written: " + e.what());
        return false;
    }
    if (bytes.size() > engine::kMaxSaveFileBytes) {
        // Every later load would refuse it; the file keeps the last save that reads.
        engine::Log::Error("Save file " + fileName + " not written: " + std::to_string(bytes.size()) +
                           " bytes are more than a save file may hold; it keeps what it held");
        return false;
    }
    std::string error;
    // Once the new contents are safely on disk, the current file becomes the backup.
    const bool ok = engine::WriteFileAtomically(file, bytes, error, [&] {
        KeepBackup(file, backup);
        return true;
    });
    if (!ok) engine::Log::Error("Save file " + fileName + " not written: " + error);
    return ok;
}

}  // namespace WUXLib
