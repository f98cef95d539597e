#pragma once
// The mascot's templates, built in code from the drawn art:
//   "Mascot/Mascot"       the mascot: its body's SpriteRenderer on the root (the game manager's `pibo`), a
//                         child "Hand" with the paws' SpriteRenderer (`piboHand`) and a child "Face" whose
//                         expressions an EmojiStateController on the root switches (starting Idle)
//   "Mascot/Celebration"  a PiboAnim with its two figures off screen, children "Pibo1" (x = -13) and
//                         "Pibo2" (x = 13); place its root at x = 0 and the height the figures show at
// Main thread only.
#include <memory>

#include "core/Resources.h"
#include "game/scenes/MascotArt.h"

namespace Game {

class MascotTemplates {
public:
    static constexpr const char* MascotPath = "Mascot/Mascot";
    static constexpr const char* CelebrationPath = "Mascot/Celebration";
    static constexpr int kBodySortingOrder = 1;
    static constexpr int kFaceSortingOrder = 2;
    static constexpr int kHandSortingOrder = 4;  // over the held item and a lifted one
    static constexpr int kFigureSortingOrder = 10;

    static std::unique_ptr<engine::Prefab> Mascot(const MascotArt& art);
    static std::unique_ptr<engine::Prefab> Celebration(const MascotArt& art);
};

}  // namespace Game
