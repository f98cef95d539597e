// Files under the data folder, and downloads from an HTTP server on the loopback address that each test
// starts itself: text, an image and a "video" with progress, a 404, a refused connection, a body that is
// not an image, and a download cancelled by its host's destruction. No other address is ever asked.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "render/Sprite.h"
#include "render/Texture.h"
#include "support/Fixture.h"
#include "wuxlib/file/FileLib.h"
#include "wuxlib/file/InternetManager.h"

namespace {

using WUXLib::FileLib;

// A gate the server's handlers wait on (at most a few seconds), opened by the test.
class Gate {
public:
    // The gate stays open once opened, and notify_all releases every handler waiting on it.
    void Open() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        cv_.notify_all();
    }
    // The predicate makes an Open that came before the Wait count, and ignores spurious wake-ups.
    // The result is dropped on purpose: after five seconds the handler simply goes on, so a failed
    // test cannot block the server's thread for good.
    void Wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        cv_.wait_for(lock, std::chrono::seconds(5), [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool open_ = false;
};

// Serves fixed answers from its own thread. Handlers run on the server's side while the test runs
// frames, so the two meet through the gates alone.
class LoopbackServer {
public:
    // 65536 bytes, sent as two halves of 32768.
    static constexpr size_t kVideoBytes = 64 * 1024;

    // Routes are registered before the thread starts listening, and the constructor returns once
    // the server runs or five seconds have passed.
    explicit LoopbackServer(std::vector<uint8_t> png) : png_(std::move(png)) {
        server_.Get("/hello.txt", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello from the loopback", "text/plain");
        });
        server_.Get("/picture.png", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(png_.begin(), png_.end()), "image/png");
        });
        // The header claims a PNG while the body is text, so the failure has to come from decoding
        // the bytes and not from the content type.
        server_.Get("/not-a-picture.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>this is no image</html>", "image/png");
        });
        // Half the body, then the rest once the test has seen the progress move.
        server_.Get("/clip.mp4", [this](const httplib::Request&, httplib::Response& res) {
            // The provider is called again with the offset reached so far: first 0, then 32768,
            // where it waits for the gate. After the second half the announced length is complete.
            res.set_content_provider(kVideoBytes, "video/mp4",
                                     [this](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset == kVideoBytes / 2) videoGate.Wait();
                                         // Different letters for the halves let the test see that
                                         // both arrived and in the right order.
                                         const std::string half(kVideoBytes / 2, offset == 0 ? 'a' : 'b');
                                         return sink.write(half.data(), half.size());
                                     });
        });
        server_.Get("/slow.txt", [this](const httplib::Request&, httplib::Response& res) {
            slowGate.Wait();
            res.set_content("late", "text/plain");
        });
        // The system picks a free port. Binding happens here and not in the thread, so Url has the
        // right port as soon as the constructor is done.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() only reaches a server that runs: wait (a few seconds at most) until it does.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
    }
    // The gates open first so that no handler is still waiting when the server stops. stop() makes
    // listen_after_bind return, which lets join finish; a thread still joinable at its destruction
    // would end the program.
    ~LoopbackServer() {
        videoGate.Open();
        slowGate.Open();
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Public so that tests can open them. Declared before server_, they are destroyed after it, as
    // the handlers refer to them.
    Gate videoGate, slowGate;

private:
    std::vector<uint8_t> png_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// A loopback port nobody listens on.
int ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    // Zero-initialised, so the port is 0, which asks bind for any free port.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    // Reads back the port that bind chose. The socket never listens and is closed at once, so a
    // connection to that port finds no listener.
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    // The port is stored in network byte order and has to be turned into the host's order before
    // it goes into a URL.
    return ntohs(address.sin_port);
}

// Adds nothing to Component: downloads need some component to run on, and this one gives them a
// lifetime the test can end.
class Host : public engine::Component {};

class FileLibTest : public testing_support::EngineTest {
protected:
    // Every test gets a fresh scene, host object and server, so gates opened by one test are
    // closed again for the next.
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Test");
        hostObject = engine::GameObject::Create("host");
        host = hostObject->AddComponent<Host>();
        // Unequal sides, so a swapped width and height would show.
        auto picture = engine::Texture2D::Create(3, 2);
        picture->Fill({0.2f, 0.6f, 1, 1});
        // One red pixel in a corner, so a flipped or mirrored image would show as well.
        picture->SetPixel(2, 1, {1, 0, 0, 1});
        png = picture->EncodeToPNG();
        // The server takes its own copy of the bytes; png stays available to the tests.
        server = std::make_unique<LoopbackServer>(png);
    }
    void TearDown() override {
        // The server's thread is joined before the engine is taken down.
        server.reset();
        EngineTest::TearDown();
    }
    // Frames until `done`, at most 20 s of real time.
    bool RunUntil(const std::function<bool()>& done) {
        // Real time, not a count of frames, because the answers come from another thread. The
        // condition is tested before each frame, so one that already holds costs no frame, and
        // running out of time returns false for the caller to assert on.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frames(1);
        }
        return true;
    }

    engine::GameObject* hostObject = nullptr;
    Host* host = nullptr;
    std::vector<uint8_t> png;
    std::unique_ptr<LoopbackServer> server;
};

struct TextCase {
    std::string name;
    // A function, because the cases are built before any server runs and the port is not known
    // until then.
    std::function<std::string(const LoopbackServer&)> url;
    bool success;
    std::string text;
    // A text the error log must contain; when empty, the log is not checked.
    std::string logged;
};
class TextDownloads : public FileLibTest, public testing::WithParamInterface<TextCase> {};

// Covers success and three kinds of failure with the same checks: one call, the expected flag, and
// the body or an empty text.
TEST_P(TextDownloads, ReportOnceWithTheBodyOrAFailureAndItsReason) {
    const auto& c = GetParam();
    int calls = 0;
    // Both results start with values no case expects, so a callback that left them alone would
    // fail the test.
    bool success = !c.success;
    std::string text = "untouched";
    FileLib::DownloadText(*host, c.url(*server), [&](bool ok, const std::string& body) {
        ++calls;
        success = ok;
        text = body;
    });
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    // Extra frames in which a second, unwanted call would show up.
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(success, c.success);
    EXPECT_EQ(text, c.text);
    if (!c.logged.empty()) {
        EXPECT_TRUE(log->Contains("Error: ", engine::LogLevel::Error));
        EXPECT_TRUE(log->Contains(c.logged, engine::LogLevel::Error)) << c.logged;
    }
}

// The refused case asks for its closed port when the URL is built, during the test. The last case
// shows that a file address is reported as a failure instead of being read from disk.
INSTANTIATE_TEST_SUITE_P(
    Loopback, TextDownloads,
    testing::Values(
        TextCase{"Text", [](const auto& s) { return s.Url("/hello.txt"); }, true, "hello from the loopback",
                 ""},
        TextCase{"NotFound", [](const auto& s) { return s.Url("/nothing-here"); }, false, "", "404"},
        TextCase{"Refused",
                 [](const auto&) { return "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x"; }, false,
                 "", "Error: "},
        TextCase{"NotHttp", [](const auto&) { return std::string("file:///etc/hostname"); }, false, "",
                 "Error: "}),
    [](const auto& info) { return info.param.name; });

// Follows the 3 x 2 picture from the server through decoding to the sprite; the red pixel still at
// (2, 1) shows that the rows kept their order.
TEST_F(FileLibTest, AnImageDownloadsAsASpriteOfItsSizeWithItsPivotAtTheCorner) {
    std::shared_ptr<engine::Sprite> sprite;
    bool done = false, ok = false;
    FileLib::DownloadTexture(*host, server->Url("/picture.png"),
                             [&](bool success, const std::shared_ptr<engine::Sprite>& s) {
                                 done = true;
                                 ok = success;
                                 sprite = s;
                             });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    ASSERT_TRUE(ok);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture().width(), 3);
    EXPECT_EQ(sprite->texture().height(), 2);
    EXPECT_EQ(sprite->normalizedPivot(), (engine::Vector2{0, 0}));
    auto& pixels = dynamic_cast<engine::Texture2D&>(sprite->texture());
    EXPECT_EQ(pixels.GetPixel32(2, 1), (engine::Color32{255, 0, 0, 255}));
}

TEST_F(FileLibTest, ABodyThatIsNoImageIsAFailureNotASpriteMadeFromNothing) {
    bool done = false, ok = true;
    // Starts as a real sprite, so the null expected below must have come from the callback.
    std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(engine::Texture2D::Create(1, 1));
    FileLib::DownloadTexture(*host, server->Url("/not-a-picture.png"),
                             [&](bool success, const std::shared_ptr<engine::Sprite>& s) {
                                 done = true;
                                 ok = success;
                                 sprite = s;
                             });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_FALSE(ok);
    EXPECT_EQ(sprite, nullptr);
    EXPECT_TRUE(log->Contains("Error: ", engine::LogLevel::Error));
}

// Stops the transfer half-way to look at the progress, then lets it finish and checks the saved
// file from both ends.
TEST_F(FileLibTest, AVideoIsSavedUnderTheDataFolderWithProgressOnTheWay) {
    std::vector<float> progress;
    bool done = false, ok = false;
    std::string path;
    FileLib::DownloadAndSaveVideo(
        *host, server->Url("/clip.mp4"), "videos/clip.mp4",
        [&](bool success, const std::string& p) {
            done = true;
            ok = success;
            path = p;
        },
        [&](float p) { progress.push_back(p); });
    // Waits for the first progress above zero: a report of 0 may come before any data. With 32768
    // of 65536 bytes sent, the value is 0.5.
    ASSERT_TRUE(RunUntil([&] { return !progress.empty() && progress.back() > 0; }));
    EXPECT_NEAR(progress.back(), 0.5f, 0.01f);  // the server holds the second half back
    EXPECT_FALSE(done);
    server->videoGate.Open();
    ASSERT_TRUE(RunUntil([&] { return done; }));
    ASSERT_TRUE(ok);
    // The callback gets the full path, although the caller passed one relative to the data folder.
    EXPECT_EQ(path, (dataDir / "videos/clip.mp4").string());
    // Progress may repeat a value but must never go back.
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    auto saved = FileLib::LoadFileOnDisk("videos/clip.mp4");
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->size(), LoopbackServer::kVideoBytes);
    EXPECT_EQ(saved->front(), 'a');
    EXPECT_EQ(saved->back(), 'b');
}

TEST_F(FileLibTest, AVideoThatCannotBeWrittenIsAFailure) {
    std::filesystem::create_directories(dataDir / "taken.mp4");  // a folder where the file should go
    // Opened in advance, so the whole body arrives without a pause and the failure comes from
    // writing it.
    server->videoGate.Open();
    bool done = false, ok = true;
    FileLib::DownloadAndSaveVideo(*host, server->Url("/clip.mp4"), "taken.mp4",
                                  [&](bool success, const std::string&) {
                                      done = true;
                                      ok = success;
                                  });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_FALSE(ok);
}

// The gate holds the answer back until the host is gone. The order matters: opening it earlier
// could let the callback run legitimately before the destruction.
TEST_F(FileLibTest, ADownloadStopsAndCallsNobodyOnceItsHostIsDestroyed) {
    int calls = 0;
    FileLib::DownloadText(*host, server->Url("/slow.txt"), [&](bool, const std::string&) { ++calls; });
    // Gives the request some frames to get under way, so that a running download is what gets
    // stopped.
    Frames(5);
    engine::Object::Destroy(hostObject);
    Frames(1);  // the routine, and its request, end with the host
    server->slowGate.Open();
    // Leaves time for the late answer to arrive; calls must stay at zero all the same.
    Frames(30);
    EXPECT_EQ(calls, 0);
}

// The folder "notes" is not created by the test, so saving has to make it. The same kind of round
// trip is then done through tasks, polled frame by frame.
TEST_F(FileLibTest, FilesAreSavedAndLoadedWholeSynchronouslyAndOnAWorker) {
    const FileLib::Bytes bytes{1, 2, 3, 250};
    FileLib::SaveFileOnDisk("notes/a.bin", bytes);
    EXPECT_EQ(FileLib::LoadFileOnDisk("notes/a.bin"), bytes);
    EXPECT_FALSE(FileLib::LoadFileOnDisk("notes/missing.bin").has_value());
    // A missing file gives no task at all, so callers have to test for null before polling.
    EXPECT_EQ(FileLib::LoadFileOnDiskAsync("notes/missing.bin"), nullptr);

    auto write = FileLib::SaveFileOnDiskAsync("notes/b.bin", {9, 8, 7});
    ASSERT_TRUE(RunUntil([&] { return write->IsCompleted(); }));
    EXPECT_TRUE(write->Result());
    auto read = FileLib::LoadFileOnDiskAsync("notes/b.bin");
    ASSERT_NE(read, nullptr);
    ASSERT_TRUE(RunUntil([&] { return read->IsCompleted(); }));
    EXPECT_EQ(read->Result(), (FileLib::Bytes{9, 8, 7}));

    // A folder already sits at the target path, so the write cannot succeed. The task still
    // completes and reports that through its result.
    std::filesystem::create_directories(dataDir / "notes/folder.bin");
    auto failed = FileLib::SaveFileOnDiskAsync("notes/folder.bin", {1});
    ASSERT_TRUE(RunUntil([&] { return failed->IsCompleted(); }));
    EXPECT_FALSE(failed->Result());
}

// The second path starts inside the folder but resolves to a place above it, so checking the first
// part of a path would not be enough.
TEST_F(FileLibTest, PathsOutsideTheDataFolderAreRefused) {
    EXPECT_EQ(FileLib::ConvertShortPathToFullPath("a/b.txt"), (dataDir / "a/b.txt").string());
    for (const std::string bad : {"../escape.txt", "a/../../escape.txt", "/etc/passwd", ""})
        EXPECT_THROW(FileLib::SaveFileOnDisk(bad, {1}), std::invalid_argument) << bad;
    // The asynchronous call does not throw: it returns a task that is already complete, with false
    // as its result.
    auto refused = FileLib::SaveFileOnDiskAsync("../escape.txt", {1});
    ASSERT_TRUE(refused->IsCompleted());
    EXPECT_FALSE(refused->Result());
    EXPECT_FALSE(std::filesystem::exists(dataDir.parent_path() / "escape.txt"));
}

// Decodes, encodes and decodes again, comparing sizes. Bytes that are no image give null.
TEST_F(FileLibTest, SpriteBytesRoundTripAtTheSameSize) {
    auto sprite = FileLib::ConvertBytesToSprite(png);
    ASSERT_NE(sprite, nullptr);
    auto again = FileLib::ConvertBytesToSprite(FileLib::ConvertSpriteToBytes(*sprite));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->texture().width(), 3);
    EXPECT_EQ(again->texture().height(), 2);
    EXPECT_EQ(FileLib::ConvertBytesToSprite({1, 2, 3}), nullptr);
}

// Reachability comes from a local flag, so no real network is asked. The callback is never made
// from inside WaitInternet, so callers may rely on it coming in a later frame.
TEST_F(FileLibTest, WaitingForTheNetworkCallsBackTheFrameAfterItIsReachable) {
    bool reachable = false;
    WUXLib::InternetManager::SetReachability([&] { return reachable; });
    int calls = 0;
    WUXLib::InternetManager::WaitInternet(*host, [&] { ++calls; });
    Frames(5);
    EXPECT_EQ(calls, 0);
    reachable = true;
    // The direct query follows the flag at once, while the waiting routine needs a frame to
    // notice.
    EXPECT_TRUE(WUXLib::InternetManager::IsInternetAvailable());
    Frames(1);
    EXPECT_EQ(calls, 1);
    WUXLib::InternetManager::WaitInternet(*host, [&] { ++calls; });
    EXPECT_EQ(calls, 1);  // already reachable: still the next frame
    Frames(1);
    EXPECT_EQ(calls, 2);
}

}  // namespace
