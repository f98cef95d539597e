#pragma once
// Where the transition canvas and the flash overlay draw, and the default transition. Loaded from
// `AssetName`.
#include <string>

#include "core/Resources.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace WUXLib {

class LoadSceneSettings : public engine::Asset {
public:
    static constexpr const char* AssetName = "Load scene settings";

    std::string layer = "Default";  // sorting layer of both canvases
    int orderInLayer = 0;
    // A template object (engine::Prefab::templateObject) carrying an AnimLoadSceneBase; may be none.
    engine::GameObject* loadSceneAnimDefault = nullptr;

    const std::string& Layer() const { return layer; }
    int OrderInLayer() const { return orderInLayer; }
    engine::GameObject* LoadSceneAnimDefault() const { return loadSceneAnimDefault; }

    // Makes sure the transition manager exists.
    void Preload();

    // The canvas draws for the scene's main camera, on `layer` at `orderInLayer`.
    void ApplyTo(engine::Canvas& canvas) const;
};

}  // namespace WUXLib
