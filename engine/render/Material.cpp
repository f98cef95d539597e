/*
 * Keeps the shaders by name and the values that materials feed them. A shader here is a pair of
 * C++ functions that draw through a Painter: Painter calls `draw` for meshes, Graphics::Blit calls
 * `blit`, and both pass the material so that the function can look up its values. The built-in
 * shaders are added on first use. Materials hold plain pointers into the registry, which stay
 * valid because map entries do not move and none is erased.
 */
#include "render/Material.h"

#include <map>
#include <vector>

#include "render/Painter.h"

namespace engine {

namespace {

// Draws with the vertex colours multiplied by the material's "_Color".
void TintedDraw(Painter& p, const Material& m, Texture* t, std::span<const PaintVertex> v,
                std::span<const int> i, BlendMode mode, Color extra = Color::white()) {
    const Color tint = m.color() * extra;
    // White leaves the colours as they are, so the copy of the vertices below can be skipped.
    if (tint == Color::white()) {
        p.DrawTriangles(t, v, i, mode);
        return;
    }
    std::vector<PaintVertex> tinted(v.begin(), v.end());
    for (auto& x : tinted) x.color = x.color * tint;
    p.DrawTriangles(t, tinted, i, mode);
}

// Stretches the source over the whole target in opaque mode, tinted by "_Color".
void CopyBlit(Painter& p, const Material& m, Texture& source) {
    p.DrawTexture(source, Rect(0, 0, static_cast<float>(p.width()), static_cast<float>(p.height())),
                  m.color(), {0, 0, 1, 1}, BlendMode::Opaque);
}

std::map<std::string, Shader, std::less<>>& Shaders() {
    static std::map<std::string, Shader, std::less<>> shaders = [] {
        std::map<std::string, Shader, std::less<>> s;
        auto add = [&](Shader sh) { s.emplace(sh.name, std::move(sh)); };
        add({"Sprites/Default",
             [](Painter& p, const Material& m, Texture* t, std::span<const PaintVertex> v,
                std::span<const int> i) { TintedDraw(p, m, t, v, i, BlendMode::Alpha); },
             CopyBlit});
        add({"Sprites/Additive",
             [](Painter& p, const Material& m, Texture* t, std::span<const PaintVertex> v,
                std::span<const int> i) { TintedDraw(p, m, t, v, i, BlendMode::Additive); },
             CopyBlit});
        add({"Sprites/Fade",
             [](Painter& p, const Material& m, Texture* t, std::span<const PaintVertex> v,
                std::span<const int> i) {
                 TintedDraw(p, m, t, v, i, BlendMode::Alpha);
                 // An unset float reads as 0, so `HasProperty` is needed to tell a missing value
                 // (0.45) from a glow set to 0.
                 const float glow = m.HasProperty("_Glow") ? m.GetFloat("_Glow") : 0.45f;
                 TintedDraw(p, m, t, v, i, BlendMode::Additive, Color(glow, glow, glow, 1));
             },
             CopyBlit});
        // It has no `draw`, so triangles drawn with this shader leave the target unchanged.
        add({"Hidden/Stamp", nullptr, [](Painter& p, const Material& m, Texture& source) {
                 p.DrawTexture(source,
                               Rect(0, 0, static_cast<float>(p.width()), static_cast<float>(p.height())),
                               Color::white(), {0, 0, 1, 1}, BlendMode::Opaque);
                 auto brush = m.GetTexture("_BrushTex");
                 if (!brush) return;
                 const Vector4 pos = m.GetVector("_sPos"), size = m.GetVector("_size");
                 // The position is the square's lower-left corner, and size.x serves for both
                 // sides. "_color" is a separate key from the "_Color" that `color()` reads.
                 p.DrawTexture(*brush, Rect(pos.x, pos.y, size.x, size.x), m.GetColor("_color"));
             }});
        return s;
    }();
    return shaders;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    auto& s = Shaders();
    auto it = s.find(name);
    return it == s.end() ? nullptr : &it->second;
}

// A known name is overwritten in place, so materials that already point at it use the new
// functions from then on. The key is copied because the shader has been moved away by the time of
// the lookup.
const Shader* Shader::Register(Shader shader) {
    auto& s = Shaders();
    std::string key = shader.name;
    s.insert_or_assign(key, std::move(shader));
    return &s.find(key)->second;
}

// `shader_` is not left null: a null argument becomes the default shader here, and `SetShader`
// ignores null.
Material::Material(const Shader* shader) : shader_(shader ? shader : Shader::Find("Sprites/Default")) {
    // Sprite shaders read a tint, so their materials have one from the start.
    if (shader_->name.rfind("Sprites/", 0) == 0) colors_["_Color"] = Color::white();
}

// An unknown name falls back to the default shader, yet `name` keeps the string that was asked
// for.
std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    auto m = std::make_shared<Material>(Shader::Find(shaderName));
    m->name = std::string(shaderName);
    return m;
}

// One instance is shared, so a value set on it shows wherever it is used, including blits without
// a material. Change a `Copy()` instead.
std::shared_ptr<Material> Material::DefaultSprite() {
    static std::shared_ptr<Material> m = Create("Sprites/Default");
    return m;
}

std::shared_ptr<Material> Material::Fade() {
    static std::shared_ptr<Material> m = Create("Sprites/Fade");
    return m;
}

void Material::SetShader(const Shader* shader) {
    if (shader) shader_ = shader;
}

// Looks in all four maps, so a name set as a colour counts even if the caller then reads a float
// and gets 0.
bool Material::HasProperty(std::string_view prop) const {
    return floats_.count(prop) || colors_.count(prop) || vectors_.count(prop) || textures_.count(prop);
}

float Material::GetFloat(std::string_view prop) const {
    auto it = floats_.find(prop);
    return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(std::string_view prop) const {
    auto it = colors_.find(prop);
    return it == colors_.end() ? Color::white() : it->second;
}

Vector4 Material::GetVector(std::string_view prop) const {
    auto it = vectors_.find(prop);
    return it == vectors_.end() ? Vector4{} : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view prop) const {
    auto it = textures_.find(prop);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace engine
