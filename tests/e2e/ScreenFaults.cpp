#include "ScreenFaults.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace e2e {
namespace {

constexpr float kSlack = 2.0f;  // pixels: rounding of the layout, never a visible fault

std::string Describe(const eng::ScreenRect& r) {
    std::ostringstream s;
    s << "(" << std::lround(r.min.x) << "," << std::lround(r.min.y) << ")-(" << std::lround(r.max.x) << ","
      << std::lround(r.max.y) << ")";
    return s.str();
}

bool Inside(const eng::ScreenRect& r, eng::Vec2 window) {
    return r.min.x >= -kSlack && r.min.y >= -kSlack && r.max.x <= window.x + kSlack && r.max.y <= window.y + kSlack;
}

/// Where the glyphs of `t` land: its lines as the renderer breaks them, aligned in its box.
eng::ScreenRect DrawnText(const eng::Text& t, const eng::ScreenRect& box, float pixelsPerUnit) {
    const eng::Font& f = t.GetFont();
    const float px = t.fontSize * pixelsPerUnit;
    const auto lines = eng::Text::BreakLines(f, eng::DecodeUtf8(t.text), px, t.wrap ? box.width() : 0.0f);
    float widest = 0;
    for (const auto& line : lines) widest = std::max(widest, f.MeasureWidth(line, px));
    const float height = f.LineHeight(px) * t.lineSpacing * static_cast<float>(lines.size());
    const int a = static_cast<int>(t.alignment), column = a % 3, row = a / 3;
    const float left = column == 0 ? box.min.x : column == 1 ? box.center().x - widest * 0.5f : box.max.x - widest;
    const float top = row == 0 ? box.min.y : row == 1 ? box.center().y - height * 0.5f : box.max.y - height;
    return {{left, top}, {left + widest, top + height}};
}

bool IsAncestor(const eng::GameObject& a, const eng::GameObject& b) {
    for (const eng::Transform* p = b.transform().parent(); p; p = p->parent())
        if (&p->gameObject() == &a) return true;
    return false;
}

}  // namespace

std::vector<std::string> ScreenFaults(const std::vector<const eng::GameObject*>& screens, eng::Vec2 window) {
    std::vector<std::string> faults;
    std::vector<const eng::Text*> texts;
    // What a thumb can press: buttons, and the pads, sticks and boxes that take taps themselves.
    // A dimming backdrop takes taps over most of the window on purpose and is left out.
    std::vector<const eng::GameObject*> buttons;
    for (const eng::GameObject* screen : screens) {
        for (const eng::Text* t : screen->GetComponentsInChildren<eng::Text>()) texts.push_back(t);
        for (const eng::Image* img : screen->GetComponentsInChildren<eng::Image>()) {
            const auto* rt = img->GetComponent<eng::RectTransform>();
            if (!rt || !img->gameObject().activeInHierarchy()) continue;
            const bool button = img->GetComponent<eng::Button>() != nullptr;
            if (!button && (!img->raycastTarget || img->drawColor().a <= 0.05f)) continue;
            const eng::ScreenRect r = rt->GetScreenRect();
            if (!button && r.width() * r.height() > 0.5f * window.x * window.y) continue;
            buttons.push_back(&img->gameObject());
        }
    }
    for (const eng::Text* t : texts) {
        const auto* rt = t->GetComponent<eng::RectTransform>();
        if (!rt || t->text.empty() || t->drawColor().a <= 0.05f || !t->gameObject().activeInHierarchy()) continue;
        const eng::UiLayout layout = rt->ComputeLayout();
        const eng::ScreenRect box = layout.ToScreen();
        const eng::ScreenRect drawn = DrawnText(*t, box, layout.pixelsPerUnit());
        const std::string who = t->gameObject().path() + " \"" + t->text + "\"";
        if (!Inside(drawn, window)) faults.push_back(who + " is drawn at " + Describe(drawn) + ", outside the window");
        // Height spills by a part of a line are how a label with a tight box looks; a whole line
        // more than the box holds, or a word wider than it, is text out of its box.
        const float line = t->GetFont().LineHeight(t->fontSize * layout.pixelsPerUnit());
        if (drawn.width() > box.width() + kSlack || drawn.height() > box.height() + line * 0.6f + kSlack)
            faults.push_back(who + " needs " + Describe(drawn) + " but its box is " + Describe(box));
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        const eng::ScreenRect r = buttons[i]->GetComponent<eng::RectTransform>()->GetScreenRect();
        if (!Inside(r, window)) faults.push_back(buttons[i]->path() + " is at " + Describe(r) + ", outside the window");
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const eng::GameObject &a = *buttons[i], &b = *buttons[j];
            if (IsAncestor(a, b) || IsAncestor(b, a)) continue;
            const eng::ScreenRect rb = b.GetComponent<eng::RectTransform>()->GetScreenRect();
            const eng::ScreenRect o = r.Intersect(rb);
            if (o.width() <= kSlack || o.height() <= kSlack) continue;
            // A control may sit on a panel (a close badge on a card's corner): a plain tappable
            // box many times the control's size is the ground it stands on, not a rival.
            auto ground = [](const eng::GameObject& g, const eng::ScreenRect& gr, const eng::ScreenRect& other) {
                return !g.GetComponent<eng::Button>() && gr.width() * gr.height() >= 4.0f * other.width() * other.height();
            };
            if (ground(a, r, rb) || ground(b, rb, r)) continue;
            faults.push_back(a.path() + " and " + b.path() + " overlap at " + Describe(o));
        }
    }
    return faults;
}

double BrightnessSpread(const std::vector<uint8_t>& rgba, int width, int height) {
    double sum = 0, sq = 0;
    int n = 0;
    for (int y = 0; y < height; y += 3)
        for (int x = 0; x < width; x += 3) {
            const size_t i = (static_cast<size_t>(y) * width + x) * 4;
            if (i + 2 >= rgba.size()) continue;
            const double v = (rgba[i] + rgba[i + 1] + rgba[i + 2]) / 3.0;
            sum += v, sq += v * v, ++n;
        }
    if (n == 0) return 0;
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, sq / n - mean * mean));
}

}  // namespace e2e
