#pragma once
// The game's sounds, synthesised at start: one entry per sound id, in id order.
//   0 music (played looped)   1 spawn   2 drop / button click   3 merge   4 coin   5 hammer hit
//   6 hammer swing   7 switch carry   8 switch pick   9 boom   10 game over   11 warning
//   12..16 celebrations of a new item of id 6..10
#include <memory>
#include <stop_token>
#include <vector>

#include "game/so/AudioSO.h"

namespace Game {

class SoundCatalogue {
public:
    static constexpr const char* Path = "Audios/Audio";  // where Resources holds the catalogue
    static constexpr int kMusic = 0;
    static constexpr int kDrop = 2;
    static constexpr int kMerge = 3;
    static constexpr int kHammer = 5;
    static constexpr int kSwitch = 7;
    static constexpr int kBoom = 9;
    static constexpr int kGameOver = 10;
    static constexpr int kFirstCelebration = 12;  // for item id 6; id + 6 in general
    static constexpr int kCount = 17;

    // A new catalogue with every clip made. Deterministic: the same samples every run.
    static std::unique_ptr<AudioSO> Build();
    // The samples of sound `id` (empty for an unknown id). Pure computation: any thread may call it.
    // Empty once `stop` is requested: the long sounds look between their notes.
    static std::vector<float> Samples(int id, const std::stop_token& stop = {});
    // The catalogue from samples made beforehand, index = id; a missing or empty entry is made here.
    // Main thread.
    static std::unique_ptr<AudioSO> FromSamples(std::vector<std::vector<float>> samples);
};

}  // namespace Game
