/*
 * Holds the process-wide state of the run in statics. The data and assets folders are looked up on
 * first request and then cached, unless a setter has named them before. NotifyPause passes a
 * change of focus on to components and listeners, while Quit only raises a flag for others to
 * read. ResetState, registered during static initialisation, clears the run's state but leaves
 * both folders and the headless flag as they are.
 */
#include "core/Application.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "core/BuildInfo.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "core/StaticServices.h"

namespace engine {

Signal<bool> Application::paused;
Signal<> Application::quitting;

namespace {
std::string gDataPath;
std::string gAssetsPath;
std::vector<std::string> gAllowedUrls;
}  // namespace

const std::string& Application::persistentDataPath() {
    if (gDataPath.empty()) {
        // Never a shared folder such as the temporary one, where another user could plant files.
        char* pref = SDL_GetPrefPath("pibo", "pibo");
        // The path stays empty, so the next call asks SDL again.
        if (!pref) return gDataPath;
        gDataPath = pref;
        // SDL allocated the string, so SDL must free it, once it has been copied.
        SDL_free(pref);
        while (gDataPath.size() > 1 && gDataPath.back() == '/') gDataPath.pop_back();
        std::error_code ec;
        std::filesystem::create_directories(gDataPath, ec);
    }
    return gDataPath;
}

void Application::SetPersistentDataPath(std::string path) {
    gDataPath = std::move(path);
    // An empty path drops the override: the next persistentDataPath call looks up SDL's folder
    // again.
    if (gDataPath.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(gDataPath, ec);
    // A failure is only logged; the path stays set.
    if (ec) Log::Error("cannot create data folder " + gDataPath + ": " + ec.message());
}

namespace {
// Beside the executable (a build folder, or a game copied with its assets folder), then where an install
// puts them, then the source tree (a developer's test or benchmark program).
std::string FindAssets() {
    std::vector<std::filesystem::path> candidates;
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path exeDir(base);
        SDL_free(base);
        candidates.push_back(exeDir / "assets");
        // For an executable in a bin folder, bin/../share/pibo/assets is tidied to
        // share/pibo/assets when it is returned.
        candidates.push_back(exeDir / ".." / "share" / "pibo" / "assets");
    }
    std::error_code ec;
    // The error code overload keeps an unreadable candidate from throwing; the search just goes on
    // to the next.
    for (const std::filesystem::path& dir : candidates)
        if (std::filesystem::is_directory(dir, ec)) return dir.lexically_normal().string();
    return build::kSourceAssetsDir;
}
}  // namespace

const std::string& Application::assetsPath() {
    if (gAssetsPath.empty()) gAssetsPath = FindAssets();
    return gAssetsPath;
}

void Application::SetAssetsPath(std::string path) { gAssetsPath = std::move(path); }

// Android's compilers define __linux__ too, so __ANDROID__ has to be tested first.
std::string Application::platform() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__linux__)
    return "LinuxPlayer";
#else
    return "Desktop";
#endif
}

std::string Application::version() { return build::kVersion; }

void Application::SetAllowedUrls(std::vector<std::string> urls) { gAllowedUrls = std::move(urls); }

bool Application::OpenURL(const std::string& url) {
    // rfind with position 0 matches only at the start of the string, without searching the rest.
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    // The whole address must equal a listed one; a listed prefix or a different letter case is not
    // enough.
    const bool listed = std::find(gAllowedUrls.begin(), gAllowedUrls.end(), url) != gAllowedUrls.end();
    if (!web || !listed) {
        Log::Warning("OpenURL refused an address that is not configured: " + url);
        return false;
    }
    // Comes after the check, so headless runs refuse the same addresses as real ones.
    if (headless_) {
        Log::Info("OpenURL (headless, not opened): " + url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(std::string("OpenURL failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

void Application::NotifyPause(bool isPausedNow) {
    // Set before anyone is told, so that isPaused() already gives the new state inside the
    // callbacks.
    paused_ = isPausedNow;
    Lifecycle::ForEachEnabled(
        [](Component& c, void* p) {
            bool v = *static_cast<bool*>(p);
            Lifecycle::Guard(&c, "OnApplicationPause", [&] { c.OnApplicationPause(v); });
        },
        &isPausedNow);
    paused.Invoke(isPausedNow);
}

void Application::Quit() { quitRequested_ = true; }

void Application::ResetState() {
    targetFrameRate_ = 60;
    paused_ = false;
    quitRequested_ = false;
    gAllowedUrls.clear();
    paused.Clear();
    quitting.Clear();
}

// Exists for its initialiser, which registers ResetState without any explicit call.
const bool Application::resetRegistered_ = StaticServices::Register("engine::Application", &ResetState);

}  // namespace engine
