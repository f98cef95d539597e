#pragma once
// The mascot's pictures, drawn from code: a round pink character with ears and feet whose face is a child
// of its own (seven expressions), the paws that hold the item, the frames both play when an item is
// dropped, and the two dancing figures of the celebration. Held by Resources at "Mascot/Art" once drawn.
// Main thread only, but for Draw.
#include <array>
#include <memory>
#include <stop_token>
#include <vector>

#include "core/Math.h"
#include "core/Resources.h"
#include "render/Sprite.h"

namespace Game {

class MascotArt : public engine::Asset {
public:
    static constexpr const char* Path = "Mascot/Art";
    static constexpr int kFaceCount = 7;  // one per EmojiState
    static constexpr int kFigure1Frames = 8;
    static constexpr int kFigure2Frames = 12;
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

    // Touches no engine object, so any thread may call it. Null once `stop` is requested: it looks
    // between pictures.
    static std::unique_ptr<MascotArt> Draw(const std::stop_token& stop = {});
    // The drawn art, or null before Draw's result was registered.
    static MascotArt* Find();

    std::shared_ptr<engine::Sprite> body;  // at rest; pivot near the body's centre
    Sprites dropBody;                      // squash and stretch, ending at rest
    std::shared_ptr<engine::Sprite> hand;  // the paws holding
    Sprites dropHand;                      // let go, come back, hold again
    Sprites faces;                         // index = EmojiState
    std::vector<engine::Vector3> facePositions;
    Sprites figure1;  // the celebration's figure from the left
    Sprites figure2;  // and from the right
};

}  // namespace Game
