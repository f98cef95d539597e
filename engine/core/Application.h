#pragma once
// The running application: data folder, frame rate, pause / quit notifications, links.
#include <string>
#include <vector>

#include "core/Signal.h"

namespace engine {

class Application {
public:
    // Folder for save files (from --save-dir, else SDL's per-user folder). Created on first use. Empty
    // when there is no per-user folder (never a shared one): the game then refuses to start.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Folder of the configuration data read at start (the JSON files of assets/). Found on first use: the
    // "assets" folder beside the executable, else share/pibo/assets beside its bin folder, else the source
    // tree's. SetAssetsPath overrides it (an empty path finds it again).
    static const std::string& assetsPath();
    static void SetAssetsPath(std::string path);

    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static bool isHeadless() { return headless_; }
    static void SetHeadless(bool headless) { headless_ = headless; }
    static std::string platform();
    static std::string version();

    // Opens the address in the browser when it is an http(s) address listed by SetAllowedUrls;
    // headless runs only log it. Returns whether it was accepted.
    static bool OpenURL(const std::string& url);
    static void SetAllowedUrls(std::vector<std::string> urls);

    // Platform side: the window lost / regained focus, or the app went to / came from the background.
    // Sends OnApplicationPause to every enabled component, then raises `paused`. While paused the frame
    // stands still (game time, physics, routines, updates; see Engine.h) and sound is paused.
    static void NotifyPause(bool paused);
    static bool isPaused() { return paused_; }
    // Ends the run after the current frame; OnApplicationQuit goes to every enabled component first.
    static void Quit();
    static bool quitRequested() { return quitRequested_; }

    static Signal<bool> paused;
    static Signal<> quitting;

private:
    friend class Engine;
    // Frame rate, allowed links, pause and quit state and their listeners back to the start.
    static void ResetState();
    static const bool resetRegistered_;
    static inline int targetFrameRate_ = 60;
    static inline bool headless_ = false;
    static inline bool paused_ = false;
    static inline bool quitRequested_ = false;
};

}  // namespace engine
