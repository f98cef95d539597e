/*
 * Moves bytes between the network, the data folder and sprites. File calls first turn the short
 * path into a checked full path, then read or write in place or on a worker thread behind a
 * FileTask. The download routines share one pattern: start a request, wait frame by frame while
 * reporting progress, test the outcome, convert or save the body, and call onComplete on whichever
 * path they end. The video routine chains the two halves by waiting on a file task after its
 * request.
 */
#include "wuxlib/file/FileLib.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/Application.h"
#include "core/Log.h"
#include "core/Wait.h"
#include "render/Sprite.h"
#include "render/Texture.h"
#include "save/AtomicFile.h"
#include "wuxlib/file/HttpDownload.h"

namespace WUXLib {

namespace fs = std::filesystem;

namespace {

fs::path FullPath(const std::string& shortPath) {
    return fs::path(FileLib::ConvertShortPathToFullPath(shortPath));
}

void Write(const fs::path& file, const FileLib::Bytes& bytes) {
    std::error_code ec;
    // The error code is not examined: if the folder could not be made, the write below fails and
    // its message is the one thrown.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::string error;
    // A view, not a copy, so the bytes must stay alive until the write returns.
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!engine::WriteFileAtomically(file, view, error)) throw std::runtime_error(error);
}

std::optional<FileLib::Bytes> Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives no value, while an empty file gives an empty vector.
    if (!in) return std::nullopt;
    return FileLib::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reports the progress now and in every later frame until the request is done; the wait ends in the
// first frame that finds it done.
engine::WaitAwaiter Finished(const HttpDownload& request, const FileLib::Progress& onProgress) {
    onProgress(request.progress());
    // The request is captured by reference, which holds because it is a local of the waiting
    // routine and lives in its frame across the suspension.
    return engine::WaitUntil([&request, onProgress] {
        if (request.isDone()) return true;
        onProgress(request.progress());
        return false;
    });
}

void Fail(const std::string& why) { engine::Log::Error("Error: " + why); }

}  // namespace

std::string FileLib::ConvertShortPathToFullPath(const std::string& shortPath) {
    const fs::path relative(shortPath);
    bool climbs = false;
    // Compares whole path components, so "a..b" is accepted, while "a/../b" is refused even though
    // it would end up inside the folder.
    for (const auto& part : relative) climbs |= part == "..";
    // The root name test catches Windows paths such as "C:x", which name a drive without being
    // absolute.
    if (shortPath.empty() || relative.is_absolute() || relative.has_root_name() || climbs)
        throw std::invalid_argument("not a path inside the data folder: \"" + shortPath + "\"");
    return engine::Application::persistentDataPath() + "/" + shortPath;
}

void FileLib::SaveFileOnDisk(const std::string& shortPath, const Bytes& bytes) {
    Write(FullPath(shortPath), bytes);
}

std::shared_ptr<FileTask<bool>> FileLib::SaveFileOnDiskAsync(const std::string& shortPath, Bytes bytes) {
    fs::path file;
    try {
        file = FullPath(shortPath);
    } catch (const std::exception& e) {
        Fail(e.what());
        // A refused path still returns a task, already completed with false, so callers can poll
        // it like any other.
        std::promise<bool> refused;
        refused.set_value(false);
        return std::make_shared<FileTask<bool>>(refused.get_future());
    }
    // The worker owns its path and bytes, so the caller may drop its own at once. Exceptions are
    // caught inside it, which makes a failed write come out as false rather than a throw from
    // Result.
    return std::make_shared<FileTask<bool>>(std::async(std::launch::async, [file, bytes = std::move(bytes)] {
        try {
            Write(file, bytes);
            return true;
        } catch (const std::exception& e) {
            engine::Log::Error("Error: writing " + file.string() + ": " + e.what());
            return false;
        }
    }));
}

std::optional<FileLib::Bytes> FileLib::LoadFileOnDisk(const std::string& shortPath) {
    return Read(FullPath(shortPath));
}

std::shared_ptr<FileTask<FileLib::Bytes>> FileLib::LoadFileOnDiskAsync(const std::string& shortPath) {
    // Resolved on the calling thread, so a refused path throws here and not from the task.
    const fs::path file = FullPath(shortPath);
    std::error_code ec;
    // An error during the check counts as a missing file.
    if (!fs::exists(file, ec)) return nullptr;
    // A file that disappears between the check and the read yields empty bytes, just as an empty
    // file does.
    return std::make_shared<FileTask<Bytes>>(
        std::async(std::launch::async, [file] { return Read(file).value_or(Bytes{}); }));
}

FileLib::Bytes FileLib::ConvertSpriteToBytes(const engine::Sprite& sprite) {
    // Only a Texture2D can be encoded here; a sprite on another kind of texture gives empty bytes.
    const auto* texture = dynamic_cast<const engine::Texture2D*>(&sprite.texture());
    return texture ? texture->EncodeToPNG() : Bytes{};
}

std::shared_ptr<engine::Sprite> FileLib::ConvertBytesToSprite(const Bytes& bytes) {
    auto texture = engine::Texture2D::Create(2, 2);
    texture->SetFilterMode(engine::FilterMode::Bilinear);
    if (!texture->LoadImage(bytes, "downloaded image")) return nullptr;
    // Measured after loading, because the texture was created at a placeholder size of 2 by 2.
    const auto rect =
        engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return engine::Sprite::Create(texture, rect, {0, 0});
}

engine::RoutineHandle FileLib::DownloadText(engine::Component& host, std::string url, TextDone onComplete,
                                            Progress onProgress) {
    return host.StartCoroutine(DownloadTextIE(std::move(url), std::move(onComplete), std::move(onProgress)));
}

engine::RoutineHandle FileLib::DownloadTexture(engine::Component& host, std::string imageURL,
                                               SpriteDone onComplete, Progress onProgress) {
    return host.StartCoroutine(
        DownloadTextureIE(std::move(imageURL), std::move(onComplete), std::move(onProgress)));
}

engine::RoutineHandle FileLib::DownloadAndSaveVideo(engine::Component& host, std::string videoURL,
                                                    std::string shortPath, TextDone onComplete,
                                                    Progress onProgress) {
    return host.StartCoroutine(DownloadAndSaveVideoIE(std::move(videoURL), std::move(shortPath),
                                                      std::move(onComplete), std::move(onProgress)));
}

// Parameters are taken by value because the routine outlives the call that starts it; references
// could dangle after the first suspension.
engine::Routine FileLib::DownloadTextIE(std::string url, TextDone onComplete, Progress onProgress) {
    HttpDownload request(std::move(url));  // cancelled with this routine's locals
    if (!request.isDone()) co_await Finished(request, onProgress);
    // Text needs a status from 200 to 299. The results may be read here because isDone has
    // returned true.
    if (!request.succeeded()) {
        Fail(request.error());
        onComplete(false, {});
        co_return;
    }
    const auto& body = request.body();
    // The bytes are copied unchanged, with no character set conversion.
    onComplete(true, std::string(body.begin(), body.end()));
}

engine::Routine FileLib::DownloadTextureIE(std::string imageURL, SpriteDone onComplete, Progress onProgress) {
    HttpDownload request(std::move(imageURL));
    if (!request.isDone()) co_await Finished(request, onProgress);
    // Looser than the text test: a status below 200 or from 300 to 399 passes too, and the image
    // decoding then decides.
    if (request.connectionError() || request.protocolError()) {
        Fail(request.error());
        onComplete(false, nullptr);
        co_return;
    }
    auto sprite = ConvertBytesToSprite(request.body());
    if (!sprite) {
        Fail("the downloaded data is not an image");
        onComplete(false, nullptr);
        co_return;
    }
    onComplete(true, sprite);
}

engine::Routine FileLib::DownloadAndSaveVideoIE(std::string videoURL, std::string shortPath,
                                                TextDone onComplete, Progress onProgress) {
    HttpDownload request(std::move(videoURL));
    if (!request.isDone()) co_await Finished(request, onProgress);
    if (request.connectionError() || request.protocolError()) {
        Fail(request.error());
        onComplete(false, {});
        co_return;
    }
    // The body is copied, since the request keeps its own. A refused path arrives as a completed
    // false task, so it takes the same failure branch as a write error. If the routine is dropped
    // while waiting, releasing the task blocks until the write has ended.
    auto write = SaveFileOnDiskAsync(shortPath, request.body());
    while (!write->IsCompleted()) co_await engine::NextFrame();
    if (!write->Result()) {  // logged by the write
        onComplete(false, {});
        co_return;
    }
    // The path check cannot throw here, because the save has already accepted the same path.
    onComplete(true, ConvertShortPathToFullPath(shortPath));
}

}  // namespace WUXLib
