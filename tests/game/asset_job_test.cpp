// The asset job: steps on workers, the upload on the main thread once every step has run, a progress that
// stays below done until then, failures logged, a stop that ends the workers after their current piece of
// work and throws it away, and its end joining the workers.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "audio/Synth.h"
#include "game/audios/SoundCatalogue.h"
#include "game/loading/AssetJob.h"
#include "game/scenes/HudArt.h"
#include "game/scenes/ItemArt.h"
#include "game/scenes/MascotArt.h"
#include "support/Fixture.h"

namespace {

using Game::AssetJob;

class AssetJobTest : public testing_support::EngineTest {
protected:
    // `count` steps that each wait for `release`, then count themselves; the upload records its thread.
    AssetJob::Plan HeldSteps(int count) {
        AssetJob::Plan plan;
        for (int i = 0; i < count; ++i)
            plan.steps.push_back([this](const std::stop_token&) {
                if (started++ == 0) firstStarted.set_value();
                if (std::this_thread::get_id() == mainThread) ++onMain;
                release.wait();
                ++finished;
            });
        plan.upload = [this] {
            ++uploads;
            uploadedOnMain = std::this_thread::get_id() == mainThread;
            finishedAtUpload = finished;
        };
        return plan;
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    std::promise<void> releaser, firstStarted;
    std::shared_future<void> release = releaser.get_future().share();
    std::atomic<int> started = 0, finished = 0, onMain = 0;
    int uploads = 0, finishedAtUpload = -1;
    bool uploadedOnMain = false;
};

TEST_F(AssetJobTest, TheProgressStaysBelowDoneUntilTheUploadOnTheMainThread) {
    constexpr int kSteps = 6;
    AssetJob job([this] { return HeldSteps(kSteps); }, AssetJob::Polling::NeverWait);
    job.Begin();
    EXPECT_EQ(job.Advance(), 0.0f);
    releaser.set_value();
    job.Wait();
    EXPECT_EQ(finished, kSteps);
    EXPECT_EQ(onMain, 0) << "every step ran on a worker";
    EXPECT_FALSE(job.uploaded()) << "the workers never upload";
    EXPECT_EQ(uploads, 0);
    EXPECT_EQ(job.Advance(), 1.0f);
    EXPECT_TRUE(job.uploaded());
    EXPECT_TRUE(uploadedOnMain);
    EXPECT_EQ(finishedAtUpload, kSteps);
    job.Complete();
    EXPECT_EQ(job.Advance(), 1.0f);
    EXPECT_EQ(uploads, 1) << "uploaded once";
}

TEST_F(AssetJobTest, AHeadlessRunWaitsForTheWorkersAtItsFirstPoll) {
    releaser.set_value();
    AssetJob job([this] { return HeldSteps(3); });  // the engine of the fixture is headless
    EXPECT_EQ(job.Advance(), 1.0f);
    EXPECT_EQ(finishedAtUpload, 3);
}

TEST_F(AssetJobTest, ASynchronousCompletionBeginsWaitsAndUploads) {
    releaser.set_value();
    AssetJob job([this] { return HeldSteps(5); }, AssetJob::Polling::NeverWait);
    job.Complete();
    EXPECT_EQ(finishedAtUpload, 5);
    EXPECT_TRUE(uploadedOnMain);
}

TEST_F(AssetJobTest, AFailingStepIsLoggedAndTheOthersStillRun) {
    std::atomic<int> ran = 0;
    AssetJob job(
        [&] {
            AssetJob::Plan plan;
            plan.steps.push_back([](const std::stop_token&) { throw std::runtime_error("no pixels"); });
            for (int i = 0; i < 4; ++i) plan.steps.push_back([&](const std::stop_token&) { ++ran; });
            plan.upload = [&] { ++uploads; };
            return plan;
        },
        AssetJob::Polling::NeverWait);
    job.Complete();
    EXPECT_EQ(ran, 4);
    EXPECT_EQ(uploads, 1);
    EXPECT_TRUE(log->Contains("asset work failed: no pixels", engine::LogLevel::Error));
}

TEST_F(AssetJobTest, EndingTheJobMidWaySkipsWhatHasNotStartedAndJoinsTheRest) {
    constexpr int kSteps = 12;  // more than there are workers
    {
        AssetJob job([this] { return HeldSteps(kSteps); }, AssetJob::Polling::NeverWait);
        job.Begin();
        firstStarted.get_future().wait();  // the workers hold their first steps
        job.Stop();
        releaser.set_value();
    }
    EXPECT_EQ(finished, started) << "every step begun has ended when the job is gone";
    EXPECT_LT(started, kSteps);
    EXPECT_EQ(uploads, 0);
}

// Steps of several small pieces, which look at the stop before each piece, as the game's long drawings do.
// Each step's second piece waits for the test's word, so the stop lands while some of them are in it.
TEST_F(AssetJobTest, AStopMidJobEndsTheWorkersAfterTheirCurrentPieceAndUploadsNothing) {
    constexpr int kSteps = 12, kPieces = 5;
    std::mutex m;
    std::vector<int> piecesOfStartedSteps;  // pieces done, per step begun
    std::atomic<int> whole = 0;
    std::promise<void> oneInSecondPiece;
    std::atomic<bool> announced = false;
    AssetJob job(
        [&] {
            AssetJob::Plan plan;
            for (int i = 0; i < kSteps; ++i)
                plan.steps.push_back([&](const std::stop_token& stop) {
                    int done = 0;
                    for (int piece = 0; piece < kPieces && !stop.stop_requested(); ++piece) {
                        if (piece == 1) {
                            if (!announced.exchange(true)) oneInSecondPiece.set_value();
                            release.wait();
                        }
                        ++done;
                    }
                    if (done == kPieces) ++whole;
                    std::lock_guard lock(m);
                    piecesOfStartedSteps.push_back(done);
                });
            plan.upload = [&] { ++uploads; };
            return plan;
        },
        AssetJob::Polling::NeverWait);
    job.Begin();
    oneInSecondPiece.get_future().wait();
    job.Stop();
    releaser.set_value();
    job.Wait();

    EXPECT_EQ(whole, 0) << "no step ran to its end after the stop";
    ASSERT_FALSE(piecesOfStartedSteps.empty());
    EXPECT_LT(piecesOfStartedSteps.size(), static_cast<size_t>(kSteps)) << "no step began after the stop";
    for (int done : piecesOfStartedSteps) EXPECT_LE(done, 2) << "a step went past the piece it was in";
    EXPECT_EQ(job.Advance(), 1.0f) << "a stopped job is over";
    job.Complete();
    EXPECT_EQ(uploads, 0) << "what a stopped job made is thrown away";
    EXPECT_FALSE(job.uploaded());
}

// The game's long work looks at the stop: once it is requested each gives nothing, so a stopped job can
// never hand over a picture or a sound cut short.
TEST_F(AssetJobTest, TheGamesLongWorkGivesNothingOnceStopped) {
    std::stop_source source;
    source.request_stop();
    const std::stop_token stop = source.get_token();
    EXPECT_EQ(Game::HudArt::DrawPictures(stop), nullptr);
    EXPECT_EQ(Game::MascotArt::Draw(stop), nullptr);
    EXPECT_EQ(Game::ItemArt::Draw(Game::ItemSettings{}, stop), nullptr);
    for (int id : {Game::SoundCatalogue::kMusic, Game::SoundCatalogue::kGameOver,
                   Game::SoundCatalogue::kFirstCelebration + 4})
        EXPECT_TRUE(Game::SoundCatalogue::Samples(id, stop).empty()) << "sound " << id;
    EXPECT_TRUE(engine::Synth::Melody({{60, 1}, {64, 1}}, 120, engine::Wave::Sine, 0.5f, {}, stop).empty());
    EXPECT_FALSE(Game::SoundCatalogue::Samples(Game::SoundCatalogue::kMusic).empty())
        << "unstopped, it plays";
}

}  // namespace
