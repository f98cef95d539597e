#pragma once
#include <string>

namespace Game {

// Names of the game's scenes; the panels are opened additively under these names.
struct SceneConst {
    static inline const std::string InitScene = "Init";
    static inline const std::string HomeScene = "Home";
    static inline const std::string GamePlayScene = "GamePlay";
    static inline const std::string HighScore = "HighScore";
    static inline const std::string SettingScene = "Setting";
    static inline const std::string RecordPanel = "Record";
    static inline const std::string GameOver = "GameOver";
    static inline const std::string ToolPanel = "ToolPanel";
    static inline const std::string InterToolPanel = "InterToolPanel";
    static inline const std::string RatingScene = "RatingScene";
    static inline const std::string MergeTut = "MergeTut";
};

}  // namespace Game
