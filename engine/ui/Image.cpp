// Image quads. The renderer only draws axis-aligned quads, so a radial fill is built from the
// whole quarters it covers plus a staircase of thin strips for the partial quarter: with 24
// strips the step is under a pixel at the sizes cool-down dials are drawn.
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace eng {

namespace {
constexpr int kRadialStrips = 24;

void ApplyClip(const UiElement& e, Quad2D& q) {
    if (e.clipped) q.clip = {e.clip.min.x, e.clip.min.y, e.clip.width(), e.clip.height()};
}
}  // namespace

void Image::AddPart(const UiElement& e, const ScreenRect& r, Vec2 a, Vec2 b, std::vector<Quad2D>& out) const {
    if (b.x <= a.x || b.y <= a.y) return;
    Quad2D q;
    q.min = r.min + a * r.size();
    q.max = r.min + b * r.size();
    const Vec2 uvSpan = sprite.uvMax - sprite.uvMin;
    q.uvMin = sprite.uvMin + a * uvSpan;
    q.uvMax = sprite.uvMin + b * uvSpan;
    q.color = drawColor();
    q.texture = sprite.texture;
    if (sprite.verticalGradient) {
        // The strip's colours at this part's top and bottom edges, on the quad's corners.
        const Color tint = q.color;
        auto at = [&](float v) {
            const Color c = Color::Lerp(sprite.gradientTop, sprite.gradientBottom, v);
            return Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a);
        };
        q.color = at(q.uvMin.y);
        q.bottomColor = at(q.uvMax.y);
        q.texture = nullptr;
    }
    ApplyClip(e, q);
    out.push_back(std::move(q));
}

void Image::Populate(const UiElement& e, std::vector<Quad2D>& out) const {
    if (e.rect.empty() || drawColor().a <= 0.0f) return;
    switch (type) {
        case ImageType::Simple: PopulateSimple(e, out); break;
        case ImageType::Sliced: PopulateSliced(e, out); break;
        case ImageType::Filled: PopulateFilled(e, out); break;
    }
}

void Image::PopulateSimple(const UiElement& e, std::vector<Quad2D>& out) const {
    ScreenRect r = e.rect;
    const Vec2 px = sprite.pixelSize();
    if (preserveAspect && px.x > 0 && px.y > 0) {
        const float fit = std::min(r.width() / px.x, r.height() / px.y);
        const Vec2 size = px * fit;
        const Vec2 c = r.center();
        r = {c - size * 0.5f, c + size * 0.5f};
    }
    const size_t before = out.size();
    AddPart(e, r, {0, 0}, {1, 1}, out);
    // A simple image turns with its transform about the screen's axis (a prize wheel, a dial):
    // counter-clockwise for positive degrees, as the transform reads them.
    const float turn = transform().eulerAngles().z;
    if (out.size() > before && turn != 0.0f) out.back().rotation = -turn;
}

void Image::PopulateSliced(const UiElement& e, std::vector<Quad2D>& out) const {
    if (!sprite.texture || !sprite.hasBorder()) return PopulateSimple(e, out);
    const ScreenRect& r = e.rect;
    const Vec2 px = sprite.pixelSize();
    // Borders in pixels on screen: texture pixels -> canvas units -> window pixels.
    const float toScreen = e.pixelsPerUnit / std::max(sprite.pixelsPerUnit, 1e-4f);
    float left = sprite.border.x * toScreen, right = sprite.border.z * toScreen;
    float top = sprite.border.w * toScreen, bottom = sprite.border.y * toScreen;
    // A rect smaller than its borders shrinks them evenly rather than overlapping.
    if (left + right > r.width()) {
        const float k = r.width() / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > r.height()) {
        const float k = r.height() / (top + bottom);
        top *= k;
        bottom *= k;
    }
    const float xs[4] = {r.min.x, r.min.x + left, r.max.x - right, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + top, r.max.y - bottom, r.max.y};
    const Vec2 uvSpan = sprite.uvMax - sprite.uvMin;
    const float us[4] = {sprite.uvMin.x, sprite.uvMin.x + sprite.border.x / px.x * uvSpan.x,
                         sprite.uvMax.x - sprite.border.z / px.x * uvSpan.x, sprite.uvMax.x};
    const float vs[4] = {sprite.uvMin.y, sprite.uvMin.y + sprite.border.w / px.y * uvSpan.y,
                         sprite.uvMax.y - sprite.border.y / px.y * uvSpan.y, sprite.uvMax.y};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            Quad2D q;
            q.min = {xs[x], ys[y]};
            q.max = {xs[x + 1], ys[y + 1]};
            q.uvMin = {us[x], vs[y]};
            q.uvMax = {us[x + 1], vs[y + 1]};
            q.color = drawColor();
            q.texture = sprite.texture;
            ApplyClip(e, q);
            out.push_back(std::move(q));
        }
    }
}

void Image::PopulateFilled(const UiElement& e, std::vector<Quad2D>& out) const {
    const float f = Mathf::Clamp01(fillAmount);
    if (f <= 0.0f) return;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            if (fillOrigin == 1) AddPart(e, e.rect, {1 - f, 0}, {1, 1}, out);
            else AddPart(e, e.rect, {0, 0}, {f, 1}, out);
            break;
        case FillMethod::Vertical:  // normalised y runs down the screen, so "from the bottom" ends at 1
            if (fillOrigin == 1) AddPart(e, e.rect, {0, 0}, {1, f}, out);
            else AddPart(e, e.rect, {0, 1 - f}, {1, 1}, out);
            break;
        case FillMethod::Radial360: PopulateRadial(e, f, out); break;
    }
}

void Image::PopulateRadial(const UiElement& e, float amount, std::vector<Quad2D>& out) const {
    if (amount >= 1.0f) return AddPart(e, e.rect, {0, 0}, {1, 1}, out);
    // Quarters in sweep order from 12 o'clock. Each is described by the direction the sweep
    // starts along (s) and the one it turns toward (n), both unit steps in normalised space
    // (y down) from the centre; a point s*S + n*N (s, n in 0..1) is filled while atan2(n, s)
    // is below the sweep angle left for that quarter.
    const Vec2 up{0, -0.5f}, right{0.5f, 0}, down{0, 0.5f}, left{-0.5f, 0};
    const Vec2 startDir[4] = {up, right, down, left};
    const Vec2 turnDir[4] = {right, down, left, up};
    const Vec2 centre{0.5f, 0.5f};
    float sweep = amount * 360.0f;
    auto addCell = [&](int q, float s0, float s1, float n0, float n1) {
        Vec2 p0 = centre + startDir[q] * s0 + turnDir[q] * n0;
        Vec2 p1 = centre + startDir[q] * s1 + turnDir[q] * n1;
        if (!fillClockwise) {  // the anticlockwise sweep is the clockwise one mirrored left to right
            p0.x = 1.0f - p0.x;
            p1.x = 1.0f - p1.x;
        }
        AddPart(e, e.rect, glm::min(p0, p1), glm::max(p0, p1), out);
    };
    for (int q = 0; q < 4 && sweep > 0.0f; ++q) {
        const float phi = std::min(sweep, 90.0f);
        sweep -= phi;
        if (phi >= 90.0f) {
            addCell(q, 0, 1, 0, 1);
            continue;
        }
        const float t = std::tan(phi * Mathf::Deg2Rad);
        for (int i = 0; i < kRadialStrips; ++i) {
            const float a0 = float(i) / kRadialStrips, a1 = float(i + 1) / kRadialStrips;
            const float mid = (a0 + a1) * 0.5f;
            if (phi <= 45.0f) {
                addCell(q, a0, a1, 0, std::min(1.0f, mid * t));  // strips across s: n up to s*tan
            } else {
                addCell(q, std::min(1.0f, mid / t), 1, a0, a1);  // strips across n: s from n/tan
            }
        }
    }
}

Image& CreateImage(std::string name, Transform& parent, Color color) {
    RectTransform& rt = CreateUiObject(std::move(name), parent);
    Image& img = rt.gameObject().AddComponent<Image>();
    img.color = color;
    return img;
}

}  // namespace eng
