#pragma once
// Authors the game's audio assets, what an editor would have made: the sound and music mixers
// ("Mixers/Sound" exposing "SoundVol", "Mixers/Music" exposing "MusicVol"), the audio player's template
// "Audio player", its settings "Audio setting", the synthesised catalogue "Audios/Audio" and the facade
// "Audio Manager". Call once after engine::Engine::Init, before the first sound.
namespace Game {

class AudioAssets {
public:
    static void Register();
};

}  // namespace Game
