#pragma once
// Base of components that draw in the world (sprites, particles). A renderer draws when it is enabled
// and its object is active, under every enabled camera whose culling mask holds the object's layer.
// Cameras draw renderers by sorting layer, then sorting order, then farther z first; ties keep the
// order in which the renderers were enabled.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Component.h"
#include "render/Bounds.h"
#include "render/Material.h"

namespace engine {

class Painter;
class Camera;

// Named sorting layers, drawn in the order they were added; "Default" is always there, with value 0.
class SortingLayer {
public:
    // Adds a layer above the existing ones (no effect if it exists). Returns its id.
    static int Add(std::string name);
    // The id of a layer name; unknown names are the "Default" layer's id 0 (logged once per name).
    static int NameToID(std::string_view name);
    static std::string IDToName(int id);
    // Draw rank of a layer id (its position in the order).
    static int GetLayerValueFromID(int id);
    static void Reset();
};

// What a renderer draws with under one camera: world units to the target's pixels (y up).
struct WorldView {
    Vector2 center;       // world point at the target's centre
    float unitsToPixels;  // pixels per world unit
    int width, height;    // target pixels
    Vector2 ToPixels(Vector3 world) const {
        return {(world.x - center.x) * unitsToPixels + width * 0.5f,
                (world.y - center.y) * unitsToPixels + height * 0.5f};
    }
    Bounds visible() const {
        return Bounds(Vector3(center.x, center.y, 0),
                      Vector3(width / unitsToPixels, height / unitsToPixels, 1e9f));
    }
};

class Renderer : public Component {
public:
    ~Renderer() override;

    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }
    std::string sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID_); }
    void SetSortingLayerName(std::string_view name) { sortingLayerID_ = SortingLayer::NameToID(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The material shared with other renderers (the engine's default sprite material when unset).
    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its material, made on first use; later changes affect it only.
    Material& material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    // World bounds of what it draws.
    virtual Bounds bounds() const = 0;
    // Draws into `painter` as seen through `view`. Called by cameras during rendering only.
    virtual void Draw(Painter& painter, const WorldView& view) = 0;

    // Enabled renderers in enabling order (the render loop reads this).
    static const std::vector<Renderer*>& all();

    void OnEnable() override;
    void OnDisable() override;

protected:
    Renderer() = default;

private:
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    std::shared_ptr<Material> material_;
    bool ownMaterial_ = false;
    int registryIndex_ = -1;
    long long enableSerial_ = 0;
    friend class Camera;
};

}  // namespace engine
