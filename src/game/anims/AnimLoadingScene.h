#pragma once
// The loading scene's decoration: the title drops into place with a bounce and the mascot plays its two
// sprite-sheet loops. Tweens on its objects die with it.
#include <memory>
#include <vector>

#include "core/Component.h"
#include "core/Object.h"
#include "core/Transform.h"
#include "ui/Image.h"

namespace engine {
class Sprite;
}

namespace Game {

class AnimLoadingScene : public engine::Component {
public:
    // Editor fields.
    std::vector<engine::Handle<engine::Transform>> trans;
    engine::Handle<engine::Transform> pibo;
    engine::Handle<engine::Image> piboAnim1;
    engine::Handle<engine::Image> piboAnim2;
    engine::Handle<engine::Transform> title;
    std::vector<std::shared_ptr<engine::Sprite>> piboSp1;
    std::vector<std::shared_ptr<engine::Sprite>> piboSp2;

    // Turns `target` to (0, 0, c) degrees in `time` seconds and back, for ever, linearly.
    void RotateTrans(engine::Transform& target, float c, float time);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Game
