#pragma once
// Downloads of text, images and videos over HTTP with progress, PNG conversions of sprites, and byte
// files under the persistent data folder.
//
// Paths are relative to the data folder; one that is absolute or climbs out of it with ".." is refused
// (std::invalid_argument from the synchronous calls, a failed task or download otherwise), so outside
// input cannot reach other files. Downloads are routines on a host component: each polls its request
// (HttpDownload, on its own worker thread) once per frame, reports progress then, and calls onComplete
// once on the main thread: (true, result) or (false, empty) with "Error: " and the reason logged. A
// download whose host is destroyed or deactivated stops its request and calls nobody.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Routine.h"
#include "wuxlib/common/Callback.h"
#include "wuxlib/file/FileTask.h"

namespace engine {
class Sprite;
}

namespace WUXLib {

class FileLib {
public:
    using Bytes = std::vector<uint8_t>;
    using TextDone = Callback<bool, const std::string&>;
    using SpriteDone = Callback<bool, const std::shared_ptr<engine::Sprite>&>;
    using Progress = Callback<float>;

    // The data folder, "/", and `shortPath`.
    static std::string ConvertShortPathToFullPath(const std::string& shortPath);

    // Replaces the whole file (made with its folders when missing); errors throw.
    static void SaveFileOnDisk(const std::string& shortPath, const Bytes& bytes);
    // The same on a worker thread; the task yields whether the file was written.
    static std::shared_ptr<FileTask<bool>> SaveFileOnDiskAsync(const std::string& shortPath, Bytes bytes);
    // The whole file; none when it does not exist.
    static std::optional<Bytes> LoadFileOnDisk(const std::string& shortPath);
    // No task at all when the file does not exist; else a task yielding its bytes.
    static std::shared_ptr<FileTask<Bytes>> LoadFileOnDiskAsync(const std::string& shortPath);

    // PNG of the whole texture holding the sprite; empty when it has no pixels in memory.
    static Bytes ConvertSpriteToBytes(const engine::Sprite& sprite);
    // A sprite of the whole decoded image (PNG or JPEG), pivot at its lower-left corner; null when the
    // bytes are not an image.
    static std::shared_ptr<engine::Sprite> ConvertBytesToSprite(const Bytes& bytes);

    static engine::RoutineHandle DownloadText(engine::Component& host, std::string url, TextDone onComplete,
                                              Progress onProgress = nullptr);
    static engine::RoutineHandle DownloadTexture(engine::Component& host, std::string imageURL,
                                                 SpriteDone onComplete, Progress onProgress = nullptr);
    // Saves the body at `shortPath`; onComplete gets the full path. A failed write is a failure.
    static engine::RoutineHandle DownloadAndSaveVideo(engine::Component& host, std::string videoURL,
                                                      std::string shortPath, TextDone onComplete,
                                                      Progress onProgress = nullptr);

    static engine::Routine DownloadTextIE(std::string url, TextDone onComplete, Progress onProgress);
    static engine::Routine DownloadTextureIE(std::string imageURL, SpriteDone onComplete,
                                             Progress onProgress);
    static engine::Routine DownloadAndSaveVideoIE(std::string videoURL, std::string shortPath,
                                                  TextDone onComplete, Progress onProgress);
};

}  // namespace WUXLib
