// Named-property access; the standard properties map onto the material's fields so that game
// code reading "_Color" and renderer code reading `color` always agree.
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace eng {
namespace {
// Properties the standard shader knows, with the values they read as until set.
bool IsBuiltInColor(std::string_view p) { return p == "_Color" || p == "_EmissionColor" || p == "_DamageColor"; }
bool IsBuiltInFloat(std::string_view p) { return p == "_Visibility" || p == "_BurnLevel"; }
}  // namespace

// The parameter c initialises color, while emission, shader and the flags keep the defaults from
// the class, so a new material is a Standard one that emits nothing.
Material::Material(const Color& c, std::string n) : name(std::move(n)), color(c) {}

MaterialPtr Material::Create(const Color& c, std::string n) { return std::make_shared<Material>(c, std::move(n)); }

// The member-wise copy duplicates both property maps along with the fields. A name that already
// carries the suffix is kept, so copying "Glass (Instance)" does not pile up a second
// "(Instance)".
MaterialPtr Material::Copy() const {
    auto m = std::make_shared<Material>(*this);
    if (!name.ends_with(" (Instance)")) m->name = name + " (Instance)";
    return m;
}

// Names backed by a field are tested first and so never enter colors_. The maps compare with
// std::less<>, so a lookup takes the string_view as it is, and a std::string is built only when a
// new name is inserted.
void Material::SetColor(std::string_view p, const Color& v) {
    if (p == "_Color") color = v;
    else if (p == "_EmissionColor") emission = v;
    else if (auto it = colors_.find(p); it != colors_.end()) it->second = v;
    else colors_.emplace(std::string(p), v);
}

Color Material::GetColor(std::string_view p) const {
    if (p == "_Color") return color;
    if (p == "_EmissionColor") return emission;
    // Stored values come before the default, so "_DamageColor" reads as clear only until it is
    // set.
    if (auto it = colors_.find(p); it != colors_.end()) return it->second;
    if (p == "_DamageColor") return Color::Clear();
    Log::Warn("Material \"{}\" has no colour \"{}\": reads as black", name, p);
    return Color::Black();
}

void Material::SetFloat(std::string_view p, float v) {
    if (auto it = floats_.find(p); it != floats_.end()) it->second = v;
    else floats_.emplace(std::string(p), v);
}

float Material::GetFloat(std::string_view p) const {
    if (auto it = floats_.find(p); it != floats_.end()) return it->second;
    if (p == "_Visibility") return 1.0f;
    if (p == "_BurnLevel") return 0.0f;
    Log::Warn("Material \"{}\" has no number \"{}\": reads as 0", name, p);
    return 0.0f;
}

void Material::SetTexture(std::string_view p, TexturePtr v) {
    if (p == "_MainTex") texture = std::move(v);
    else Log::Warn("Material \"{}\": texture property \"{}\" is not used; only \"_MainTex\" is", name, p);
}

bool Material::HasProperty(std::string_view p) const {
    return IsBuiltInColor(p) || IsBuiltInFloat(p) || p == "_MainTex" || colors_.count(p) || floats_.count(p);
}

// Unlike GetFloat, this clamps "_Visibility" to 0..1, so a stored 1.5 cannot raise the alpha. With
// color.a 0.8 and visibility 0.5 the result is 0.4, which isTransparent() counts as transparent.
float Material::EffectiveAlpha() const {
    auto it = floats_.find(std::string_view("_Visibility"));
    return color.a * (it == floats_.end() ? 1.0f : std::clamp(it->second, 0.0f, 1.0f));
}

}  // namespace eng
