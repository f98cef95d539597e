/*
 * Rate stores the choice and reveals submit; Submit then either starts the Review routine or hides
 * the panel. Review ends in Hide whether or not its requests succeed, and Hide lets one call
 * through by means of isActive_.
 */
#include "game/panels/RatingController.h"

#include "core/GameObject.h"
#include "fyxcommon/scenes/SceneManagerWrapper.h"
#include "game/const/SceneConst.h"
#include "kelbo/ads/KelboAdManager.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace Game {

using sdk::review::ReviewErrorCode;

void RatingController::Awake() { reviewManager_ = std::make_unique<sdk::review::ReviewManager>(); }

void RatingController::Start() {
    if (auto* b = later.Get()) b->onClick.AddListener(this, [this] { Hide(); });
    if (auto* b = submit.Get()) b->onClick.AddListener(this, &RatingController::Submit);
}

void RatingController::Rate(int rate) {
    rate_ = rate;
    // A rate of 3 with five images lights indices 0 to 2 and leaves 3 and 4 unlit.
    for (size_t i = 0; i < imageRate.size(); ++i)
        if (auto* star = imageRate[i].Get())
            star->SetSprite(static_cast<int>(i) < rate ? starRate : starUnRate);
    if (auto* b = later.Get()) b->gameObject().SetActive(false);
    if (auto* b = submit.Get()) b->gameObject().SetActive(true);
}

void RatingController::Submit() {
    if (isReviewing_ || isActive_) return;
    // Lower ratings, including 0 when no star was chosen, skip the review and leave the shared
    // flag as it was.
    if (rate_ >= kReviewFrom) {
        isReviewing_ = true;
        StartCoroutine(Review());
    } else {
        Hide();
    }
}

engine::Routine RatingController::Review() {
    // Laid before the review is requested, so that the block already holds when the review flow
    // takes the screen.
    if (auto* ads = Kelbo::KelboAdManager::Instance(); ads && ads->appOpen)
        ads->appOpen->BlockInDuration(kAppOpenBlockSeconds);
    auto request = reviewManager_->RequestReviewFlow();
    co_await request;
    // A failed request skips the launch and goes on to Hide, with isRating untouched.
    if (request->error() == ReviewErrorCode::NoError) {
        reviewInfo_ = request->result();
        auto launch = reviewManager_->LaunchReviewFlow(*reviewInfo_);
        co_await launch;
        reviewInfo_.reset();
        if (launch->error() == ReviewErrorCode::NoError) OnChangeRate(rate_);
    }
    Hide();
}

// A rate of 3 writes false and 4 writes true, in line with kReviewFrom.
void RatingController::OnChangeRate(int rate) { isRating.Value(rate > 3); }

engine::Task<> RatingController::Hide() {
    if (isActive_) co_return;
    isActive_ = true;
    co_await FyxCommon::SceneManagerWrapper::Close(SceneConst::RatingScene);
}

}  // namespace Game
