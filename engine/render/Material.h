#pragma once
// Materials: a shader (how a mesh is drawn) and named values the shader reads ("_Color", ...).
// A renderer's shared material may be worn by many renderers; `Renderer::material()` hands out the
// renderer's own copy, made on first use, whose values change for that renderer only. Shared through
// std::shared_ptr. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/Math.h"
#include "render/RenderDevice.h"

namespace engine {

class Material;
class Painter;

struct PaintVertex;

struct Shader {
    std::string name;
    // Draws triangles with the material's values (vertex colours already carry the renderer's colour).
    std::function<void(Painter&, const Material&, Texture*, std::span<const PaintVertex>,
                       std::span<const int>)>
        draw;
    // A full-target pass for Graphics::Blit: draws `source` over the whole target with the material.
    std::function<void(Painter&, const Material&, Texture& source)> blit;

    // Built in: "Sprites/Default" (tinted by "_Color"), "Sprites/Fade" (a brightening fade: the sprite,
    // then an additive glow of strength "_Glow"), "Sprites/Additive", and "Hidden/Stamp" (blit: the
    // source, then "_BrushTex" over the square of side "_size".x at "_sPos", tinted by "_color").
    // Null for an unknown name.
    static const Shader* Find(std::string_view name);
    // Adds or replaces a shader; it lives for the run.
    static const Shader* Register(Shader shader);
};

class Material {
public:
    explicit Material(const Shader* shader = nullptr);  // null: "Sprites/Default"
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    // The engine's normal sprite material and its fading one, shared by every renderer that has none set.
    static std::shared_ptr<Material> DefaultSprite();
    static std::shared_ptr<Material> Fade();

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    const Shader& shader() const { return *shader_; }
    void SetShader(const Shader* shader);
    std::string name;
    int renderQueue = 3000;

    // "_Color" (white unless set).
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }

    bool HasProperty(std::string_view prop) const;
    void SetFloat(std::string_view prop, float v) { floats_[std::string(prop)] = v; }
    float GetFloat(std::string_view prop) const;  // 0 when unset
    void SetInt(std::string_view prop, int v) { SetFloat(prop, static_cast<float>(v)); }
    int GetInt(std::string_view prop) const { return static_cast<int>(GetFloat(prop)); }
    void SetColor(std::string_view prop, Color c) { colors_[std::string(prop)] = c; }
    Color GetColor(std::string_view prop) const;  // white when unset
    void SetVector(std::string_view prop, Vector4 v) { vectors_[std::string(prop)] = v; }
    Vector4 GetVector(std::string_view prop) const;  // zero when unset
    void SetTexture(std::string_view prop, std::shared_ptr<Texture> t) {
        textures_[std::string(prop)] = std::move(t);
    }
    std::shared_ptr<Texture> GetTexture(std::string_view prop) const;

private:
    const Shader* shader_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace engine
