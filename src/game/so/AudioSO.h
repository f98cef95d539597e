#pragma once
// The sound catalogue: one clip and one volume per sound id (the index). Authored at start
// (game/audios/SoundCatalogue.h) and owned by engine::Resources at "Audios/Audio". Main thread only.
#include <memory>
#include <vector>

#include "audio/AudioClip.h"
#include "core/Resources.h"

namespace Game {

struct AudioS {
    std::shared_ptr<engine::AudioClip> clip;
    float Volumn = 1;  // the volume scale handed to the audio player
};

class AudioSO : public engine::Asset {
public:
    std::vector<AudioS> audioClips;

    // The entry of `id`; null for an id outside the catalogue.
    const AudioS* GetAudioClipById(int id) const {
        if (id < 0 || id >= static_cast<int>(audioClips.size())) return nullptr;
        return &audioClips[id];
    }
};

}  // namespace Game
