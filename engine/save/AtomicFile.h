#pragma once
// Whole-file reads and crash-safe replacement of a file.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class ReadResult { Ok, Missing, Failed };

// Reads the whole file into `out`. `error` says why on Failed.
ReadResult ReadWholeFile(const std::filesystem::path& file, std::string& out, std::string& error);

// Replaces `file` with `bytes` so that a crash at any moment leaves either the old or the new contents:
// writes "<file>.tmp" in the same folder, fsyncs it, renames it over `file`, then fsyncs the folder.
// `beforeRename`, when set, runs once the temporary file is complete; returning false stops there (the
// temporary file is left in place), which is how tests reproduce a kill between write and rename.
// Returns false with `error` set when the file was not replaced.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error,
                         const std::function<bool()>& beforeRename = {});

// Renames `file` to the first free "<file>.unreadable", "<file>.unreadable-2", ... Returns the new path,
// or an empty path when nothing could be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error);

}  // namespace engine
