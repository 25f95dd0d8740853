// Canvas scaling: the scale blends the width and height ratios in log space, the usual way to
// keep both a 4:3 tablet and a 21:9 phone usable with one layout.
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Draw2D.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace eng {

namespace {
// Starts at 1, so a sequence of 0 means Awake has not run. Shared by all canvases and never reset.
uint64_t nextCanvasSequence = 1;

// With a 1920x1080 reference and a 3840x1080 screen, logW is 1 and logH is 0; match 0.5 gives
// 2^0.5, about 1.41, where averaging the plain ratios would give 1.5.
float ScaleFor(Vec2 screen, Vec2 reference, float match) {
    // An empty screen or reference has no usable logarithm; 1 also keeps LayoutFor from dividing
    // by zero.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    const float logW = std::log2(screen.x / reference.x);
    const float logH = std::log2(screen.y / reference.y);
    return std::exp2(logW + (logH - logW) * Mathf::Clamp01(match));
}

UiLayout LayoutFor(Vec2 screen, float scale) {
    UiLayout l;
    l.min = {0, 0};
    // Pixels to reference units: 2560x1440 at scale 1.333 becomes about 1920x1080. screenHeight
    // below stays in pixels.
    l.max = screen / scale;
    l.scale = {scale, scale};
    l.screenHeight = screen.y;
    return l;
}
}  // namespace

float Canvas::ScaleFactor() const { return ScaleFor(ScreenSize(), referenceResolution, matchWidthOrHeight); }

UiLayout Canvas::RootLayout() const { return LayoutFor(ScreenSize(), ScaleFactor()); }

UiLayout Canvas::DefaultRootLayout() {
    const Vec2 screen = ScreenSize();
    // Repeats the initial values of referenceResolution and matchWidthOrHeight; change them
    // together.
    return LayoutFor(screen, ScaleFor(screen, {1920.0f, 1080.0f}, 0.5f));
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself, and climbs to the top because
    // objects without a Canvas may lie between.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Awake() {
    sequence_ = nextCanvasSequence++;
    // An existing RectTransform keeps its own layout; only one added here is stretched.
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>().StretchToParent();
}

void Canvas::OnEnable() { UiSystem::Get().AddCanvas(*this); }

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::TryGet()) ui->RemoveCanvas(*this);
}

Canvas& CreateCanvas(std::string name, int sortOrder) {
    GameObject& go = GameObject::Create(std::move(name));
    go.AddComponent<RectTransform>().StretchToParent();
    Canvas& c = go.AddComponent<Canvas>();
    c.sortOrder = sortOrder;
    return c;
}

Canvas& CreateCanvas(std::string name, Transform& parent, int sortOrder) {
    GameObject& go = GameObject::Create(std::move(name), parent);
    // Added before the Canvas, so Awake finds it and adds no second one.
    go.AddComponent<RectTransform>().StretchToParent();
    Canvas& c = go.AddComponent<Canvas>();
    c.sortOrder = sortOrder;
    return c;
}

}  // namespace eng
