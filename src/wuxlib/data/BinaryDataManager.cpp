#include "wuxlib/data/BinaryDataManager.h"

#include <filesystem>
#include <system_error>

#include "core/Application.h"
#include "core/Log.h"
#include "save/AtomicFile.h"
#include "wuxlib/data/BinaryContainer.h"

namespace WUXLib {

namespace {
enum class FileState { Read, Missing, Unreadable, Stuck };  // Stuck: unreadable and could not be moved

FileState TryFile(const std::filesystem::path& file,
                  const std::function<bool(const std::string&, std::string&)>& accept) {
    std::string bytes, error, json;
    const engine::ReadResult r = engine::ReadWholeFile(file, bytes, error);
    if (r == engine::ReadResult::Missing) return FileState::Missing;
    if (r == engine::ReadResult::Ok && container::Read(bytes, json, error) && accept(json, error))
        return FileState::Read;
    engine::Log::Error("Save file " + file.string() + " is unreadable (" + error + ")");
    std::string moveError;
    const std::filesystem::path aside = engine::MoveAside(file, moveError);
    if (aside.empty()) {
        engine::Log::Error("Save file " + file.string() + " could not be moved aside: " + moveError);
        return FileState::Stuck;
    }
    engine::Log::Warning("Save file moved aside to " + aside.string());
    return FileState::Unreadable;
}
}  // namespace

std::string BinaryDataManager::PathFile(const std::string& fileName) {
    return engine::Application::persistentDataPath() + "/" + fileName;
}

BinaryDataManager::Outcome BinaryDataManager::LoadRecord(const std::string& fileName, const Accept& accept) {
    const FileState main = TryFile(PathFile(fileName), accept);
    if (main == FileState::Read) return Outcome::Loaded;
    const FileState backup = TryFile(BackupPath(fileName), accept);
    if (backup == FileState::Read) {
        if (main != FileState::Missing)
            engine::Log::Warning("Save file " + fileName + " restored from its backup");
        return Outcome::Loaded;
    }
    // Never write over a damaged file that is still in place.
    return main == FileState::Stuck ? Outcome::DefaultsInMemory : Outcome::Defaults;
}

bool BinaryDataManager::WriteRecord(const std::string& fileName, const std::string& json) {
    const std::filesystem::path file = PathFile(fileName), backup = BackupPath(fileName);
    std::string bytes;
    try {
        bytes = container::Write(json);
    } catch (const std::length_error& e) {
        engine::Log::Error("Save file " + fileName + " not written: " + e.what());
        return false;
    }
    std::string error;
    // Once the new contents are safely on disk, the current file becomes the backup.
    const bool ok = engine::WriteFileAtomically(file, bytes, error, [&] {
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) std::filesystem::rename(file, backup, ec);
        if (ec) engine::Log::Warning("Save file " + fileName + ": backup not kept: " + ec.message());
        return true;
    });
    if (!ok) engine::Log::Error("Save file " + fileName + " not written: " + error);
    return ok;
}

}  // namespace WUXLib
