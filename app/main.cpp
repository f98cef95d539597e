// The game executable: parses the command line, starts the engine with a window or headless, and runs
// the scene list from its first scene.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/Application.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "game/const/SceneConst.h"
#include "game/datas/GameDataManager.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/ItemSettings.h"
#include "physics/Physics2D.h"
#include "render/Graphics.h"
#include "render/Platform.h"
#include "save/FolderLock.h"
#include "ui/Screen.h"

namespace {

// Parse fills this in and main reads it once. The empty strings mean that the option was not
// given, which Parse guarantees by refusing empty values for them. The same holds for frames:
// --frames 0 is refused, so 0 here only means that the option was absent.
struct Options {
    bool headless = false;
    long long frames = 0;
    uint32_t seed = 0;
    std::string saveDir;
    std::string scene;
    std::string screenshot;
    int width = 720;
    int height = 1280;
    engine::SafeAreaInsets safeArea;
    bool listScenes = false;
    engine::LogLevel logLevel = engine::LogLevel::Info;
};

const char* kUsage =
    "usage: pibo [options]\n"
    "  --help               show this help and exit\n"
    "  --version            print the version and exit\n"
    "  --headless           no window and no audio device (dummy drivers)\n"
    "  --frames N           run N frames, then quit cleanly\n"
    "  --seed N             seed of the random source (default: from the clock)\n"
    "  --save-dir DIR       folder of save files and logs (default: the per-user data folder)\n"
    "  --scene NAME         start in scene NAME instead of the first scene (\"Init\")\n"
    "  --list-scenes        print the registered scenes and exit\n"
    "  --screenshot FILE    write the last frame as a PNG\n"
    "  --geometry WxH       logical screen size in pixels (default: 720x1280)\n"
    "  --safe-area INSETS   simulated safe-area insets in pixels: TOP,BOTTOM[,LEFT,RIGHT]\n"
    "  --log-level LEVEL    info, warning, error or none (default: info)\n";

// Exit status 2 marks a bad command line, while main returns 1 when the start or the run fails.
// std::exit does not unwind main's locals, so main calls this only before it has taken the folder
// lock or started the engine.
[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "pibo: %s\n%s", message.c_str(), kUsage);
    std::exit(2);
}

// Digits only: strtoll alone would also take " 5" and "+5".
bool ParseNumber(const std::string& text, long long& out) {
    // The empty text needs its own test: no character of it is a non-digit, and strtoll would turn
    // it into 0 with end on the terminator. A minus sign is refused here too, so out never becomes
    // negative.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so a stale ERANGE would
    // make a good number fail.
    errno = 0;
    out = std::strtoll(text.c_str(), &end, 10);
    return *end == '\0' && errno != ERANGE;
}

// Reads left to right, and every failure leaves through Fail, so a returned Options has passed all
// checks. The insets are compared with the size only after the loop: with the default height,
// "--safe-area 700,580" adds up to 1280 and is refused, yet it passes if "--geometry 720x1400"
// stands anywhere on the line.
Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Advances the loop's own index, so an option must call it exactly once per value. The
        // next argument is taken whatever it looks like: "--scene --headless" asks for a scene
        // called "--headless".
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Fail(arg + " needs a value");
            return argv[++i];
        };
        // An empty text would silently mean the default (or nothing), which is not what was asked for.
        auto text = [&](const char* what) {
            std::string v = value();
            if (v.empty()) Fail(arg + " takes " + what + ", not an empty text");
            return v;
        };
        long long n = 0;
        // Acts as soon as it is reached: a bad option before it still fails, and whatever follows
        // it is never looked at.
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (arg == "--version") {
            std::printf("pibo %s\n", engine::Application::version().c_str());
            std::exit(0);
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames") {
            if (!ParseNumber(value(), n) || n <= 0) Fail("--frames takes a positive whole number");
            o.frames = n;
        } else if (arg == "--seed") {
            // The upper bound is the largest uint32_t, so the cast below loses nothing.
            if (!ParseNumber(value(), n) || n < 0 || n > 0xffffffffLL)
                Fail("--seed takes a whole number from 0");
            o.seed = static_cast<uint32_t>(n);
        } else if (arg == "--save-dir") {
            o.saveDir = text("a folder");
        } else if (arg == "--scene") {
            o.scene = text("a scene's name");
        } else if (arg == "--list-scenes") {
            o.listScenes = true;
        } else if (arg == "--screenshot") {
            o.screenshot = text("a file name");
        } else if (arg == "--geometry") {
            const std::string g = value();
            // Splits at the first x: "720x1280" gives x = 3, then "720" and "1280". A second x
            // ends up in the height part, where ParseNumber refuses it. The npos test has to come
            // first, because npos + 1 would wrap to 0.
            const size_t x = g.find('x');
            long long w = 0, h = 0;
            if (x == std::string::npos || !ParseNumber(g.substr(0, x), w) ||
                !ParseNumber(g.substr(x + 1), h) || w < 64 || h < 64 || w > 8192 || h > 8192)
                Fail("--geometry takes WIDTHxHEIGHT, each from 64 to 8192");
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (arg == "--safe-area") {
            if (!engine::Screen::ParseSafeAreaInsets(value(), o.safeArea))
                Fail("--safe-area takes TOP,BOTTOM or TOP,BOTTOM,LEFT,RIGHT in pixels, none negative");
        } else if (arg == "--log-level") {
            if (!engine::Log::ParseLevel(value(), o.logLevel))
                Fail("--log-level takes info, warning, error or none");
        } else {
            Fail("unknown option " + arg);
        }
    }
    // Checked once both are known, whichever came first.
    if (o.safeArea.top + o.safeArea.bottom >= static_cast<float>(o.height) ||
        o.safeArea.left + o.safeArea.right >= static_cast<float>(o.width))
        Fail("--safe-area leaves nothing of the " + std::to_string(o.width) + "x" + std::to_string(o.height) +
             " screen");
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    Options o = Parse(argc, argv);
    engine::Log::SetLevel(o.logLevel);
    // Must come before both the listing and the IsRegistered check, which look at what is
    // registered.
    Game::RegisterGameScenes();
    // Returns before the data folder is touched, so the list can be printed while another copy of
    // the game holds the lock.
    if (o.listScenes) {
        for (auto& name : engine::SceneManager::registeredScenes()) std::printf("%s\n", name.c_str());
        return 0;
    }
    std::string first = o.scene.empty() ? Game::SceneConst::InitScene : o.scene;
    if (!engine::SceneManager::IsRegistered(first)) Fail("no scene named " + first + " (see --list-scenes)");

    // One copy of the game per data folder: a second one would tear the first one's saves.
    if (!o.saveDir.empty()) engine::Application::SetPersistentDataPath(o.saveDir);
    // Read after the override above, so that the lock is taken on the folder this run will really
    // use.
    const std::string dataFolder = engine::Application::persistentDataPath();
    if (dataFolder.empty()) {
        std::fprintf(
            stderr,
            "pibo: there is no per-user data folder (HOME is not set); give one with --save-dir DIR\n");
        return 1;
    }
    // A local of main, so it outlives Engine::Shutdown below and covers the whole run.
    engine::FolderLock folderLock;
    std::string lockError;
    if (!folderLock.Lock(dataFolder, lockError)) {
        std::fprintf(stderr, "pibo: %s; not starting\n", lockError.c_str());
        return 1;
    }
    std::string itemsError;
    // Loaded before Engine::Init, so a failure can simply return with nothing to shut down.
    if (!Game::ItemSettings::Load(itemsError)) {
        std::fprintf(stderr, "pibo: %s\n", itemsError.c_str());
        return 1;
    }

    engine::EngineOptions eo;
    eo.headless = o.headless;
    eo.seed = o.seed;
    eo.saveDir = o.saveDir;
    engine::Engine::Init(eo);
    engine::PlatformOptions po;
    po.headless = o.headless;
    po.draw = !o.headless || !o.screenshot.empty();  // headless frames are drawn only to be captured
    po.width = o.width;
    po.height = o.height;
    engine::Platform::Install(po);
    engine::Physics2D::Install();
    // Set before the first scene loads, so that its start already sees the insets.
    engine::Screen::SetSafeAreaInsets(o.safeArea);
    engine::SceneManager::LoadScene(first);
    engine::Engine::Run(o.frames);
    int status = Game::GameDataManager::QuitSaveFailed() ? 1 : 0;  // the run's progress is lost
    // Taken after the last frame and before Shutdown. It only ever raises the status, so a good
    // screenshot does not hide a failed save, and a failed save does not prevent the screenshot.
    if (!o.screenshot.empty() && !engine::Graphics::SaveScreenshot(o.screenshot)) status = 1;
    engine::Engine::Shutdown();
    return status;
}
