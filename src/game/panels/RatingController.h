#pragma once
// The rating panel: one to five stars, then "later" or submit. Four or five stars lead into the store's
// in-app review; once its launch has succeeded the shared rated flag is set, so the game-over panel stops
// asking. Every way out closes the panel's scene once.
//
// Submit acts once: a second press while the review runs or the panel closes is ignored, so the review
// and the app-open block it lays are asked for once. Main thread only; the review routine is bound to
// the component.
#include <memory>
#include <optional>
#include <vector>

#include "core/Component.h"
#include "core/Object.h"
#include "core/Routine.h"
#include "core/Task.h"
#include "kelbo/tessary/Tessary.h"
#include "review/ReviewManager.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace Game {

class RatingController : public engine::Component {
public:
    static constexpr float kAppOpenBlockSeconds = 10;
    static constexpr int kReviewFrom = 4;  // stars

    // Set in the scene.
    std::shared_ptr<engine::Sprite> starRate, starUnRate;
    engine::Handle<engine::Button> later, submit;
    std::vector<engine::Handle<engine::Image>> imageRate;
    Kelbo::BoolReference isRating;

    void Rate(int rate);
    void Submit();
    engine::Task<> Hide();
    void OnChangeRate(int rate);

    int rate() const { return rate_; }
    bool isActive() const { return isActive_; }
    bool isReviewing() const { return isReviewing_; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Review();

    int rate_ = 0;
    std::unique_ptr<sdk::review::ReviewManager> reviewManager_;
    std::optional<sdk::review::ReviewInfo> reviewInfo_;
    bool isActive_ = false;
    bool isReviewing_ = false;
};

}  // namespace Game
