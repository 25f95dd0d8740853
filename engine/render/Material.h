// How a surface looks: main colour with alpha, emission, a texture and named properties.
// Materials are shared by pointer: changing one changes every renderer that uses it (vehicle
// glass relies on that); Copy() gives a private one (a droid's own damage flash).
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

/// Which program draws the material.
enum class ShaderKind {
    Standard,     ///< sun + ambient + emission + fog, shadows received
    Unlit,        ///< colour x texture x vertex colour, no lighting (signs, screens, glows)
    SkyGradient,  ///< sky only: "_TopColor", "_HorizonColor", "_BottomColor"
    SkyGalaxy,    ///< sky only: star field from "_Seed", tinted by "_Tint"
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
public:
    explicit Material(const Color& color = Color::White(), std::string name = "Material");
    /// A shared material of this colour.
    static MaterialPtr Create(const Color& color = Color::White(), std::string name = "Material");

    std::string name;
    ShaderKind shader = ShaderKind::Standard;
    Color color;                       ///< main colour; alpha < 1 draws in the transparent queue ("_Color")
    Color emission{0, 0, 0, 1};        ///< added after lighting, rgb only ("_EmissionColor")
    TexturePtr texture;                ///< multiplies the colour; nullptr: none ("_MainTex")
    Vec2 textureScale{1, 1};           ///< uv tiling
    bool doubleSided = false;          ///< draw back faces too (leaves, flags, the ground's underside)
    bool castsShadows = true;          ///< false: renderers with this material never darken others

    /// A private copy ("<name> (Instance)"); later changes to either do not reach the other.
    MaterialPtr Copy() const;

    /// Named colours: "_Color" and "_EmissionColor" are the fields above; any other name is stored.
    /// The standard shader adds "_DamageColor" (rgb x alpha) to the result.
    void SetColor(std::string_view property, const Color& value);
    /// The colour, or black with a warning for a property the material does not have.
    Color GetColor(std::string_view property) const;
    /// Named numbers; the standard shader reads "_Visibility" (alpha x this, default 1) and
    /// "_BurnLevel" (0..1, darkens towards charred, default 0).
    void SetFloat(std::string_view property, float value);
    /// The number, or 0 with a warning for a property the material does not have.
    float GetFloat(std::string_view property) const;
    void SetTexture(std::string_view property, TexturePtr value);
    /// True for the properties every material has (above) and any set by name.
    bool HasProperty(std::string_view property) const;

    /// Alpha after "_Visibility": what decides the opaque or transparent queue.
    float EffectiveAlpha() const;
    bool isTransparent() const { return EffectiveAlpha() < 0.999f && !isSky(); }
    bool isSky() const { return shader == ShaderKind::SkyGradient || shader == ShaderKind::SkyGalaxy; }

    /// Stored colours and numbers (for the renderer and for debugging).
    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace eng
