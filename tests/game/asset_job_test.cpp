// The asset job: steps on workers, the upload on the main thread once every step has run, a progress that
// stays below done until then, failures logged, and its end joining the workers.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

#include "game/loading/AssetJob.h"
#include "support/Fixture.h"

namespace {

using Game::AssetJob;

class AssetJobTest : public testing_support::EngineTest {
protected:
    // `count` steps that each wait for `release`, then count themselves; the upload records its thread.
    AssetJob::Plan HeldSteps(int count) {
        AssetJob::Plan plan;
        for (int i = 0; i < count; ++i)
            plan.steps.push_back([this] {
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
            plan.steps.push_back([] { throw std::runtime_error("no pixels"); });
            for (int i = 0; i < 4; ++i) plan.steps.push_back([&] { ++ran; });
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
        job.Cancel();
        releaser.set_value();
    }
    EXPECT_EQ(finished, started) << "every step begun has ended when the job is gone";
    EXPECT_LT(started, kSteps);
    EXPECT_EQ(uploads, 0);
}

}  // namespace
